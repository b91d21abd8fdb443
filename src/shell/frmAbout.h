#pragma once

#include <QWidget>

class AppWindows;

// The start screen, the program's main window: every run begins on it.
class TAboutBox final : public QWidget {
    Q_OBJECT
public:
    explicit TAboutBox(AppWindows& windows, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TAboutBox)

    void showStartScreen();
    // The free pass window has been closed: no more sign-up offers this run.
    void markSignUpChecked() { m_signUpChecked = true; }
    bool isSignUpChecked() const { return m_signUpChecked; }

private:
    AppWindows& m_windows;
    bool m_signUpChecked = false;
};
