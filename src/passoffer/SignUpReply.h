#pragma once

#include <QString>

// The sign-up service's reply: three fields marked by single characters
// somewhere in the text. Each field is the text between the first occurrence
// of its opening marker and the first occurrence of its closing marker in
// the whole reply:
//
//   status  "*" ... "|"   "REGISTERED", "00000" (no gym for the zip) or other
//   code    "|" ... "@"   the user's pass code, "00000" when there is none
//   name    "+" ... "#"   the gym's name, blanks included
//
// A missing opening marker starts the field at the beginning of the reply; a
// missing closing marker, or one before the opening marker, leaves the field
// empty. Since the markers are searched in the whole reply, the fields may
// stand in any order:
//
//   "*OK|A12@+River Park#"             -> "OK", "A12", "River Park"
//   "+River Park#*OK|A12@"             -> "OK", "A12", "River Park"
//   "*REGISTERED|00000@+#"             -> "REGISTERED", "00000", ""
//   "*00000|00000@"                    -> "00000", "00000", "" (no "#")
//   "OK|A12@"                          -> "OK", "A12", "" ("*" missing)
//   "@|*"                              -> "", "", "" (every close first)
//   "<html>Server Error</html>", ""    -> "", "", ""
//
// A pure function over text: it never fails, whatever the reply holds.
struct SignUpReply {
    QString status;
    QString code;
    QString name;

    static SignUpReply parse(const QString& reply);

    bool operator==(const SignUpReply&) const = default;
};

// What the program does with a reply, in this order of precedence.
enum class SignUpDecision {
    AlreadyRegistered,  // status "REGISTERED"
    NoGym,              // status and code both "00000"
    Offer,              // anything else: fetch the pass picture
};

SignUpDecision decide(const SignUpReply& reply);
