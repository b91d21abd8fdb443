#pragma once

#include "StartingWeights.h"

#include <QList>
#include <QObject>

class ImportPreviewWindow;
class QMenu;
class QWidget;

// The File menu's commands that bring workouts in from an export, this
// program's own or another tracker's, and take one import out again.
class ImportCommands final : public QObject {
    Q_OBJECT
public:
    // Adds the commands and a separator to `menu`, at its end; their windows
    // open over `owner`.
    ImportCommands(QMenu& menu, QWidget& owner);
    Q_DISABLE_COPY_MOVE(ImportCommands)

Q_SIGNALS:
    // Imported sets or starting weights changed: what shows them must read them again.
    void workoutsChanged();

private:
    void importWorkouts();
    void removeImportedWorkouts();
    void importChosen(const QString& path, const ImportPreviewWindow& choices);
    void offerStartingWeights(const QList<StartingWeights::Proposal>& proposals);

    QWidget& m_owner;
};
