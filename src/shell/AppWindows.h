#pragma once

#include <QString>

#include <memory>
#include <vector>

class TAboutBox;
class TfmPrint;
class TfoGoal;
class TForm2;
class Tdm1;
class TForm3;
class TfmExercise;
class TfmQuick;
class TfmDis;
class TfmQREP;
class TfmCustom;
class TForm4;
class TForm1;
class TfmRegWeb;
class TfmWeightChart;
class TfmRecords;
class CalendarWindow;
class BodyWeightWindow;
class QWidget;

// Every window and the data module, created once, hidden, in the start-up
// order, and wired to one another. The start screen is created first, so it
// is the program's main window; the data module opens the store before any
// window is shown.
class AppWindows final {
public:
    explicit AppWindows(const QString& programFolder);
    ~AppWindows();
    Q_DISABLE_COPY_MOVE(AppWindows)

    static inline const QString applicationTitle = QStringLiteral("BrawnQuest V3.0");

    // The first-run splash (modal, while settings.ini is missing), then the
    // start screen.
    void start();

    TAboutBox* AboutBox = nullptr;
    TfmPrint* fmPrint = nullptr;
    TfoGoal* foGoal = nullptr;
    TForm2* Form2 = nullptr;
    Tdm1* dm1 = nullptr;
    TForm3* Form3 = nullptr;
    TfmExercise* fmExercise = nullptr;
    TfmQuick* fmQuick = nullptr;
    TfmDis* fmDis = nullptr;
    TfmQREP* fmQREP = nullptr;
    TfmCustom* fmCustom = nullptr;
    TForm4* Form4 = nullptr;
    TForm1* Form1 = nullptr;
    TfmRegWeb* fmRegWeb = nullptr;

    // The exercise's weight chart; the window is created the first time it is asked for.
    TfmWeightChart& weightChart();
    // Every exercise's record (Tools menu); created the first time it is asked for.
    TfmRecords& records();
    // The Tools menu's windows, each created the first time it is asked for.
    CalendarWindow& calendar();
    BodyWeightWindow& bodyWeight();
    // The stored body weights or their unit changed: an open window shows them again.
    void bodyWeightChanged();
    // Imported workouts came or went: an open records window or weight chart reads them again.
    void workoutsChanged();

private:
    template <typename Window, typename... Arguments>
    Window* make(Arguments&&... arguments);
    void wire();

    std::unique_ptr<Tdm1> m_dataModule;
    std::vector<std::unique_ptr<QWidget>> m_windows;  // in creation order
    TfmWeightChart* m_weightChart = nullptr;
    TfmRecords* m_records = nullptr;
    CalendarWindow* m_calendar = nullptr;
    BodyWeightWindow* m_bodyWeight = nullptr;
};
