// Peak memory (VmHWM) of the gym pass sign-up, each case in a fresh process
// against the reference sign-up service: a server that behaves, one whose
// sign-up reply never ends, one whose pass picture runs past 1 GiB, one that
// sends an HTML page for the picture, ones whose headers never end, one whose
// picture is 5700 x 5700 pixels; beside the same process before it sends
// anything.
//     bench_signupmemory
#include "AppError.h"
#include "BenchPeak.h"
#include "IniFile.h"
#include "PassOffer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double megabytes(long kibibytes)
{
    return double(kibibytes) * 1024 / 1e6;
}

// The sign-up as the dialog sends it, then the offer taken.
QString signUp(const IniFile& regkey, const QString& picturePath)
{
    const PassOffer::Settings settings = PassOffer::readSettings(regkey);
    try {
        const SignUpReply reply = PassOffer::requestSignUp(settings, QStringLiteral("ann@mail.example"), QStringLiteral("12345"));
        const QString failure = PassOffer::takeOffer(regkey, settings, reply, picturePath);
        return failure.isEmpty() ? QStringLiteral("picture saved") : failure;
    } catch (const AppError& error) {
        return error.message();
    }
}

int measure(const QString& reg, const QString& ir)
{
    QTemporaryDir folder;
    const IniFile regkey(folder.filePath(QStringLiteral("regkey1.ini")));
    regkey.writeString(QStringLiteral("URLS"), QStringLiteral("reg"), reg);
    regkey.writeString(QStringLiteral("URLS"), QStringLiteral("ir"), ir);
    const long before = peakMemoryKb();
    QElapsedTimer clock;
    clock.start();
    const QString outcome = signUp(regkey, folder.filePath(PassOffer::passPictureFile));
    std::printf("peak %.1f MB (%.1f MB before sending), %lld ms: %s\n", megabytes(peakMemoryKb()), megabytes(before),
                clock.elapsed(), qPrintable(outcome));
    return 0;
}

// Starts the service with `fault` on a free port; empty addresses when it does not start.
std::pair<QString, QString> startServer(QProcess& server, const QString& fault)
{
    server.start(QStringLiteral(BQ_SIGNUPSERVER), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--fault"), fault});
    QByteArray said;
    while (server.waitForReadyRead(5000)) {
        said += server.readAllStandardOutput();
        const QRegularExpressionMatch port = QRegularExpression(QStringLiteral("127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(said));
        if (port.hasMatch()) {
            const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port.captured(1));
            return {base + QStringLiteral("register?"), base + QStringLiteral("gyms/")};
        }
    }
    return {};
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--measure") == 0)
        return measure(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const std::pair<const char*, const char*> cases[] = {
        {"normal sign-up", "none"},
        {"endless sign-up reply", "endless-reply"},
        {"oversized pass picture", "oversized-picture"},
        {"HTML for the picture", "html-picture"},
        {"endless header lines", "header-flood"},
        {"one endless header line", "endless-header"},
        {"endless status line", "endless-status"},
        {"5700 x 5700 pass picture", "giant-picture"},
    };
    std::printf("MB = 10^6 bytes\n");
    for (const auto& [name, fault] : cases) {
        QProcess server;
        const auto [reg, ir] = startServer(server, QString::fromLatin1(fault));
        if (reg.isEmpty()) {
            std::printf("%s: the sign-up service did not start\n", name);
            return 1;
        }
        QProcess probe;
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), reg, ir});
        probe.waitForFinished(120000);
        std::printf("%s: %s", name, probe.readAllStandardOutput().constData());
        std::fflush(stdout);
        server.kill();
        server.waitForFinished();
    }
    return 0;
}
