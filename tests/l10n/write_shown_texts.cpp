// Writes every distinct text the walk of the program meets in English, one
// a line, to the file BQ_SHOWN_TEXTS names, the help page left out: the
// reference English texts are made with it (tests/l10n/fixtures/english_texts.txt).
#include "ProgramWalk.h"

#include <QFile>
#include <QTest>

class WriteShownTexts final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void write()
    {
        const QString path = qEnvironmentVariable("BQ_SHOWN_TEXTS");
        QVERIFY2(!path.isEmpty(), "BQ_SHOWN_TEXTS names no file");
        Seams seams;
        ProgramWalk walk(seams);
        const QStringList lines = walk.walk().distinctLines({ProgramWalk::helpPage});
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) > 0);
        qInfo("%lld texts written to %s", lines.size(), qPrintable(path));
    }
};

QTEST_MAIN(WriteShownTexts)
#include "write_shown_texts.moc"
