// The nutrition features' costs, each beside its baseline in the same run:
// the "raw" search painted with 500 foods of the user's own beside the
// shipped table alone; an add with its totals, macros and goal bars on a
// long diary beside the add with macros off; Calorie History with macros
// painted beside the page without them, on each store given.
// Usage: QT_QPA_PLATFORM=offscreen bench_nutrition [STORE...]
//        (store files of long diaries, as make_tenyear_store writes them;
//        without any, $BQ_TENYEAR_STORE)
//        bench_nutrition memory off|on [STORE]: the peak memory of the
//        counter page with macros off or on, after a search and ten adds.

#include "AppError.h"
#include "BenchPeak.h"
#include "BenchSupport.h"
#include "CalorieCounterPage.h"
#include "CalorieHistoryPage.h"
#include "DailyGoals.h"
#include "FoodGrid.h"
#include "FoodSearch.h"
#include "ProgramFolder.h"
#include "ProgramOptions.h"
#include "UserFoods.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include <string>

namespace {

constexpr int repeats = 50;

void searchWithOwnFoods()
{
    ShippedStoreCopy copy;
    FoodSearch search;
    FoodGrid grid(search);
    grid.resize(290, 407);
    grid.show();
    const auto painted = [&] {
        search.find(copy.store(), QStringLiteral("raw"));
        grid.showResult();
        grid.repaint();
    };
    const auto shippedOnly = timedRuns(repeats * 4, painted);
    for (int n = 0; n < 500; ++n)
        UserFoods::add(copy.store(), {QStringLiteral("My raw food %1").arg(n), {"120", "5", "3", "20", "2", "4"}, {}, {}});
    const auto withOwn = timedRuns(repeats * 4, painted);
    printTimings("\"raw\" search painted, shipped foods only (baseline)", shippedOnly);
    printTimings("\"raw\" search painted, with 500 foods of the user's own (goal under 16 ms)", withOwn);
}

void setNutritionOptions(bool isOn)
{
    ProgramOptions::setShowMacros(isOn);
    (isOn ? DailyGoals{2000.0, {120.0, 70.0, 250.0}} : DailyGoals()).save();
}

// The counter page on `store`, butter found, ready to add.
void showCounter(CalorieCounterPage& page)
{
    page.resize(792, 471);
    page.show();
    page.TabSheet8Show();
    auto* search = page.findChild<QLineEdit*>(QStringLiteral("edtFood"));
    search->setText(QStringLiteral("butter, salted"));
    Q_EMIT search->returnPressed();
}

void addToBreakfast(CalorieCounterPage& page)
{
    page.findChild<QAbstractButton*>(QStringLiteral("btnAddBreak"))->click();
    page.repaint();
}

void addsOnALongDiary(const QString& storeFile)
{
    ShippedStoreCopy copy(storeFile);
    for (bool isOn : {false, true}) {
        setNutritionOptions(isOn);
        CalorieCounterPage page;
        showCounter(page);
        const auto adds = timedRuns(repeats, [&] { addToBreakfast(page); });
        const int added = page.findChild<QListWidget*>(QStringLiteral("lbxBreak"))->count();
        const std::string what = std::string(isOn ? "  add with macros and goal bars (goal under 16 ms)" : "  add, macros off (baseline)")
                                 + ", " + std::to_string(added) + " entries";
        printTimings(what.c_str(), adds);
    }
}

void historyOnALongDiary(const QString& storeFile)
{
    ShippedStoreCopy copy(storeFile);
    // The grams the layout upgrade gives a diary written without them.
    copy.store().execute(QStringLiteral("UPDATE CalCounter SET Grams = Calories * 100.0 / "
                                        "(SELECT Energ_Kcal FROM NFDB WHERE CAST(NDB_No AS INTEGER) = CalCounter.Item_Code) "
                                        "WHERE Grams IS NULL"));
    CalorieHistoryPage page;
    page.resize(792, 471);
    page.show();
    for (bool isOn : {false, true}) {
        setNutritionOptions(isOn);
        const auto shown = timedRuns(repeats / 5, [&] {
            page.TabSheet9Show();
            page.repaint();
        });
        const std::string what = "  Calorie History painted, " + std::to_string(page.days().size()) + " days, "
                                 + (isOn ? "with macros (goal under 50 ms on 10 years, 100 ms on 30)" : "macros off (baseline)");
        printTimings(what.c_str(), shown);
    }
}

int peakOfCounter(bool isOn, const QString& storeFile)
{
    ShippedStoreCopy copy(storeFile);
    setNutritionOptions(isOn);
    CalorieCounterPage page;
    showCounter(page);
    for (int n = 0; n < 10; ++n)
        addToBreakfast(page);
    std::printf("counter page, macros %s: peak memory %ld kB\n", isOn ? "on" : "off", peakMemoryKb());
    return 0;
}

}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir options;
    ProgramFolder::setPath(options.path());
    QStringList args = app.arguments().mid(1);
    try {
        if (args.value(0) == QLatin1String("memory"))
            return peakOfCounter(args.value(1) == QLatin1String("on"),
                                 args.value(2, shippedStoreFile));
        if (args.isEmpty() && !qEnvironmentVariableIsEmpty("BQ_TENYEAR_STORE"))
            args << qEnvironmentVariable("BQ_TENYEAR_STORE");
        searchWithOwnFoods();
        for (const QString& store : args) {
            std::printf("%s:\n", qPrintable(QFileInfo(store).absoluteFilePath()));
            addsOnALongDiary(store);
            historyOnALongDiary(store);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
