#pragma once

#include <QDialog>

class ClickArea;
class QFrame;

// The first-run welcome, shown modally while settings.ini does not exist.
// "Do Not Show Again" creates that file; "CONTINUE >>" closes the splash.
class TfmSplash final : public QDialog {
    Q_OBJECT
public:
    explicit TfmSplash(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmSplash)

private:
    void buildControls();
    void lblNoShowClick();
    void lblContinueClick();

    QFrame* m_noShowSquare = nullptr;
    ClickArea* m_noShow = nullptr;  // a check box to screen readers
};
