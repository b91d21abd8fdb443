#pragma once

#include <QObject>

class QAction;
class QMenu;

// Tools > Language: one checkable item a language, the choice kept in
// options.ini for the next start (the open windows stay as they are).
class LanguageMenu final : public QObject {
    Q_OBJECT
public:
    explicit LanguageMenu(QMenu& menu);
    Q_DISABLE_COPY_MOVE(LanguageMenu)

private:
    void choose(QAction& action, const QString& code);

    QAction* m_ticked = nullptr;
};
