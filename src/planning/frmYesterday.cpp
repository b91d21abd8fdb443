/*
 * Asks whether the day under review was completed and records the answer. openReview looks for
 * such a day and either shows the question or emits mainWindowWanted straight away. The two click
 * areas and their shortcut keys lead to answer, which takes the recording function to apply as its
 * argument. m_reviewedDay links these steps: it is set by the search, read when an answer is
 * recorded, and cleared once the window is done with it.
 */
#include "frmYesterday.h"

#include "ClickArea.h"
#include "Clock.h"
#include "HandlerGuard.h"
#include "PictureLabel.h"
#include "Progression.h"
#include "WindowPlacement.h"
#include "data1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QShortcut>

namespace {

QString explanation()
{
    return TForm2::tr("This program is designed to add or subtract weight at the perfect time for maximum \n"
                      "results.In order to do this properly, you must provide accurate information about your \n"
                      "past workouts.If you did not complete yesterday's workout 100%, then please select \n"
                      "NO, if your workout was completed 100% please select YES.");
}

QLabel* makeBackground(QWidget* window)
{
    QLabel* picture = addPictureLabel(window, QStringLiteral("Image1"), QStringLiteral("YESTERDAY"), QRect(0, 0, 400, 300));
    // The question is part of the picture, so a screen reader gets it from this name.
    picture->setAccessibleName(TForm2::tr("Did you complete yesterday's workout?"));

    return picture;
}

QLabel* makeExplanation(QWidget* window)
{
    auto* text = new QLabel(explanation(), window);
    text->setObjectName(QStringLiteral("Memo1"));
    text->setGeometry(0, 300, 400, 73);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);  // a translation breaks its lines where they are full
    // A label leaves its background unpainted by default, and the palette's Window colour would
    // not show without this.
    text->setAutoFillBackground(true);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Window, QColor(252, 124, 31));
    palette.setColor(QPalette::WindowText, Qt::black);
    text->setPalette(palette);
    QFont font(QStringLiteral("Arial Narrow"), 8);
    font.setStretch(QFont::Condensed);
    text->setFont(font);
    return text;
}

// The answer's key is the initial of the answer in the language in force
// (`translatedKey`); the English letter answers too, in every language.
ClickArea* addAnswer(QWidget* window, const QString& name, const QRect& geometry, Qt::Key englishKey,
                     const QString& translatedKey)
{
    auto* area = new ClickArea(name, geometry, window);
    const QKeySequence english(englishKey);
    const QKeySequence translated(translatedKey);
    // A translation that is empty or holds several keys falls back to the English letter.
    const QKeySequence keys = translated.count() == 1 ? translated : english;
    const QString keyText = QCoreApplication::translate("TForm2", "Key: %1").arg(keys.toString(QKeySequence::NativeText));
    area->setAccessibleDescription(keyText);
    area->setToolTip(name + QLatin1Char('\n') + keyText);
    // With "J" as the translated key, J and Y both answer yes; with "Y" one shortcut is made,
    // because Qt reports two equal ones in a window as ambiguous and does not emit activated.
    for (const QKeySequence& key : keys == english ? QList{english} : QList{keys, english})
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, area, &ClickArea::click);
    return area;
}

}

TForm2::TForm2(QWidget* parent) : BufferGivenBackWhenHidden(parent)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(tr("YESTERDAY'S WORKOUT"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The picture's 300 pixels of height plus the explanation's 73.
    setFixedSize(400, 373);
    buildControls();

}

void TForm2::buildControls()
{
    // Made first because later siblings are stacked above earlier ones: the answer areas must lie
    // over the picture to receive its clicks.
    makeBackground(this);
    makeExplanation(this);
    // No default answer: Return alone records nothing, each answer has a key of its own.
    auto* yes = addAnswer(this, tr("Yes, yesterday's workout was completed"), QRect(73, 86, 106, 48), Qt::Key_Y,
                          tr("Y", "the key that answers yes"));
    yes->setObjectName(QStringLiteral("YesArea"));
    auto* no = addAnswer(this, tr("No, yesterday's workout was not completed"), QRect(221, 83, 108, 52), Qt::Key_N,
                         tr("N", "the key that answers no"));
    no->setObjectName(QStringLiteral("NoArea"));
    connect(yes, &ClickArea::clicked, this, &TForm2::YesClick);
    connect(no, &ClickArea::clicked, this, &TForm2::NoClick);
}

void TForm2::openReview()
{
    // Cleared before the search, so that a search that fails cannot leave an earlier day to be
    // shown and answered.
    m_reviewedDay.reset();
    guarded([&] { m_reviewedDay = Review::findDayToReview(Tdm1::current(), Clock::current().today()); });
    // Nothing to answer (a failed search neither): the main window comes without the question.
    if (m_reviewedDay)
        bringUpCentred(*this);
    else
        Q_EMIT mainWindowWanted();
}

void TForm2::YesClick()
{
    answer(&Review::answerDone);
}

void TForm2::NoClick()
{
    answer(&Review::answerNotDone);
}

// On an error the store is as it was and the window stays open for another try.
void TForm2::answer(void (*record)(Tdm1&, const Review::ReviewedDay&, QDate, RaiseRule))
{
    // With no day held, the step records nothing but still counts as a success, so the window
    // closes.
    const bool recorded = guarded([&] {
        if (m_reviewedDay)
            record(Tdm1::current(), *m_reviewedDay, Clock::current().today(), Progression::ruleInForce());
    });
    if (!recorded)
        return;
    // Cleared only after a successful recording; another try after an error still needs the day.
    m_reviewedDay.reset();
    closeAndShowMainWindow();
}

void TForm2::reject()
{
    m_reviewedDay.reset();
    // Hides the dialog, so the main window is asked for after this one has gone.
    QDialog::reject();
    Q_EMIT mainWindowWanted();
}

void TForm2::closeAndShowMainWindow()
{
    // Calls hide and not reject, which would emit mainWindowWanted a second time.
    hide();
    Q_EMIT mainWindowWanted();
}
