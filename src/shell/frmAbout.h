#pragma once

#include "BufferGivenBackWhenHidden.h"
#include "PassOffer.h"

#include <QWidget>

#include <array>
#include <chrono>

class AppWindows;
class ClickArea;
class QLabel;

// The start screen, the program's main window: every run begins on it. It
// offers the gym pass sign-up while the offer lasts, shows the pass picture
// and decides whether today needs a new day or the main window.
class TAboutBox final : public BufferGivenBackWhenHidden<QWidget> {
    Q_OBJECT
public:
    explicit TAboutBox(AppWindows& windows, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TAboutBox)

    // Shows the start screen, after the sign-up offer when it is due.
    void showStartScreen();
    // The about command: the start screen with its click areas unavailable,
    // for the about pause without taking input, then hidden again.
    void showAsAboutBox();
    // Two seconds in the program; tests shorten it.
    void setAboutPause(std::chrono::milliseconds pause) { m_aboutPause = pause; }
    // The free pass window has been closed: no more sign-up offers this run.
    void markSignUpChecked() { m_signUpChecked = true; }
    bool isSignUpChecked() const { return m_signUpChecked; }

    static inline const QString passPictureFile = PassOffer::passPictureFile;

Q_SIGNALS:
    // The run is over: the start screen was closed (code 0), or today holds
    // more than one workout day (code 1).
    void programEndWanted(int exitCode);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void offerSignUp();
    void loadPassPicture();
    void imgFreePassClick();
    void imgStartClick();
    void showLastStoredDay();

    AppWindows& m_windows;
    QLabel* m_passPicture = nullptr;
    std::array<ClickArea*, 2> m_actionAreas{};
    std::chrono::milliseconds m_aboutPause{2000};
    bool m_signUpChecked = false;
};
