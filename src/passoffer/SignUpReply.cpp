/*
 * Cuts the three fields out of a reply by their marker characters and sorts the result into one of
 * three decisions.
 */
#include "SignUpReply.h"

namespace {

QString field(const QString& reply, QChar opening, QChar closing)
{
    const qsizetype open = reply.indexOf(opening);
    const qsizetype start = open < 0 ? 0 : open + 1;
    const qsizetype end = reply.indexOf(closing);
    // A missing closing marker is -1, below every start; in "@|*" the code starts at 2 but ends at
    // 0, so it is empty.
    if (end < start)
        return {};
    return reply.mid(start, end - start);
}

}

SignUpReply SignUpReply::parse(const QString& reply)
{
    return {field(reply, u'*', u'|'), field(reply, u'|', u'@'), field(reply, u'+', u'#')};
}

SignUpDecision decide(const SignUpReply& reply)
{
    if (reply.status == QLatin1String("REGISTERED"))
        return SignUpDecision::AlreadyRegistered;
    if (reply.status == QLatin1String("00000") && reply.code == QLatin1String("00000"))
        return SignUpDecision::NoGym;
    return SignUpDecision::Offer;
}
