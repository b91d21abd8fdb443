/*
 * Runs an import from the menu as two passes over the chosen file. readPreview counts what the
 * file holds for the preview window; importChosen then opens the file anew, reads it with the unit
 * and mapping picked there, and writes the sets. Once they are committed, the result is told and
 * starting weights are offered in a transaction of their own. Wherever the user backs out, the
 * steps that would follow are not reached.
 */
#include "ImportCommands.h"

#include "BusyCursor.h"
#include "ChosenFile.h"
#include "ExerciseMatcher.h"
#include "HandlerGuard.h"
#include "ImportPreviewWindow.h"
#include "ImportProgress.h"
#include "ImportRun.h"
#include "ImportRunsWindow.h"
#include "StartingWeightsWindow.h"
#include "WindowActivation.h"
#include "data1.h"

#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTimer>

namespace {

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Where the file does not give its unit, the weights are read in `unit`.
void readWeightsIn(WorkoutFile& file, WeightUnit unit)
{
    // A unit named in the file's header wins; `unit` is a fallback.
    if (!file.headerUnit())
        file.assumeUnit(unit);
}

std::optional<ImportPreview> readPreview(const QString& path, QWidget& owner)
{
    WorkoutFile file(path);
    readWeightsIn(file, WeightUnits::chosen());
    ImportProgress progress(ImportCommands::tr("Reading \"%1\"...").arg(fileName(path)), file.size(), &owner);
    // The function passed on calls back into `progress`, so the progress window has to live until
    // previewOf returns. A Cancel there comes back as nullopt.
    return previewOf(file, progress.keepGoing());
}

QString resultText(const QString& path, const ImportRun::Result& result)
{
    const QLocale locale;
    // With 0 sets added and 12 already there, the text opens with the "holds no set" line, then
    // gives "Sets added: 0" and the 12; counts of zero other than the added one are left out.
    QStringList lines{result.added > 0 ? ImportCommands::tr("The workouts of \"%1\" were imported.").arg(fileName(path))
                                       : ImportCommands::tr("\"%1\" holds no set the database does not have.").arg(fileName(path)),
                      ImportCommands::tr("Sets added: %1").arg(locale.toString(result.added))};
    if (result.alreadyThere > 0)
        lines << ImportCommands::tr("Sets already there from an earlier import: %1").arg(locale.toString(result.alreadyThere));
    if (result.daysInStore > 0)
        lines << ImportCommands::tr("Sets of days the database already has: %1").arg(locale.toString(result.daysInStore));
    if (result.skipped.total() > 0)
        lines << ImportCommands::tr("Rows skipped: %1").arg(locale.toString(result.skipped.total()));
    return lines.join(QLatin1Char('\n'));
}

// A modal window with the keyboard, as its owner had it.
int execActivated(QDialog& window)
{
    // The zero timer fires once exec() runs its event loop, when the window is already shown;
    // called directly here, the activation would come before that.
    QTimer::singleShot(0, &window, [&window] { activateOncePainted(window); });
    return window.exec();
}

void tell(const QString& text)
{
    Prompter::current().showTyped(text, Prompter::Icon::Information);
}

}

// As a child of the menu this object is deleted with it. `owner` is kept as a reference and has to
// outlive it.
ImportCommands::ImportCommands(QMenu& menu, QWidget& owner) : QObject(&menu), m_owner(owner)
{
    QAction* import = menu.addAction(tr("Import Workouts..."), this, &ImportCommands::importWorkouts);
    import->setObjectName(QStringLiteral("ImportWorkouts1"));
    import->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    QAction* remove = menu.addAction(tr("Remove Imported Workouts..."), this, &ImportCommands::removeImportedWorkouts);
    remove->setObjectName(QStringLiteral("RemoveImportedWorkouts1"));
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    menu.addSeparator();
}

void ImportCommands::importWorkouts()
{
    guarded([&] {
        const auto path = Prompter::current().askOpenFile(
            tr("Import Workouts"), ChosenFile::documentsFolder(), tr("Workout exports (*.csv *.txt);;All files (*)"));
        if (!path)
            return;
        const std::optional<ImportPreview> preview = readPreview(*path, m_owner);
        if (!preview)
            return;
        ImportPreviewWindow choices(*path, *preview, ExerciseMatcher(Tdm1::current()), &m_owner);
        if (execActivated(choices) != QDialog::Accepted)
            return;
        // The dialog is closed but still alive here, so its boxes can still be read.
        importChosen(*path, choices);
    });
}

// Whatever stops the import, a Cancel or an error, leaves the store as it
// was: the sets and the remembered names commit together.
void ImportCommands::importChosen(const QString& path, const ImportPreviewWindow& choices)
{
    Tdm1& store = Tdm1::current();
    // A fresh reader: the preview's pass ran its own to the end.
    WorkoutFile file(path);
    readWeightsIn(file, choices.unit());
    std::optional<ImportRun::Result> result;
    QList<StartingWeights::Proposal> proposals;
    {
        // importFile opens and commits a StoreTransaction inside this one. A cancelled import
        // leaves this block without reaching the commit below.
        StoreTransaction transaction(store);
        {
            // The inner block takes the progress window away before the busy cursor or a message
            // shows.
            ImportProgress progress(tr("Importing \"%1\"...").arg(fileName(path)), file.size(), &m_owner);
            result = ImportRun::importFile(store, file, choices.mapping(), progress.keepGoing());
        }
        if (result) {
            // Past the last row no bar moves: the commit, the views reading the
            // sets again and the offer's reads take a moment on a large file.
            const BusyCursor busy;
            // Names kept unmapped are remembered too, with no exercise, and this happens even when
            // no set was added.
            for (const auto& [name, exercise] : choices.decided())
                ExerciseMatcher::remember(store, name, exercise);
            transaction.commit();
            // Sent after the commit, so that the views read the finished state.
            Q_EMIT workoutsChanged();
            proposals = StartingWeights::proposals(store, WeightUnits::chosen());
        }
    }
    if (!result) {
        tell(tr("The import was cancelled: nothing was added."));
        return;
    }
    tell(resultText(path, *result));
    offerStartingWeights(proposals);
}

void ImportCommands::offerStartingWeights(const QList<StartingWeights::Proposal>& proposals)
{
    if (proposals.isEmpty())
        return;
    Tdm1& store = Tdm1::current();
    StartingWeightsWindow offer(proposals, WeightUnits::chosen(), &m_owner);
    // Declining, or accepting with nothing chosen, writes nothing; the imported sets are committed
    // by now and stay.
    if (execActivated(offer) != QDialog::Accepted || offer.accepted().isEmpty())
        return;
    StoreTransaction transaction(store);
    for (const auto& [exercise, pounds] : offer.accepted())
        StartingWeights::accept(store, exercise, pounds);
    transaction.commit();
    Q_EMIT workoutsChanged();
}

void ImportCommands::removeImportedWorkouts()
{
    guarded([&] {
        ImportRunsWindow runs(&m_owner);
        // Signal to signal: the views are told of a removal while the window is still open,
        // whatever exec() returns later.
        connect(&runs, &ImportRunsWindow::runRemoved, this, &ImportCommands::workoutsChanged);
        execActivated(runs);
    });
}
