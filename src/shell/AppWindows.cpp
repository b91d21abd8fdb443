/*
 * Builds the windows and the data module in a fixed order, joins them by signals and takes them
 * down in reverse. The constructor sets up names, style and hooks first and wires last, when the
 * windows it connects exist. Four more windows are made only when their accessor is first called,
 * and the two "changed" methods refresh those that exist. The vector and the data module pointer
 * own the objects; the public pointers only refer to them.
 */
#include "AppWindows.h"

#include "FRMgOAL.h"
#include "data1.h"
#include "fmHCALC.h"
#include "frmAbout.h"
#include "frmCustom.h"
#include "frmDis.h"
#include "frmExercise.h"
#include "frmMain.h"
#include "frmPrint.h"
#include "frmPrintPass.h"
#include "frmQuick.h"
#include "frmQuick2.h"
#include "frmRecords.h"
#include "frmRegWeb.h"
#include "frmSplash.h"
#include "frmWeightChart.h"
#include "frmBodyWeight.h"
#include "frmCalendar.h"
#include "frmYesterday.h"

#include "Clock.h"
#include "HandlerGuard.h"
#include "IniFile.h"
#include "MenuNames.h"
#include "PlateOptions.h"
#include "ProgramFolder.h"
#include "ProgramStyle.h"
#include "Progression.h"
#include "WindowFrames.h"
#include "Prompter.h"

#include <QGuiApplication>
#include <QStatusBar>

// Made in the start-up order, kept to be deleted in the reverse one.
template <typename Window, typename... Arguments>
Window* AppWindows::make(Arguments&&... arguments)
{
    auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    Window* made = window.get();
    // From here the vector owns the window; the returned pointer holds until the destructor
    // removes it.
    m_windows.push_back(std::move(window));
    return made;
}

