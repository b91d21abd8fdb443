#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class Tdm1;

// A fixed run of the store work of every user action that writes, over a
// program folder: days planned, reviewed both ways, redrawn, their goal
// changed, exercises stored and substituted, the intensity level changed,
// notes written and edited, meal diary days, body weights and custom days saved, the
// sign-up dialog's closings counted and the pass picture downloaded (from the
// reference sign-up service that regkey1.ini's [URLS] points at), the exports,
// a backup, the raise option switched and a restore. Each step
// is one user action, so after a crash at any moment the folder must hold the state
// after some whole number of steps. The same steps run the same way in any
// process: nothing depends on the clock or on chance.
namespace CrashSteps {

struct Step {
    QString name;
    std::function<void(Tdm1& store, const QString& folder)> run;
};

QList<Step> steps();

// Exercises past ten reviews and at ten within the rest, so the raise
// switch has marks to make and take back. Run once on the store the steps
// start from.
void prepareTemplate(Tdm1& store);

// The day the program starts again after a crash: the steps' last day, so
// the start-up's own mending (Progression::alignMarks) sees the dates the
// steps wrote.
QDate restartDay();

// What a crash may not damage: a digest of each table the actions write, of
// each file beside the store and of the tables of the backup, named by
// partNames().
QList<QByteArray> stateParts(const Tdm1& store, const QString& folder);
QStringList partNames();

}
