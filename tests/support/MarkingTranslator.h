#pragma once

#include <QCoreApplication>
#include <QTranslator>

// Stands in for a loaded language in one translation context: every text of
// that context comes back as "<text>", so a test sees which shown texts went
// through the translator. Installed for its lifetime.
class MarkingTranslator final : public QTranslator {
public:
    explicit MarkingTranslator(const char* context) : m_context(context) { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    Q_DISABLE_COPY_MOVE(MarkingTranslator)

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, m_context) == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(source)) : QString();
    }

private:
    const char* m_context;
};
