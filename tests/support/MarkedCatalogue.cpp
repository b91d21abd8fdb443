#include "MarkedCatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

bool writeMarkedCatalogue(const QString& language, const QString& folder)
{
    const QString name = QStringLiteral("brawnquest_%1.ts").arg(language);
    QFile committed(QStringLiteral(BQ_TRANSLATIONS "/") + name);
    if (!committed.open(QIODevice::ReadOnly))
        return false;
    QString catalogue = QString::fromUtf8(committed.readAll());
    // Texts are escaped but for control characters (<byte value="xd"/>);
    // comments may stand between a text and its translation, which is
    // replaced whether the catalogue has it finished or not.
    static const QRegularExpression translated(
        QStringLiteral("<source>((?:[^<]|<byte value=\"x[0-9a-f]+\"/>)*)</source>((?:\\s*<(comment|extracomment)>[^<]*</\\3>)*\\s*)"
                       "<translation(?: type=\"unfinished\")?>(?:[^<]|<byte value=\"x[0-9a-f]+\"/>)*</translation>"));
    catalogue.replace(translated, QStringLiteral("<source>\\1</source>\\2<translation>%1:\\1</translation>").arg(language.toUpper()));
    const QString ts = QDir(folder).filePath(name);
    QFile marked(ts);
    if (!marked.open(QIODevice::WriteOnly) || marked.write(catalogue.toUtf8()) < 0 || !marked.flush())
        return false;
    marked.close();
    return QProcess::execute(QStringLiteral(BQ_LRELEASE), {QStringLiteral("-silent"), ts}) == 0;
}
