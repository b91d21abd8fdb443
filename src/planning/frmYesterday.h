#pragma once

#include "Review.h"

#include "BufferGivenBackWhenHidden.h"

#include <QDialog>

#include <optional>

// Yesterday's review: asks whether yesterday's workout was done and applies
// the weight progression; never shows when there is nothing to review.
// Every way out of the window, the close box included, asks for the main
// window, so the user is never left without one.
class TForm2 final : public BufferGivenBackWhenHidden<QDialog> {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TForm2)

    // Finds yesterday's unreviewed day and shows the question; with nothing
    // to review only asks for the main window.
    void openReview();

    // The close box and Escape: nothing is recorded.
    void reject() override;

Q_SIGNALS:
    void mainWindowWanted();

private:
    void buildControls();
    void YesClick();
    void NoClick();
    void answer(void (*record)(Tdm1&, const Review::ReviewedDay&, QDate, RaiseRule));
    void closeAndShowMainWindow();

    std::optional<Review::ReviewedDay> m_reviewedDay;  // empty: nothing to review
};
