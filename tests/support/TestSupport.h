#pragma once

#include "AppError.h"
#include "Clock.h"
#include "Prompter.h"
#include "RandomSource.h"
#include "Shell.h"
#include "data1.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// Records every box the program would show and answers as told.
class ScriptedPrompter final : public Prompter {
public:
    struct Shown {
        QString kind;  // "message", "typed", "error", "offer", "question", "input", "printer", "preview", "file"
        QString text;
        std::optional<Icon> icon;
    };

    void showMessage(const QString& text) override { shown << Shown{QStringLiteral("message"), text, std::nullopt}; }
    void showTyped(const QString& text, Icon icon) override { shown << Shown{QStringLiteral("typed"), text, icon}; }
    void showError(const QString& text) override { shown << Shown{QStringLiteral("error"), text, Icon::Error}; }
    bool showErrorOffering(const QString& text, const QString&) override
    {
        shown << Shown{QStringLiteral("offer"), text, Icon::Error};
        return offerAnswers.isEmpty() ? false : offerAnswers.takeFirst();
    }
    bool askYesNo(const QString& text) override
    {
        shown << Shown{QStringLiteral("question"), text, Icon::Question};
        return questionAnswers.isEmpty() ? false : questionAnswers.takeFirst();
    }
    std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& initial) override;
    bool setUpPrinter(QPrinter& printer) override
    {
        shown << Shown{QStringLiteral("printer"), QString(), std::nullopt};
        if (whilePrinterIsSetUp)
            whilePrinterIsSetUp(printer);
        return printerAccepted;
    }
    // Prints from the preview at once, as a user pressing its print button.
    void previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override
    {
        shown << Shown{QStringLiteral("preview"), QString(), std::nullopt};
        if (whilePrinterIsSetUp)
            whilePrinterIsSetUp(printer);
        paint(printer);
    }

    // Both file choosers take the next of `fileAnswers`; the caption is recorded.
    std::optional<QString> askSaveFile(const QString& caption, const QString& suggestedPath, const QString&) override
    {
        return nextFile(caption, suggestedPath);
    }
    std::optional<QString> askOpenFile(const QString& caption, const QString& folder, const QString&) override
    {
        return nextFile(caption, folder);
    }

    // Every shown text, in order.
    QStringList texts() const;
    void clear() { shown.clear(); }

    QList<Shown> shown;
    QList<bool> questionAnswers;                  // consumed front first; empty means "No"
    QList<bool> offerAnswers;                     // consumed front first; empty means "OK"
    QList<std::optional<QString>> inputAnswers;  // consumed front first; empty means "cancel"
    bool printerAccepted = true;
    // Runs while a set-up dialog, or the preview's own, would be open: chooses, or stops the printing system.
    std::function<void(QPrinter&)> whilePrinterIsSetUp;
    QList<std::optional<QString>> fileAnswers;  // consumed front first; empty means "cancel"
    QStringList filesOffered;                    // the path each file chooser started at

private:
    std::optional<QString> nextFile(const QString& caption, const QString& startPath);
};

class RecordingShell final : public Shell {
public:
    void open(const QString& text) override { opened << text; }
    QStringList opened;
};

// Draws the scripted offsets in order, then repeats the last one.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<int> values) : m_values(std::move(values)) {}
    int between(int lowest, int highest) override;
    QList<std::pair<int, int>> ranges;  // every range asked for

private:
    QList<int> m_values;
    qsizetype m_next = 0;
};

// Installs a scripted prompter, a recording shell, a fixed clock and a
// scripted random source for one test, and restores the real ones after it.
class Seams final {
public:
    explicit Seams(QDate today = QDate(2026, 12, 20));
    ~Seams();
    Q_DISABLE_COPY_MOVE(Seams)

    ScriptedPrompter prompter;
    RecordingShell shell;
    FixedClock clock;
    ScriptedRandom random{{0}};
};

// A program folder of its own: a copy of the shipped store, settings, chart
// and help page in a temporary folder.
class ProgramCopy final {
public:
    ProgramCopy();
    Q_DISABLE_COPY_MOVE(ProgramCopy)

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // A data module on this folder's store (also the current one).
    std::unique_ptr<Tdm1> openStore() const;

private:
    QTemporaryDir m_dir;
};

// A program folder of its own, current, with its store open: for rules that
// read the shipped foods and options.ini.
class OpenProgram final {
public:
    OpenProgram();
    Q_DISABLE_COPY_MOVE(OpenProgram)

    Tdm1& store() { return *m_store; }

private:
    ProgramCopy m_program;
    std::unique_ptr<Tdm1> m_store;
};

// A store file made fresh from the shipped schema and catalogue (no foods),
// in a folder of its own.
class FreshStore final {
public:
    FreshStore();
    Q_DISABLE_COPY_MOVE(FreshStore)

    QString folder() const { return m_dir.path(); }
    Tdm1& store() { return *m_store; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Tdm1> m_store;
};

// Reads printed PDF files back with poppler's pdftotext and pdfinfo.
namespace Pdf {

// The text of the whole file, page after page (form feeds between pages),
// in reading layout; empty when the file is missing or unreadable.
QString text(const QString& path);
// The text of page `page` (from 1).
QString pageText(const QString& path, int page);
int pageCount(const QString& path);
// pdfinfo's report: "Page size:       612 x 792 pts (letter)" and so on.
QString info(const QString& path);
// The number of pictures drawn on page `page` (from 1).
int imagesOnPage(const QString& path, int page);

}

// Shortcuts for test fixtures over a store.
namespace Fixture {

// Inserts a workout day; returns its ID.
qint64 addDay(Tdm1& store, QDate day, int goalType, int eid, int intensity = 2);
// Inserts a WorkoutHistory row.
void addExercise(Tdm1& store, qint64 workoutId, int exerciseId, int weight);
// The exercises of a workout day, in the order they were added.
QList<int> exercisesOfDay(const Tdm1& store, qint64 workoutId);
// The single value of a query (QVERIFY-friendly).
QVariant value(const Tdm1& store, const QString& sql, const QVariantList& values = {});
// The statements that turn a store of the shipped layout into one an older
// program wrote at `layout` (0: before layouts were numbered), rows kept.
QStringList olderLayout(int layout);

}

// False when a process run as nobody cannot read `path`, as when the build
// lies in a folder that only its owner may enter.
bool nobodyCanRead(const QString& path);

// The bytes of the file at `path`; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes `bytes` as the whole file at `path`; false when it cannot.
bool writeFileBytes(const QString& path, const QByteArray& bytes);
// The SHA-256 of the file at `path`; empty when it cannot be read (so a
// missing file differs from an empty one).
QByteArray fileHash(const QString& path);
