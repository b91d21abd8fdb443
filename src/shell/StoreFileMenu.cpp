/*
 * Puts the backup, restore and CSV export commands in a menu and carries them out on the current
 * Tdm1. Each handler asks for a file, does the work under a busy cursor and then reports the path;
 * a cancelled dialog ends it without a message. An exception in the work skips the success message
 * and, for a restore, also the storeRestored signal that makes the windows start over.
 */
#include "StoreFileMenu.h"

#include "BusyCursor.h"
#include "ChosenFile.h"
#include "Clock.h"
#include "HandlerGuard.h"
#include "StoreExport.h"
#include "StoreFiles.h"
#include "data1.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMenu>

namespace {

QString storeFilter()
{
    return QCoreApplication::translate("StoreFileMenu", "BrawnQuest databases (*.mdb);;All files (*)");
}

QString csvFilter()
{
    return QCoreApplication::translate("StoreFileMenu", "CSV files (*.csv);;All files (*)");
}

// A name in the user's documents that carries today's date, e.g. brawnquest-backup-2026-12-21.mdb.
QString suggestedFile(const QString& baseName, const QString& extension)
{
    // A second file on the same day is offered under the same name as the first.
    return QDir(ChosenFile::documentsFolder())
        .filePath(QStringLiteral("%1-%2.%3").arg(baseName, storeDate(Clock::current().today()), extension));
}

void addCommand(QMenu& menu, const QString& caption, const char* name, StoreFileMenu* target, void (StoreFileMenu::*handler)())
{
    QAction* action = menu.addAction(caption, target, handler);
    action->setObjectName(QLatin1String(name));
}

void tellDone(const QString& text)
{
    Prompter::current().showTyped(text, Prompter::Icon::Information);
}

}

StoreFileMenu::StoreFileMenu(QMenu& menu) : QObject(&menu)
{
    addCommand(menu, tr("Back Up Database..."), "BackUp1", this, &StoreFileMenu::backUpStore);
    addCommand(menu, tr("Restore Database..."), "Restore1", this, &StoreFileMenu::restoreStore);
    menu.addSeparator();
    addCommand(menu, tr("Export Workouts (CSV)..."), "ExportWorkouts1", this, &StoreFileMenu::exportWorkouts);
    addCommand(menu, tr("Export Food Diary (CSV)..."), "ExportFoodDiary1", this, &StoreFileMenu::exportFoodDiary);
    addCommand(menu, tr("Export Body Weight (CSV)..."), "ExportBodyWeight1", this, &StoreFileMenu::exportBodyWeight);
    menu.addSeparator();
}

void StoreFileMenu::backUpStore()
{
    guarded([&] {
        const auto target = Prompter::current().askSaveFile(tr("Back Up Database"),
                                                            suggestedFile(QStringLiteral("brawnquest-backup"), QStringLiteral("mdb")),
                                                            storeFilter());
        if (!target)
            return;
        {
            // The inner block ends the life of busy before the message waits for the user.
            const BusyCursor busy;
            StoreFiles::backUp(Tdm1::current(), *target);
        }
        tellDone(tr("The database was backed up to \"%1\".").arg(QDir::toNativeSeparators(*target)));
    });
}

void StoreFileMenu::restoreStore()
{
    guarded([&] {
        const auto candidate = Prompter::current().askOpenFile(tr("Restore Database"), ChosenFile::documentsFolder(), storeFilter());
        if (!candidate)
            return;
        QString kept;
        {
            const BusyCursor busy;
            // The returned path of the replaced database is needed by the message, so kept is
            // declared outside the block.
            kept = StoreFiles::restore(Tdm1::current(), *candidate, QDateTime::currentDateTime());
        }
        // Both paths go into one arg call, which fills the places in a single pass; with chained
        // calls a "%2" inside the first path would itself be replaced.
        tellDone(tr("The database was restored from \"%1\". The replaced database was kept as \"%2\".\n"
                                "The program now starts over on the restored database.")
                     .arg(QDir::toNativeSeparators(*candidate), QDir::toNativeSeparators(kept)));
        // Comes last because the start-over replaces the windows; by then the user has been told
        // why.
        Q_EMIT storeRestored();
    });
}

// The exports differ only in their texts and in write, which is called with the store and the
// chosen path, and not at all when the dialog is cancelled.
template <typename Write>
void StoreFileMenu::exportTo(const QString& caption, const QString& baseName, Write write)
{
    guarded([&] {
        const auto target = Prompter::current().askSaveFile(caption, suggestedFile(baseName, QStringLiteral("csv")), csvFilter());
        if (!target)
            return;
        {
            const BusyCursor busy;
            write(Tdm1::current(), *target);
        }
        tellDone(tr("The file \"%1\" was written.").arg(QDir::toNativeSeparators(*target)));
    });
}

void StoreFileMenu::exportWorkouts()
{
    exportTo(tr("Export Workouts"), QStringLiteral("brawnquest-workouts"), [](const Tdm1& store, const QString& path) {
        // The lambda fits the writer's third argument to the two that exportTo passes; the unit is
        // read at the time of writing, so a later change of unit counts for the next export.
        StoreExport::writeWorkouts(store, path, WeightUnits::chosen());
    });
}

void StoreFileMenu::exportFoodDiary()
{
    // This writer takes just the store and the path, so it is passed without a lambda.
    exportTo(tr("Export Food Diary"), QStringLiteral("brawnquest-food-diary"), &StoreExport::writeFoodDiary);
}

void StoreFileMenu::exportBodyWeight()
{
    exportTo(tr("Export Body Weight"), QStringLiteral("brawnquest-body-weight"), [](const Tdm1& store, const QString& path) {
        StoreExport::writeBodyWeight(store, path, WeightUnits::chosen());
    });
}
