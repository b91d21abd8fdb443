#pragma once

#include "ShownTexts.h"
#include "TestSupport.h"

#include <QSet>

#include <functional>

#include <memory>

class AppWindows;
class QWidget;

// The whole program on a copy of the shipped folder with a few days of use,
// walked as a curious user would walk it: every window and every page of the
// main window, every menu and the command of each item (but Exit and
// Restore), the message boxes of the main paths, and each printed report.
// The seams must be installed and the language in force before the walk.
class ProgramWalk final {
public:
    explicit ProgramWalk(Seams& seams);
    ~ProgramWalk();
    Q_DISABLE_COPY_MOVE(ProgramWalk)

    // Walks once; what was met.
    const ShownTexts& walk();
    // Each window walked is also saved as a picture in `folder`, in the order met.
    void savePicturesIn(const QString& folder) { m_pictureFolder = folder; }
    // The texts of the user's own data and of the shipped food table, which
    // no translation touches.
    QStringList dataTexts() const;
    // The exercise names of the workouts file the walk imports, as the file
    // holds them: data in the import's window, in its grid's first column.
    QStringList importedNames() const;
    static inline const QString importedNamesPlace = QStringLiteral("ImportPreviewWindow/grdExercises/column 0");
    // Where the help page's texts are met.
    static inline const QString helpPage = QStringLiteral("help page");

private:
    void addFixtureDays();
    void walkWindows();
    void walkPages();
    void walkMenus();
    void walkMessages();
    void walkMessageBoxes();
    void walkPrints();
    void walkHelpPage();
    // Windows shown since the last look, other than those already walked, each walked and hidden.
    void addNewWindows(const QString& where);
    void addWindow(const QString& where, QWidget& window);
    void addPrompted(const QString& where);
    // Runs `step`, walking and closing each window it opens modally while it waits.
    void closingModals(const QString& where, const std::function<void()>& step);

    ScriptedPrompter& m_prompter;
    RecordingShell& m_shell;
    ProgramCopy m_copy;
    std::unique_ptr<AppWindows> m_windows;
    ShownTexts m_texts;
    QSet<QWidget*> m_walked;
    QString m_pictureFolder;
    int m_picturesSaved = 0;
};
