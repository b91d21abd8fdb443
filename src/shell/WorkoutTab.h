#pragma once

#include <QWidget>

class QImage;
class PictureLabel;
class QPushButton;
class WorkoutSheetGrid;

// The workout tab TabSheet1: the level banner and the tips on the left, on
// white to the right today's sheet above the bar with "CHANGE GOAL" and
// "CHANGE EXERCISES". Holds the hidden Button1 whose click builds the sheet.
class WorkoutTab final : public QWidget {
    Q_OBJECT
public:
    explicit WorkoutTab(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WorkoutTab)

    WorkoutSheetGrid& grid() const { return *m_grid; }
    QPushButton& button1() const { return *m_button1; }

    // Shows the stored picture `name` in the level banner; empty name empties it.
    // A visible banner decodes it at once and throws AppError for a missing
    // picture, leaving the banner empty; a hidden one at its next showing.
    // `text` is what the banner reads, for screen readers.
    void setLevelBanner(const QString& name, const QString& text = {});
    const QString& levelBannerName() const;

Q_SIGNALS:
    void changeGoalClicked();
    void changeExercisesClicked();

private:
    QWidget* createLeftPanel();
    QWidget* createSheetArea();

    PictureLabel* m_levelBanner = nullptr;
    WorkoutSheetGrid* m_grid = nullptr;
    QPushButton* m_button1 = nullptr;
};
