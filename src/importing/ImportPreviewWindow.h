#pragma once

#include "ExerciseMatcher.h"
#include "ImportPreview.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <optional>
#include <utility>

class QComboBox;
class QTableWidget;

// What a file would bring, before anything is written: its format, days,
// sessions, sets, unit (asked for where the file does not say), the rows it
// skips, and how each exercise name maps onto the catalogue; below, the
// mapping step for the names that map onto none. Import accepts, Cancel or
// Escape leaves everything as it was.
class ImportPreviewWindow final : public QDialog {
    Q_OBJECT
public:
    ImportPreviewWindow(const QString& path, const ImportPreview& preview, const ExerciseMatcher& matcher, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ImportPreviewWindow)

    // The unit to read the file's weights in where it gives none.
    WeightUnit unit() const;
    // Every name of the file that maps onto a catalogue exercise.
    QHash<QString, QString> mapping() const;
    // The names the mapping step decided on, each with its exercise or none.
    QList<std::pair<QString, std::optional<QString>>> decided() const;

private:
    struct Unmapped {
        QString sourceName;
        int row = 0;  // in the exercise list
        QComboBox* choice = nullptr;
    };

    QWidget* makeSummary(const QString& path, const ImportPreview& preview);
    QWidget* makeExerciseList(const ImportPreview& preview, const ExerciseMatcher& matcher);
    QWidget* makeMappingStep(const QStringList& catalogue);
    void showChoice(const Unmapped& name);

    QComboBox* m_unit = nullptr;  // only where the file does not say
    std::optional<WeightUnit> m_fileUnit;
    QTableWidget* m_exercises = nullptr;
    QHash<QString, QString> m_matched;
    QList<Unmapped> m_unmapped;
};
