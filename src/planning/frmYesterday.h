#pragma once

#include <QDialog>

// Yesterday's review: asks whether yesterday's workout was done and applies
// the weight progression; closes itself when there is nothing to review.
class TForm2 final : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm2)

    void openReview();

Q_SIGNALS:
    void mainWindowWanted();
};
