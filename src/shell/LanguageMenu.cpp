/*
 * Fills a menu with one tickable item per offered language and stores the picked one for the next
 * start. The tick marks the language that will apply, and m_ticked remembers its item so that a
 * choice that could not be kept can be undone.
 */
#include "LanguageMenu.h"

#include "HandlerGuard.h"
#include "ProgramLanguage.h"
#include "Prompter.h"

#include <QActionGroup>
#include <QMenu>

LanguageMenu::LanguageMenu(QMenu& menu) : QObject(&menu)
{
    // A choice not yet in force is ticked over the language of this run.
    const QString chosen = ProgramLanguage::chosenCode();
    const QString ticked = ProgramLanguage::isOffered(chosen) ? chosen : ProgramLanguage::inForce();
    auto* group = new QActionGroup(this);
    for (const ProgramLanguage::Language& language : ProgramLanguage::offered()) {
        QAction* action = menu.addAction(language.name);
        connect(action, &QAction::triggered, this, [this, action, code = language.code] { choose(*action, code); });
        action->setObjectName(QStringLiteral("Language_") + language.code);
        action->setCheckable(true);
        group->addAction(action);
        if (language.code == ticked) {
            action->setChecked(true);
            m_ticked = action;
        }
    }
}

void LanguageMenu::choose(QAction& action, const QString& code)
{
    const bool kept = guarded([&] {
        ProgramLanguage::choose(code);
        Prompter::current().showMessage(tr("The language changes when BrawnQuest is next started."));
    });
    if (!kept) {
        // Qt has already ticked the clicked item by the time triggered arrives, so a failed choice
        // has to be undone here; with no earlier tick, none is left.
        action.setChecked(false);
        if (m_ticked)
            m_ticked->setChecked(true);
        return;
    }
    m_ticked = &action;
}
