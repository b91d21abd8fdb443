// The translator's part of start-up: the language put in force as the
// program does before its first window (its own catalogue and Qt's), German
// beside English (which loads nothing), with the built-in catalogue and with
// one whose every text is translated; and the bytes each language adds to
// the program (its catalogue, built in) and reads from Qt's translations,
// and the memory the language in force takes.
#include "BenchPeak.h"
#include "BenchSupport.h"
#include "MarkedCatalogue.h"
#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QResource>

namespace {

constexpr int repeats = 201;

void printLoad(const char* what, const QString& code, const QString& folder)
{
    QElapsedTimer first;
    first.start();
    const QString inForce = ProgramLanguage::install(code, folder);
    const double firstMs = first.nsecsElapsed() / 1e6;
    const double english = median(timedRuns(repeats, [] { ProgramLanguage::install(ProgramLanguage::english); }));
    const double language = median(timedRuns(repeats, [&] { ProgramLanguage::install(code, folder); }));
    std::printf("%s (%s in force): first load %.3f ms, median %.3f ms beside English %.3f ms (goal under 1 ms)\n", what,
                qPrintable(inForce), firstMs, language, english);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QTemporaryDir marked;
    if (!writeMarkedCatalogue(QStringLiteral("de"), marked.path())) {
        std::fprintf(stderr, "bench_language: no marked catalogue could be made\n");
        return 1;
    }
    const long englishPeak = peakMemoryKb();
    printLoad("German, built-in catalogue", QStringLiteral("de"), QStringLiteral(":/i18n"));
    printLoad("German, every text translated", QStringLiteral("de"), marked.path());
    std::printf("peak memory (VmHWM) with German in force, every text translated: %ld kB beside %ld kB in English (goal: under 1 MB more)\n",
                peakMemoryKb(), englishPeak);

    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const ProgramLanguage::Language& language : ProgramLanguage::offered()) {
        if (language.code == ProgramLanguage::english)
            continue;
        const QResource builtIn(QStringLiteral(":/i18n/brawnquest_%1.qm").arg(language.code));
        const QString qt = QStringLiteral("%1/qtbase_%2.qm").arg(qtTranslations, language.code);
        std::printf("%s: %lld bytes built into the program (%lld as stored); Qt's qtbase_%s.qm %lld bytes, read from %s\n",
                    qPrintable(language.name), static_cast<long long>(builtIn.uncompressedSize()), static_cast<long long>(builtIn.size()),
                    qPrintable(language.code), static_cast<long long>(QFileInfo(qt).size()), qPrintable(qtTranslations));
    }
    const QString fullGerman = QDir(marked.path()).filePath(QStringLiteral("brawnquest_de.qm"));
    std::printf("German with every text translated: %lld bytes\n", static_cast<long long>(QFileInfo(fullGerman).size()));
    return 0;
}
