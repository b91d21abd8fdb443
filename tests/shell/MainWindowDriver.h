#pragma once

#include "AppWindows.h"
#include "PictureTabs.h"
#include "ProgramFolder.h"
#include "ProgramLanguage.h"
#include "TestSupport.h"
#include "frmMain.h"

#include <QAbstractButton>
#include <QTest>
#include <QWindow>

// The whole program on a copy of the shipped folder, with the seams
// installed, and a user's clicks on the main window.
class MainWindowDriver final {
public:
    // In `language`, installed as the program does before it makes its windows.
    explicit MainWindowDriver(QDate today = QDate(2026, 12, 20), const QString& language = ProgramLanguage::english)
        : m_seams(today)
    {
        ProgramLanguage::install(language);
        ProgramFolder::setPath(m_copy.path());
        m_windows = std::make_unique<AppWindows>(m_copy.path());
    }
    Q_DISABLE_COPY_MOVE(MainWindowDriver)

    // The program started again on the same folder, as after a crash.
    void restart()
    {
        m_windows.reset();
        m_windows = std::make_unique<AppWindows>(m_copy.path());
    }

    TForm1& form() { return *m_windows->Form1; }
    AppWindows& windows() { return *m_windows; }
    Tdm1& store() { return *m_windows->dm1; }
    ScriptedPrompter& prompter() { return m_seams.prompter; }
    QString file(const QString& name) const { return m_copy.file(name); }
    QWidget* page(const QString& name) { return form().findChild<QWidget*>(name); }

    // Today's workout day of that goal with the catalogue exercises given.
    qint64 addDay(QDate day, int goalType, const QList<int>& exercises, int weight = 25)
    {
        const qint64 id = Fixture::addDay(store(), day, goalType, 1, goalType == 1 ? 2 : 5);
        for (const int exercise : exercises)
            Fixture::addExercise(store(), id, exercise, weight);
        return id;
    }

    bool show()
    {
        form().showMainWindow();
        return QTest::qWaitForWindowExposed(&form());
    }

    // A click where a user would click, delivered to the child under the point.
    void clickAt(const QWidget* widget, QPoint point)
    {
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, widget->mapTo(&form(), point));
    }
    void clickCentre(const QWidget* widget) { clickAt(widget, widget->rect().center()); }
    void clickTab(const QString& pageName) { clickCentre(form().tabs().tabOf(page(pageName))); }

private:
    Seams m_seams;
    ProgramCopy m_copy;
    std::unique_ptr<AppWindows> m_windows;
};
