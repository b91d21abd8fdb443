#pragma once

#include <QDialog>

class QLineEdit;

// The gym pass sign-up dialog, shown modally by the start screen. Every
// closing, however it comes about, is counted in regkey1.ini (WEBREG, ATT),
// so the offer stops after four closings.
class TfmRegWeb final : public QDialog {
    Q_OBJECT
public:
    explicit TfmRegWeb(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmRegWeb)

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void countClosing();

    QLineEdit* m_edtEmail = nullptr;
    QLineEdit* m_edtZip = nullptr;
};
