#pragma once

#include <QMainWindow>
#include <QStringList>

class AppWindows;
class QPushButton;

// The main window: the picture tabs, the menus and the status bar. Owns
// today's sheet state.
class TForm1 final : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(AppWindows& windows, QWidget* parent = nullptr);
    ~TForm1() override;
    Q_DISABLE_COPY_MOVE(TForm1)

    const QStringList& RowDescriptions() const { return m_rowDescriptions; }
    const QStringList& RowExerciseIDs() const { return m_rowExerciseIDs; }
    int SheetExerciseCount() const { return m_sheetExerciseCount; }
    int TodayWType() const { return m_todayWType; }

    void showMainWindow();
    void showWorkoutTab();
    // Clicks the hidden Button1, whose handler builds today's sheet.
    void rebuildSheet();

private:
    AppWindows& m_windows;
    QStringList m_rowDescriptions;
    QStringList m_rowExerciseIDs;
    int m_sheetExerciseCount = 0;
    int m_todayWType = 0;
};
