#pragma once

#include "BuiltAtFirstShowing.h"

#include <QDialog>
#include <QImage>

class QLabel;

// The free pass window: the pass picture above the drawn BACK and PRINT
// buttons. Closing it (BACK or the close box) ends the sign-up offers of the
// run and hands back to where it was opened from.
class TfmPrint final : public BuiltAtFirstShowing<QDialog> {
    Q_OBJECT
public:
    explicit TfmPrint(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmPrint)

    void openFromStartScreen();
    // Counts the opening: closing then leads back to the main window.
    void openFromMainWindow();
    int openingsFromMainWindow() const { return m_openingsFromMainWindow; }
    void setPassPicture(const QImage& picture);
    // What became of the pass printed from here, on the top bar.
    void showPrintResult(const QString& text);

    void done(int result) override;

Q_SIGNALS:
    void signUpCheckDone();  // closing: the start screen stops offering the sign-up
    void startScreenWanted();
    void workoutTabWanted();
    void passPreviewWanted();  // PRINT

private:
    void buildControls() override;
    void showPassPicture();

    QImage m_pass;
    QLabel* m_passPicture = nullptr;
    QLabel* m_printResult = nullptr;
    int m_openingsFromMainWindow = 0;
};
