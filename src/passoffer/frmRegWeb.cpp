/*
 * Runs the sign-up dialog, from the two typed fields to the action that the service's reply calls
 * for. A submission passes the field check and a reminder, then sends the request and, for an
 * offer, goes on to the picture download, both with the settings read when the dialog was shown.
 * These waits block the dialog's own thread, inside a helper that keeps input away. An answered
 * request normally ends in closing the dialog, and closing adds one to the count in the ini file.
 */
#include "frmRegWeb.h"

#include "BusyCursor.h"
#include "ClickArea.h"
#include "HandlerGuard.h"
#include "IniFile.h"
#include "InputDiscarder.h"
#include "PictureLabel.h"
#include "ProgramFolder.h"
#include "Prompter.h"
#include "WindowPlacement.h"

#include <QLineEdit>

namespace {

QString noGymMessage()
{
    return TfmRegWeb::tr(
        "We do not currently have a gym in your zip code on our network, but you can use the Pan-Club free 7 day pass "
        "\n\rat any gym in your area for a free trial gym membership as most gyms will accept our 7 day passes.");
}

IniFile regkey()
{
    return IniFile(ProgramFolder::file(QStringLiteral("regkey1.ini")));
}

// Paints go on while the program waits on the network; clicks and keys of
// the wait are dropped, also those still queued when it ends.
template <typename Wait>
auto waitWithoutInput(Wait&& wait)
{
    const BusyCursor busy;
    const InputDiscarder discarder;
    // Declared last and so destroyed first: its event run happens while the discarder still
    // stands. Above the discarder, it would deliver the queued clicks to the dialog. The
    // destructor also runs when `wait` throws.
    struct Flush {
        ~Flush() { QCoreApplication::processEvents(); }
    } flush;
    return wait();
}

}

// Sets up the bare window; the field pointers stay null until buildControls has run.
TfmRegWeb::TfmRegWeb(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TfmRegWeb"));
    setWindowTitle(tr("Free Gym Pass"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(299, 200);
}

void TfmRegWeb::buildControls()
{
    // Made first because Qt stacks later siblings on top: created after the fields, a picture of
    // the window's full size would cover them.
    QLabel* picture = addPictureLabel(this, QStringLiteral("Image1"), QStringLiteral("REGWEB"), rect());
    picture->setAccessibleName(tr("Free 7 day gym pass"));
    picture->setAccessibleDescription(tr("Register now and we will find a participating gym near you."));
    m_edtEmail = new QLineEdit(this);
    m_edtEmail->setObjectName(QStringLiteral("edtEmail"));
    m_edtEmail->setAccessibleName(tr("E-mail address"));
    m_edtEmail->setGeometry(16, 92, 161, 22);
    m_edtZip = new QLineEdit(this);
    m_edtZip->setObjectName(QStringLiteral("edtZip"));
    m_edtZip->setAccessibleName(tr("Zip"));
    m_edtZip->setGeometry(190, 92, 73, 22);
    auto* submit = new ClickArea(tr("Submit"), QRect(100, 148, 100, 30), this);
    submit->setObjectName(QStringLiteral("imgSubmit"));
    connect(submit, &ClickArea::clicked, this, &TfmRegWeb::imgSubmitClick);
    // Submit is the window's default: Return in either field submits.
    for (QLineEdit* field : {m_edtEmail, m_edtZip})
        connect(field, &QLineEdit::returnPressed, submit, &ClickArea::click);
    setTabOrder(m_edtEmail, m_edtZip);
    setTabOrder(m_edtZip, submit);
}

void TfmRegWeb::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOverOwner(*this);
    // Read at showing rather than in the constructor, so a changed file counts from the next
    // showing on.
    m_settings = PassOffer::readSettings(regkey());
}

void TfmRegWeb::imgSubmitClick()
{
    if (!isFilledIn())
        return;
    // A reminder without a test: whatever the user answers, the submission goes on.
    Prompter::current().showTyped(tr("Please make sure you are connected to the Internet!"), Prompter::Icon::Question);
    // Paints at once, since the request that follows keeps the event loop from getting to it in
    // the usual way.
    repaint();
    guarded([this] { submit(); });
}

// Stops at the first empty field, so one message appears at a time. Text is not trimmed or checked
// for form: a single blank counts as filled in.
bool TfmRegWeb::isFilledIn()
{
    if (m_edtEmail->text().isEmpty()) {
        Prompter::current().showTyped(tr("Please enter an email address!"), Prompter::Icon::Error);
        return false;
    }
    if (m_edtZip->text().isEmpty()) {
        Prompter::current().showTyped(tr("Please enter a zip code!"), Prompter::Icon::Error);
        return false;
    }
    return true;
}

// A failed request ends here with its message: nothing is written and the
// dialog stays open for another try.
void TfmRegWeb::submit()
{
    const SignUpReply reply = waitWithoutInput(
        [this] { return PassOffer::requestSignUp(m_settings, m_edtEmail->text(), m_edtZip->text()); });
    switch (decide(reply)) {
    case SignUpDecision::AlreadyRegistered:
        Prompter::current().showMessage(tr("Already registered"));
        break;
    case SignUpDecision::NoGym:
        Prompter::current().showMessage(noGymMessage());

        break;
    case SignUpDecision::Offer:
        takeOffer(reply);
        break;
    }
    // Reached after all three decisions, but not when an error is thrown above. close() leads
    // through reject() to done(), where the closing is counted.
    close();
}

void TfmRegWeb::takeOffer(const SignUpReply& reply)
{
    // The failure text is shown after the wait has ended; inside it, the clicks meant for the
    // message would be dropped. An ini file that cannot be written throws instead, which skips the
    // close() in submit.
    const QString failure = waitWithoutInput([&] {
        return PassOffer::takeOffer(regkey(), m_settings, reply, ProgramFolder::file(PassOffer::passPictureFile));
    });
    if (!failure.isEmpty())
        Prompter::current().showMessage(failure);
}

void TfmRegWeb::done(int result)
{
    // The dialog is closed before the count is written, so a file error cannot keep it open.
    QDialog::done(result);
    guarded([] { PassOffer::countClosing(regkey()); });
}
