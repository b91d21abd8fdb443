#pragma once

#include <QDialog>
#include <QImage>

// The free pass window.
class TfmPrint final : public QDialog {
    Q_OBJECT
public:
    explicit TfmPrint(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmPrint)

    void openFromStartScreen();
    // Counts the opening: closing then leads back to the main window.
    void openFromMainWindow();
    int openingsFromMainWindow() const { return m_openingsFromMainWindow; }
    void setPassPicture(const QImage& picture);

Q_SIGNALS:
    void signUpCheckDone();   // closing: the start screen stops offering the sign-up
    void startScreenWanted();
    void workoutTabWanted();

private:
    int m_openingsFromMainWindow = 0;
};
