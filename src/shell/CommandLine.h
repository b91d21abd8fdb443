#pragma once

#include <QString>
#include <QStringList>

// The program's command line, read before any window system is touched, so
// that --help, --version and a wrong option answer in a terminal with no
// display and without opening any file.
//
//   brawnquest                         run on the executable's folder
//   brawnquest --data-dir DIR          run on DIR (also --data-dir=DIR)
//   brawnquest -platform offscreen     Qt's own options pass to Qt
//   brawnquest --version | --help      print, exit 0
//   brawnquest --frobnicate            one-line error and the help, exit 2
//
// Options for benchmarks (such as --quit-after-show) are accepted but not
// listed in the help. A new option goes into the table in CommandLine.cpp, or
// every start that uses it is refused.
namespace CommandLine {

enum class Action { Run, ShowHelp, ShowVersion, Refuse };

struct Parsed {
    Action action = Action::Run;
    QString dataDir;  // empty: the executable's folder
    bool quitAfterShow = false;
    QString error;  // why the line was refused
};

// `arguments` holds the program name first, as argv does.
Parsed parse(const QStringList& arguments);
QStringList fromArgv(int argc, const char* const* argv);

QString helpText();
QString versionText();
// Prints what a parsed line asks for other than a run (help and version to
// standard output, a refusal with the help to standard error) and returns
// the exit code: 0, or 2 for a refusal.
int answer(const Parsed& parsed);

}
