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
#include "frmRegWeb.h"
#include "frmSplash.h"
#include "frmWeightChart.h"
#include "frmYesterday.h"

#include "Clock.h"
#include "HandlerGuard.h"
#include "IniFile.h"
#include "MenuNames.h"
#include "ProgramFolder.h"
#include "ProgramStyle.h"
#include "Progression.h"
#include "WindowFrames.h"
#include "Prompter.h"

#include <QGuiApplication>
#include <QStatusBar>

struct AppWindows::Owned {
    std::unique_ptr<TfmWeightChart> weightChart;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TfmPrint> fmPrint;
    std::unique_ptr<TfoGoal> foGoal;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<Tdm1> dm1;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TfmExercise> fmExercise;
    std::unique_ptr<TfmQuick> fmQuick;
    std::unique_ptr<TfmDis> fmDis;
    std::unique_ptr<TfmQREP> fmQREP;
    std::unique_ptr<TfmCustom> fmCustom;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TfmRegWeb> fmRegWeb;
};

AppWindows::AppWindows(const QString& programFolder) : m_owned(std::make_unique<Owned>())
{
    // The title names the message boxes; as a display name Qt would also
    // append it to every window caption.
    QCoreApplication::setApplicationName(applicationTitle);
    ProgramStyle::install();
    installMenuNames();
    WindowFrames::watchWindows();
    // A store locked by another process is waited for: show that it is.
    Tdm1::setLockObserver([](bool isWaiting) {
        if (isWaiting)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
    Owned& o = *m_owned;
    AboutBox = (o.aboutBox = std::make_unique<TAboutBox>(*this)).get();
    fmPrint = (o.fmPrint = std::make_unique<TfmPrint>()).get();
    foGoal = (o.foGoal = std::make_unique<TfoGoal>()).get();
    Form2 = (o.form2 = std::make_unique<TForm2>()).get();
    dm1 = (o.dm1 = std::make_unique<Tdm1>(programFolder)).get();
    // The raise marks are brought in line with options.ini only in a store
    // that can be written.
    if (!dm1->isOpen())
        Prompter::current().showError(dm1->openError());
    else if (const QString problem = dm1->writeProblem(); !problem.isEmpty())
        Prompter::current().showError(problem);
    else
        guarded([&] { Progression::alignMarks(*dm1, Clock::current().today()); });
    Form3 = (o.form3 = std::make_unique<TForm3>()).get();
    fmExercise = (o.fmExercise = std::make_unique<TfmExercise>()).get();
    fmQuick = (o.fmQuick = std::make_unique<TfmQuick>()).get();
    fmDis = (o.fmDis = std::make_unique<TfmDis>()).get();
    fmQREP = (o.fmQREP = std::make_unique<TfmQREP>()).get();
    // A child of the goal window, so that window's modality does not block it.
    fmCustom = (o.fmCustom = std::make_unique<TfmCustom>(foGoal)).get();
    Form4 = (o.form4 = std::make_unique<TForm4>()).get();
    Form1 = (o.form1 = std::make_unique<TForm1>(*this)).get();
    fmRegWeb = (o.fmRegWeb = std::make_unique<TfmRegWeb>()).get();
    wire();
}

AppWindows::~AppWindows()
{
    // Windows go before the data module they use, in reverse creation order.
    Owned& o = *m_owned;
    o.weightChart.reset();
    o.fmRegWeb.reset();
    o.form1.reset();
    o.form4.reset();
    o.fmCustom.reset();
    o.fmQREP.reset();
    o.fmDis.reset();
    o.fmQuick.reset();
    o.fmExercise.reset();
    o.form3.reset();
    o.form2.reset();
    o.foGoal.reset();
    o.fmPrint.reset();
    o.aboutBox.reset();
    o.dm1.reset();
}

void AppWindows::start()
{
    if (!IniFile(ProgramFolder::file(QStringLiteral("settings.ini"))).exists()) {
        TfmSplash splash;
        splash.exec();
    }
    AboutBox->showStartScreen();
}

TfmWeightChart& AppWindows::weightChart()
{
    if (!m_owned->weightChart)
        m_owned->weightChart = std::make_unique<TfmWeightChart>();
    return *m_owned->weightChart;
}

void AppWindows::wire()
{
    QObject::connect(fmExercise, &TfmExercise::progressWanted, fmExercise,
                     [this](int exerciseId, const QString& description) { weightChart().showExercise(exerciseId, description); });
    QObject::connect(foGoal, &TfoGoal::reviewWanted, Form2, &TForm2::openReview);
    QObject::connect(foGoal, &TfoGoal::mainWindowWanted, Form1, &TForm1::showMainWindow);
    QObject::connect(foGoal, &TfoGoal::customBuilderWanted, fmCustom, &TfmCustom::openBuilder);
    QObject::connect(foGoal, &TfoGoal::closedWithoutChoice, AboutBox, &TAboutBox::showStartScreen);
    QObject::connect(foGoal, &QDialog::finished, fmCustom, &QWidget::hide);
    QObject::connect(fmCustom, &TfmCustom::saved, foGoal, &TfoGoal::customDaySaved);
    QObject::connect(Form2, &TForm2::mainWindowWanted, Form1, &TForm1::showMainWindow);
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
