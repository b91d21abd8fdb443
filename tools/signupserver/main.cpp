// The reference sign-up service, for trying the gym pass offer end to end:
//
//   build/tools/signupserver/signupserver --port 8080 [--fault endless-reply]
//
// then point regkey1.ini at the addresses it prints.
#include "SignUpServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <map>

namespace {

const std::map<QString, SignUpServer::Fault> faults{
    {QStringLiteral("none"), SignUpServer::Fault::None},
    {QStringLiteral("server-error"), SignUpServer::Fault::ServerError},
    {QStringLiteral("silent"), SignUpServer::Fault::Silent},
    {QStringLiteral("broken-picture"), SignUpServer::Fault::BrokenPicture},
    {QStringLiteral("html-picture"), SignUpServer::Fault::HtmlPicture},
    {QStringLiteral("unreadable-picture"), SignUpServer::Fault::UnreadablePicture},
    {QStringLiteral("oversized-picture"), SignUpServer::Fault::OversizedPicture},
    {QStringLiteral("endless-reply"), SignUpServer::Fault::EndlessReply},
    {QStringLiteral("header-flood"), SignUpServer::Fault::HeaderFlood},
    {QStringLiteral("endless-header"), SignUpServer::Fault::EndlessHeader},
    {QStringLiteral("endless-status"), SignUpServer::Fault::EndlessStatus},
    {QStringLiteral("truncated-picture"), SignUpServer::Fault::TruncatedPicture},
    {QStringLiteral("giant-picture"), SignUpServer::Fault::GiantPicture},
};

}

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
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("A failure to answer with: server-error, silent, broken-picture, "
                                                        "html-picture, unreadable-picture, oversized-picture, endless-reply, "
                                                        "header-flood, endless-header, endless-status, truncated-picture "
                                                        "or giant-picture."),
                                         QStringLiteral("fault"), QStringLiteral("none"));
    parser.addOption(faultOption);
    const QCommandLineOption redirectOption(QStringLiteral("redirect"),
                                            QStringLiteral("Send every request on to this server first, as in "
                                                           "http://localhost:8080 (the answer is under /moved)."),
                                            QStringLiteral("base"));
    parser.addOption(redirectOption);
    parser.process(app);
    const auto fault = faults.find(parser.value(faultOption));
    if (fault == faults.end()) {
        std::fprintf(stderr, "signupserver: unknown fault %s\n", qPrintable(parser.value(faultOption)));
        return 2;
    }

    SignUpServer server;
    server.setFault(fault->second);
    if (parser.isSet(redirectOption))
        server.setRedirect(parser.value(redirectOption).toUtf8());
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
