#pragma once

#include <QString>

#include <exception>

// An error whose text is meant for the user: the store's message, a failed
// conversion, a missing picture, an HTTP failure. Handlers let it propagate to
// their guard, which shows the text.
class AppError : public std::exception {
public:
    explicit AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
