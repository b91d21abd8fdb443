// The reference sign-up service, for trying the gym pass offer end to end:
//
//   build/tools/signupserver/signupserver --port 8080
//
// then point regkey1.ini at the addresses it prints.
#include "SignUpServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // It draws the pass pictures, but shows no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reference gym pass sign-up service on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (default 8080)."),
                                        QStringLiteral("port"), QStringLiteral("8080"));
    parser.addOption(portOption);
    parser.process(app);

    SignUpServer server;
    if (!server.listen(parser.value(portOption).toUShort())) {
        std::fprintf(stderr, "signupserver: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    std::printf("Listening on 127.0.0.1:%u. In regkey1.ini, section [URLS]:\nreg=%s\nir=%s\n", server.port(),
                qPrintable(server.regAddress()), qPrintable(server.picturesAddress()));
    std::printf("Zip codes with a gym: 12345, 90210, 10001. Already registered: member@brawnquest.example\n");
    std::fflush(stdout);
    return app.exec();
}
