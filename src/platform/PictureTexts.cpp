#include "PictureTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct PictureText {
    const char* picture;
    const char* text;
};

// The pass bar draws the terms under its buttons, which are click areas of their own.
const PictureText texts[] {
    {"PASSBAR",
     QT_TRANSLATE_NOOP("PictureTexts",
                       "Terms and conditions. Valid at participating gyms only. You must be 18 years of age or "
                       "older. Not valid for current members or for guests of the club within the last 90 days. A "
                       "club tour and presentation must be taken. Photo identification, signing of the guest "
                       "register and a guest release are required. Hours may be restricted. Club rules apply. Some "
                       "services carry an extra charge. Limit one guest pass per person per year. Not for sale.")},
    {"HRZONES",
     QT_TRANSLATE_NOOP("PictureTexts",
                       "Training Zones. Each zone is a share of your heart-rate reserve: your maximum heart rate "
                       "minus your resting heart rate. Add that share to your resting rate to get the zone's pulse. "
                       "50-60% Warm Up: easy effort, mostly burns fat. 60-70% Fitness: steady effort, burns fat, "
                       "builds stamina. 70-80% Aerobic: strengthens heart and lungs. 80-90% Anaerobic: hard effort "
                       "for speed and power. 90-100% Red Zone: all-out, short bursts only. Maximum heart rate here "
                       "is 214 - 0.8 x age. Measure your resting rate in the morning, before you get up.")},
    {"TIPS",
     QT_TRANSLATE_NOOP("PictureTexts",
                       "Quick tips. 1. Double-click an exercise, or press Enter on it, to swap it for another "
                       "exercise. 2. Exercise with a personal trainer whenever you can. 3. Rest for one minute "
                       "between sets. 4. Stop your workout if you feel any pain. 5. Mail BrawnQuest to a friend from "
                       "the Email A Friend tab. 6. Print a free 7 day gym pass and bring a friend along.")},
    {"INTERACTIVE",
     QT_TRANSLATE_NOOP("PictureTexts",
                       "Interactive (Internet). Get more out of every workout on the web. Click a link below to open "
                       "it in your browser. Online Exercise Descriptions: how to do every exercise, step by step. "
                       "Health and Fitness Forums: ask questions and share your progress. BrawnQuest stays up to "
                       "date: new tips and exercise guides are added online.")},
    {"MAILFRIEND",
     QT_TRANSLATE_NOOP("PictureTexts",
                       "Email A Friend. Tell your friends about BrawnQuest! Training is more fun with a friend. Your "
                       "mail program opens with a message about BrawnQuest ready to send: just add your friends' "
                       "addresses.")},
};

}

QString pictureText(const QString& pictureName)
{
    const auto found = std::find_if(std::begin(texts), std::end(texts),
                                    [&](const PictureText& entry) { return pictureName == QLatin1String(entry.picture); });
    return found == std::end(texts) ? QString() : QCoreApplication::translate("PictureTexts", found->text);
}
