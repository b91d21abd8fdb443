#pragma once

#include "BuiltAtFirstShowing.h"
#include "PassOffer.h"

#include <QDialog>

class QLineEdit;

// The gym pass sign-up dialog, shown modally by the start screen: sends the
// typed e-mail address and zip code to the sign-up service and, when the
// reply offers a pass, fetches the pass picture into the program folder.
// Every closing, however it comes about, is counted in regkey1.ini (WEBREG,
// ATT), so the offer stops after four closings.
class TfmRegWeb final : public BuiltAtFirstShowing<QDialog> {
    Q_OBJECT
public:
    explicit TfmRegWeb(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfmRegWeb)

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls() override;
    void imgSubmitClick();
    bool isFilledIn();
    void submit();
    void takeOffer(const SignUpReply& reply);

    QLineEdit* m_edtEmail = nullptr;
    QLineEdit* m_edtZip = nullptr;
    PassOffer::Settings m_settings;
};
