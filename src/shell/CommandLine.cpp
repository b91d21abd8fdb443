/*
 * Turns the raw arguments into a Parsed value and answers the requests that need no run. fromArgv
 * decodes the arguments, parse checks them against the options registered by addOptions and
 * settles on one action, and answer prints the matching text and returns the exit code. Qt's own
 * options are registered too, only so that they are accepted; their values are not read here.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const QString dataDirOption = QStringLiteral("data-dir");
const QString quitAfterShowOption = QStringLiteral("quit-after-show");

// Qt's own options, which QApplication takes out of the line itself; a
// single or a double dash both work, as they do for Qt.
const char* const qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowicon", "icon", "qwindowtitle", "title", "session", "style", "stylesheet",
    "qmljsdebugger", "display", "name", "visual",
};
// These take no value. In the table above, such an option would swallow the argument that follows
// it.
const char* const qtFlags[] = {
    "reverse", "testability", "widgetcount", "nograb", "dograb", "qdevel", "qdebug",
};

QCommandLineOption hidden(QCommandLineOption option)
{
    // The flag affects only the help that the parser can generate. helpText is written by hand, so
    // an option meant for users has to be added there as well.
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void addOptions(QCommandLineParser& parser)
{
    // By default the parser reads a single-dash word as a row of one-letter options, so -platform
    // would become -p, -l, -a and so on, and be refused.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Naming the value is what makes the option expect one.
    parser.addOption(QCommandLineOption(dataDirOption, QString(), QStringLiteral("DIR")));
    parser.addOption(QCommandLineOption(QStringLiteral("version"), QString()));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QString()));
    parser.addOption(hidden(QCommandLineOption(quitAfterShowOption, QString())));
    for (const char* name : qtOptionsWithValue)
        parser.addOption(hidden(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("VALUE"))));
    for (const char* name : qtFlags)
        parser.addOption(hidden(QCommandLineOption(QString::fromLatin1(name), QString())));
}

void print(std::FILE* stream, const QString& text)
{
    // The temporary byte array lives until the end of the statement, so the pointer is valid
    // throughout the call.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}

CommandLine::Parsed CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    Parsed parsed;
    // parse only reports a failure, whereas the parser's process would end the program itself and
    // needs an application object.
    if (!parser.parse(arguments)) {
        parsed.action = Action::Refuse;
        parsed.error = parser.errorText();
        return parsed;
    }
    // A stray word refuses the line: "brawnquest foo" gives "Unexpected argument 'foo'."
    if (!parser.positionalArguments().isEmpty()) {
        parsed.action = Action::Refuse;
        parsed.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        return parsed;
    }
    // Help wins over version when both are given. The checks above come first, so --help next to
    // an unknown option is still refused.
    if (parser.isSet(QStringLiteral("help")))
        parsed.action = Action::ShowHelp;
    else if (parser.isSet(QStringLiteral("version")))
        parsed.action = Action::ShowVersion;
    // An absent option and "--data-dir=" both give an empty string; if the option is repeated, the
    // last value counts.
    parsed.dataDir = parser.value(dataDirOption);
    parsed.quitAfterShow = parser.isSet(quitAfterShowOption);
    return parsed;
}

QStringList CommandLine::fromArgv(int argc, const char* const* argv)
{
    // The program name stays in the list, because the parser skips the first entry.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString CommandLine::helpText()
{
    return QStringLiteral(
        "Usage: brawnquest [OPTION]...\n"
        "Plans today's workout, keeps its history, counts calories and computes\n"
        "BMI and heart-rate zones.\n"
        "\n"
        "  --data-dir DIR  use the store, settings and files in DIR instead of the\n"
        "                  program's own folder\n"
        "  --version       print the name and version, then exit\n"
        "  -h, --help      print this help, then exit\n"
        "\n"
        "Qt's own options, such as -platform NAME and -style NAME, are accepted.\n"
        "Started as an installed program, brawnquest keeps each user's data in\n"
        "$XDG_DATA_HOME/brawnquest (by default ~/.local/share/brawnquest).\n");
}

QString CommandLine::versionText()
{
    // BQ_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
    return QStringLiteral("BrawnQuest " BQ_VERSION "\n");
}

int CommandLine::answer(const Parsed& parsed)
{
    switch (parsed.action) {
    case Action::ShowHelp:
        print(stdout, helpText());
        return 0;
    case Action::ShowVersion:
        print(stdout, versionText());
        return 0;
    case Action::Refuse:
        print(stderr, QStringLiteral("brawnquest: %1\n").arg(parsed.error) + helpText());
        return 2;
    case Action::Run:
        break;
    }
    return 0;
}
