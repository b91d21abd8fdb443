#pragma once

#include <QObject>

class QMenu;

// The "File" menu's commands on the store as a whole: a backup while the
// program runs, the restore of a backup, and the CSV exports. Each asks
// for its file, does its work and says where the result went.
class StoreFileMenu final : public QObject {
    Q_OBJECT
public:
    // Adds the commands and a separator to `menu`, at its end.
    explicit StoreFileMenu(QMenu& menu);
    Q_DISABLE_COPY_MOVE(StoreFileMenu)

Q_SIGNALS:
    // The store now holds a restored file: the windows must start over on it.
    void storeRestored();

private:
    void backUpStore();
    void restoreStore();
    void exportWorkouts();
    void exportFoodDiary();
    void exportBodyWeight();

    template <typename Write>
    void exportTo(const QString& caption, const QString& baseName, Write write);
};