AppWindows::AppWindows(const QString& programFolder)
{
    // The title names the message boxes; as a display name Qt would also
    // append it to every window caption.
    QCoreApplication::setApplicationName(applicationTitle);
    ProgramStyle::install();
    installMenuNames();
    WindowFrames::watchWindows();
    // A store locked by another process is waited for: show that it is.
    Tdm1::setLockObserver([](bool isWaiting) {
        // Qt stacks override cursors, so each call with true needs a later one with false. The
        // observer is set before the data module is made below, so that a wait while the store is
        // being opened shows too.
        if (isWaiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
    // The start screen is handed this object while the window pointers are still null, so its
    // constructor may keep the reference but not follow them.
    AboutBox = make<TAboutBox>(*this);
    fmPrint = make<TfmPrint>();
    foGoal = make<TfoGoal>();
    Form2 = make<TForm2>();
    m_dataModule = std::make_unique<Tdm1>(programFolder);
    dm1 = m_dataModule.get();
    // The raise marks are brought in line with options.ini only in a store
    // that can be written.
    if (!dm1->isOpen())
        Prompter::current().showError(dm1->openError());
    else if (const QString problem = dm1->writeProblem(); !problem.isEmpty())
        Prompter::current().showError(problem);
    else
        guarded([&] { Progression::alignMarks(*dm1, Clock::current().today()); });
    if (const QString problem = PlateOptions::problem(); !problem.isEmpty())
        Prompter::current().showMessage(problem);
    Form3 = make<TForm3>();
    fmExercise = make<TfmExercise>();
    fmQuick = make<TfmQuick>();
    fmDis = make<TfmDis>();
    fmQREP = make<TfmQREP>();
    // A child of the goal window, so that window's modality does not block it.
    fmCustom = make<TfmCustom>(foGoal);
    Form4 = make<TForm4>();
    Form1 = make<TForm1>(*this);
    fmRegWeb = make<TfmRegWeb>();
    // Last, because connecting a window that is still null only logs a warning and leaves the
    // signal without effect.
    wire();
}

// Popped one by one, as a vector promises no order for destroying its elements. The order also
// matters for fmCustom, which has two owners, this vector and its parent foGoal: deleted first, it
// leaves its parent's list of children, while the other way round it would be deleted twice.
AppWindows::~AppWindows()
{
    // Windows go before the data module they use, the last made first.
    while (!m_windows.empty())
        m_windows.pop_back();
    m_dataModule.reset();
}

void AppWindows::start()
{
    // exec returns when the splash is closed, so the start screen never shows beside it.
    if (!IniFile(ProgramFolder::file(QStringLiteral("settings.ini"))).exists()) {
        TfmSplash splash;
        splash.exec();
    }
    AboutBox->showStartScreen();
}

TfmWeightChart& AppWindows::weightChart()
{
    // A window made this late goes to the end of m_windows and is therefore deleted before those
    // made at start-up.
    if (!m_weightChart)
        m_weightChart = make<TfmWeightChart>();
    return *m_weightChart;
}

TfmRecords& AppWindows::records()
{
    if (!m_records)
        m_records = make<TfmRecords>();
    return *m_records;
}

CalendarWindow& AppWindows::calendar()
{
    if (!m_calendar) {
        m_calendar = make<CalendarWindow>();
        // Connected in the branch that makes the window, so once only; a connection for every call
        // would show a chosen day several times over.
        QObject::connect(m_calendar, &CalendarWindow::dayChosen, Form1, &TForm1::showHistoryDay);
    }
    return *m_calendar;
}

BodyWeightWindow& AppWindows::bodyWeight()
{
    if (!m_bodyWeight)
        m_bodyWeight = make<BodyWeightWindow>();
    return *m_bodyWeight;
}

void AppWindows::bodyWeightChanged()
{
    // Tests the pointer rather than calling bodyWeight(), which would create the window just to
    // refresh it.
    if (m_bodyWeight)
        m_bodyWeight->refresh();
}

void AppWindows::workoutsChanged()
{
    if (m_records)
        m_records->refresh();
    if (m_weightChart)
        m_weightChart->refresh();
}

void AppWindows::wire()
{
    // A lambda, since the chart does not exist yet: weightChart() makes it when progress is first
    // asked for.
    QObject::connect(fmExercise, &TfmExercise::progressWanted, fmExercise,
                     [this](int exerciseId, const QString& description) { weightChart().showExercise(exerciseId, description); });
    QObject::connect(foGoal, &TfoGoal::reviewWanted, Form2, &TForm2::openReview);
    QObject::connect(foGoal, &TfoGoal::mainWindowWanted, Form1, &TForm1::showMainWindow);
    QObject::connect(foGoal, &TfoGoal::customBuilderWanted, fmCustom, &TfmCustom::openBuilder);
    QObject::connect(foGoal, &TfoGoal::closedWithoutChoice, AboutBox, &TAboutBox::showStartScreen);
    // finished comes however the goal window is closed, accepted or not, so the builder does not
    // stay open without it.
    QObject::connect(foGoal, &QDialog::finished, fmCustom, &QWidget::hide);
    QObject::connect(fmCustom, &TfmCustom::saved, foGoal, &TfoGoal::customDaySaved);
    QObject::connect(Form2, &TForm2::mainWindowWanted, Form1, &TForm1::showMainWindow);
    // Slots run in the order they were connected: the sheet is rebuilt before the next connection
    // brings the main window up.
    QObject::connect(fmExercise, &TfmExercise::stored, Form1, &TForm1::rebuildSheet);
    // The keyboard goes back to the sheet the exercise was opened from.
    QObject::connect(fmExercise, &TfmExercise::stored, Form1, &TForm1::showMainWindow);
    QObject::connect(fmPrint, &TfmPrint::signUpCheckDone, AboutBox, &TAboutBox::markSignUpChecked);
    QObject::connect(fmPrint, &TfmPrint::startScreenWanted, AboutBox, &TAboutBox::showStartScreen);
    QObject::connect(fmPrint, &TfmPrint::workoutTabWanted, Form1, &TForm1::showWorkoutTab);
    QObject::connect(fmPrint, &TfmPrint::passPreviewWanted, Form3, &TForm3::showPreview);
    QObject::connect(Form3, &TForm3::printResult, fmPrint, &TfmPrint::showPrintResult);
    QObject::connect(Form3, &TForm3::printResult, Form1, [this](const QString& text) { Form1->statusBar()->showMessage(text); });
}
