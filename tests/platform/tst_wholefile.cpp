// Files written whole: what a full disk and a path that is no regular file do to them.
#include "AppErrorOf.h"
#include "SmallDisk.h"
#include "TestSupport.h"
#include "WholeFile.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QString messageOf(const std::function<void()>& write)
{
    return appErrorOf(write).value_or(QString());
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    WholeFile file(path);
    file.write(bytes);
    file.commit();
}

struct Node {
    mode_t mode = 0;
    ino_t inode = 0;
    bool operator==(const Node&) const = default;
};

Node nodeOf(const QString& path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return {status.st_mode, status.st_ino};
}

}

class tst_WholeFile final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An export or a pass picture larger than the room left: the disk takes
    // part of it, and the failure says why rather than "Unknown error".
    void aWriteCutShortByAFullDiskSaysWhy()
    {
        SmallDisk disk(1024 * 1024);
        SMALL_DISK_OR_SKIP(disk);
        QVERIFY(disk.fill(8192));
        const QString path = disk.file(QStringLiteral("workouts.csv"));
        QCOMPARE(messageOf([&] { writeWhole(path, QByteArray(64 * 1024, 'x')); }),
                 QStringLiteral("\"%1\" could not be written: No space left on device").arg(path));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("filler")});
    }

    // Renaming the finished file over a device or a pipe would replace it.
    void onlyARegularFileIsReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "pipe" << "it is a named pipe, not a regular file";
        QTest::newRow("device") << "device" << "it is a device, not a regular file";
        QTest::newRow("folder") << "folder" << "it is a folder, not a regular file";
    }

    void onlyARegularFileIsReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chosen.csv"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("pipe"))
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("No device node can be made here");
        const Node before = nodeOf(path);

        QCOMPARE(messageOf([&] { writeWhole(path, "Date\r\n"); }), QStringLiteral("\"%1\" could not be written: %2").arg(path, reason));
        QVERIFY(nodeOf(path) == before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{QStringLiteral("chosen.csv")});
    }

    // A pipe at the unfinished name would keep the opening waiting for a reader.
    void aPipeAtTheUnfinishedNameIsReplaced()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chosen.csv"));
        QVERIFY(::mkfifo(QFile::encodeName(path + QLatin1String(WholeFile::unfinishedSuffix)).constData(), 0600) == 0);
        writeWhole(path, "Date\r\n");
        QCOMPARE(fileBytes(path), QByteArray("Date\r\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{QStringLiteral("chosen.csv")});
    }
};

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_wholefile.moc"
