#pragma once

#include <QtGlobal>

// The words of the pictures that screen readers read out: tools/artgen draws
// them and platform/PictureTexts joins them into the pictures' descriptions,
// so both say the same in every language. They are translated with the
// pictures (translations/pictures_*.ts, context PictureTexts), so this header
// is not among bq_platform's sources, which the program's own translations
// are read from.
namespace pictureWords {

struct Titled {
    const char* title;
    const char* note;
};

struct Zone {
    const char* share;
    const char* name;
    const char* effect;
};

inline constexpr const char* tipsTitle = QT_TRANSLATE_NOOP("PictureTexts", "Quick tips");
inline constexpr const char* tips[] {
    QT_TRANSLATE_NOOP("PictureTexts", "Double-click an exercise, or press Enter on it, to swap it for another exercise."),
    QT_TRANSLATE_NOOP("PictureTexts", "Exercise with a personal trainer whenever you can."),
    QT_TRANSLATE_NOOP("PictureTexts", "Rest for one minute between sets."),
    QT_TRANSLATE_NOOP("PictureTexts", "Stop your workout if you feel any pain."),
    QT_TRANSLATE_NOOP("PictureTexts", "Mail BrawnQuest to a friend from the Email A Friend tab."),
    QT_TRANSLATE_NOOP("PictureTexts", "Print a free 7 day gym pass and bring a friend along."),
};

inline constexpr const char* zonesTitle = QT_TRANSLATE_NOOP("PictureTexts", "Training Zones");
inline constexpr const char* zonesIntro =
    QT_TRANSLATE_NOOP("PictureTexts", "Each zone is a share of your heart-rate reserve: your maximum heart rate minus "
                                      "your resting heart rate. Add that share to your resting rate to get the zone's "
                                      "pulse.");
// The same five zones, named alike, as the zone table beside the picture.
inline constexpr Zone zones[] {
    {"50-60%", QT_TRANSLATE_NOOP("PictureTexts", "Warm Up"), QT_TRANSLATE_NOOP("PictureTexts", "easy effort, mostly burns fat")},
    {"60-70%", QT_TRANSLATE_NOOP("PictureTexts", "Fitness"),
     QT_TRANSLATE_NOOP("PictureTexts", "steady effort, burns fat, builds stamina")},
    {"70-80%", QT_TRANSLATE_NOOP("PictureTexts", "Aerobic"), QT_TRANSLATE_NOOP("PictureTexts", "strengthens heart and lungs")},
    {"80-90%", QT_TRANSLATE_NOOP("PictureTexts", "Anaerobic"),
     QT_TRANSLATE_NOOP("PictureTexts", "hard effort for speed and power")},
    {"90-100%", QT_TRANSLATE_NOOP("PictureTexts", "Red Zone"), QT_TRANSLATE_NOOP("PictureTexts", "all-out, short bursts only")},
};
inline constexpr const char* zonesNote =
    QT_TRANSLATE_NOOP("PictureTexts", "Maximum heart rate here is 214 - 0.8 x age. Measure your resting rate in the "
                                      "morning, before you get up.");

// The pass's conditions, on the pass window and on the printed pass alike.
inline constexpr const char* passTermsTitle = QT_TRANSLATE_NOOP("PictureTexts", "Terms and conditions");
inline constexpr const char* passTerms = QT_TRANSLATE_NOOP(
    "PictureTexts",
    "Valid at participating gyms only. You must be 18 years of age or older. Not valid for current members or for "
    "guests of the club within the last 90 days. A club tour and presentation must be taken. Photo identification, "
    "signing of the guest register and a guest release are required. Hours may be restricted. Club rules apply. Some "
    "services carry an extra charge. Limit one guest pass per person per year. Not for sale.");

inline constexpr const char* webTitle = QT_TRANSLATE_NOOP("PictureTexts", "Interactive (Internet)");
inline constexpr const char* webIntro = QT_TRANSLATE_NOOP(
    "PictureTexts", "Get more out of every workout on the web. Click a link below to open it in your browser.");
// In the order of the Interactive tab's click areas.
inline constexpr Titled webLinks[] {
    {QT_TRANSLATE_NOOP("PictureTexts", "Online Exercise Descriptions"),
     QT_TRANSLATE_NOOP("PictureTexts", "How to do every exercise, step by step.")},
    {QT_TRANSLATE_NOOP("PictureTexts", "Health and Fitness Forums"),
     QT_TRANSLATE_NOOP("PictureTexts", "Ask questions and share your progress.")},
};
inline constexpr const char* webNote = QT_TRANSLATE_NOOP(
    "PictureTexts", "BrawnQuest stays up to date: new tips and exercise guides are added online.");

inline constexpr const char* mailTitle = QT_TRANSLATE_NOOP("PictureTexts", "Email A Friend");
inline constexpr const char* mailHeadline = QT_TRANSLATE_NOOP("PictureTexts", "Tell your friends about BrawnQuest!");
inline constexpr const char* mailBody = QT_TRANSLATE_NOOP(
    "PictureTexts", "Training is more fun with a friend. Your mail program opens with a message about BrawnQuest "
                    "ready to send: just add your friends' addresses.");

}
