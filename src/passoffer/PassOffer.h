#pragma once

#include "SignUpReply.h"

#include <QString>
#include <QUrl>

#include <chrono>

class IniFile;

// The gym pass offer without its window: the sign-up request and the pass
// picture download, and the offer's state in regkey1.ini:
//
//   [URLS]
//   reg=http://signup.example/register?     the request is reg + "email=" + ... + "&zip=" + ...
//   ir=http://passes.example/gyms/          the picture is ir + name + "_" + code + ".gif"
//   [WEBREG]
//   STATE=1     a pass picture download has been attempted
//   ATT=2       the sign-up dialog has been closed twice
//   TIMEOUT=30  seconds the request and the download may take each
//
// Network and file failures throw AppError with the layer's own text.
namespace PassOffer {

inline const QString passPictureFile = QStringLiteral("kelvaprime_impost.gif");

struct Settings {
    QString reg;
    QString ir;
    std::chrono::seconds timeout {30};
};

// Missing values are empty addresses and 30 seconds; so is a time-out below 1.
Settings readSettings(const IniFile& regkey);

// reg + "email=" + email + "&zip=" + zip, the typed values in UTF-8 and
// percent-encoded (blank %20, "+" %2B, "&" %26, "é" %C3%A9).
QUrl requestAddress(const QString& reg, const QString& email, const QString& zip);
// ir + the gym's name without blanks + "_" + code + ".gif", the server's
// parts percent-encoded: "River Park", "A12" -> ir + "RiverPark_A12.gif".
QUrl pictureAddress(const QString& ir, const SignUpReply& reply);

// Sends the sign-up request (Accept "text/html, */*", the product's user
// agent, no body) and reads the reply's fields. A reply over 64 KiB,
// headers included, is broken off as it passes that size.
SignUpReply requestSignUp(const Settings& settings, const QString& email, const QString& zip);

// Fetches the pass picture into `picturePath`. Only a whole GIF picture of
// at most 5 MiB and 1600 x 1200 pixels replaces an earlier one, and only
// once it is whole on the disk; otherwise the earlier file stays as it was.
void downloadPassPicture(const Settings& settings, const SignUpReply& reply, const QString& picturePath);

// An offer taken: the download is attempted, then STATE is set whether it
// worked or not. Returns the download's error text, empty when it worked.
// Throws when regkey1.ini cannot be written, with the download's failure
// first when there was one.
QString takeOffer(const IniFile& regkey, const Settings& settings, const SignUpReply& reply, const QString& picturePath);

// One more closing of the sign-up dialog; creates the file on the first.
void countClosing(const IniFile& regkey);

}
