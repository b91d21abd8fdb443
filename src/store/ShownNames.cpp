/*
 * Turns stored English names into the user's language and lists the names known here. Four tables
 * mark their literals for Qt's translation tools, each under its own context, and the public
 * functions pass that context and the stored name to one shared lookup. The lookup does not
 * consult the tables, which feed the translation files and the four lists. A context must
 * therefore be spelled alike in a table and in its function.
 */
#include "ShownNames.h"

#include <QCoreApplication>

#include <cstddef>

namespace {
// Every name the shipped store holds, in the context its translations are
// looked up in. A name missing here still shows, as stored.
// clang-format off
const char* const exercises[] = {
    QT_TRANSLATE_NOOP("Exercise", "Flat Bench Press"),
    QT_TRANSLATE_NOOP("Exercise", "Incline Bench Press"),
    QT_TRANSLATE_NOOP("Exercise", "Decline Bench Press"),
    QT_TRANSLATE_NOOP("Exercise", "Dumbell Flat Bench Press"),
    QT_TRANSLATE_NOOP("Exercise", "Dumbell Incline Bench Press"),
    QT_TRANSLATE_NOOP("Exercise", "Dumbell Flat Bench Flys"),
    QT_TRANSLATE_NOOP("Exercise", "Tricep Cable Push Down"),
    QT_TRANSLATE_NOOP("Exercise", "Tricep Kickback"),
    QT_TRANSLATE_NOOP("Exercise", "Tricep Behind The Back Curls"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Lat Pull Down"),
    QT_TRANSLATE_NOOP("Exercise", "Behind The Back Lat Pulldown"),
    QT_TRANSLATE_NOOP("Exercise", "Seated Cable Row"),
    QT_TRANSLATE_NOOP("Exercise", "T Bar Rows"),
    QT_TRANSLATE_NOOP("Exercise", "Standing Curl"),
    QT_TRANSLATE_NOOP("Exercise", "Alternate Dumbbell Curl"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Curls"),
    QT_TRANSLATE_NOOP("Exercise", "Forearm Reverse Curls"),
    QT_TRANSLATE_NOOP("Exercise", "Forearm Wrist Flexion"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Squat"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Leg Press"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Leg Extensions"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Leg Curls"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Hip Adduction"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Calf Raises"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Seated Calf Raise"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Crunches"),
    QT_TRANSLATE_NOOP("Exercise", "Leg Raises"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Shoulder Press"),
    QT_TRANSLATE_NOOP("Exercise", "Side Dumbell Raises"),
    QT_TRANSLATE_NOOP("Exercise", "Front Dumbell Raises"),
    QT_TRANSLATE_NOOP("Exercise", "Barbell Upright Rows"),
    QT_TRANSLATE_NOOP("Exercise", "Dumbbell Shoulder Shrugs"),
    QT_TRANSLATE_NOOP("Exercise", "Dumbell Upright Rows"),
    QT_TRANSLATE_NOOP("Exercise", "Reverse Crunches"),
    QT_TRANSLATE_NOOP("Exercise", "Side Dumbell Bends"),
    QT_TRANSLATE_NOOP("Exercise", "Hanging Leg Raise"),
    QT_TRANSLATE_NOOP("Exercise", "Machine Dips"),
    QT_TRANSLATE_NOOP("Exercise", "30 Minute Treadmill"),
    QT_TRANSLATE_NOOP("Exercise", "Eliptical Machine"),
    QT_TRANSLATE_NOOP("Exercise", "25 Minute Treadmill"),
    QT_TRANSLATE_NOOP("Exercise", "Stair Stepper"),
    QT_TRANSLATE_NOOP("Exercise", "Standing Forearm Reverse Curls"),
    QT_TRANSLATE_NOOP("Exercise", "20 Minute Treadmill"),
    QT_TRANSLATE_NOOP("Exercise", "10 Minute Treadmill"),
};

// In all four tables the marker leaves the literal unchanged at run time, and that literal is the
// lookup key. It has to match the stored name letter for letter, odd spellings included: a name
// corrected only here would no longer be the key of the stored one.
const char* const goals[] = {
    QT_TRANSLATE_NOOP("Goal", "Body Building"),
    QT_TRANSLATE_NOOP("Goal", "Weight Loss"),
    QT_TRANSLATE_NOOP("Goal", "Fitness"),
    QT_TRANSLATE_NOOP("Goal", "Custom Workout"),
};

// A comma can belong to a name: "Back, Biceps and Forearms" is one entry, so joined names cannot
// be split at commas again.
const char* const muscleGroups[] = {
    QT_TRANSLATE_NOOP("MuscleGroup", "Chest and Triceps"),
    QT_TRANSLATE_NOOP("MuscleGroup", "Back, Biceps and Forearms"),
    QT_TRANSLATE_NOOP("MuscleGroup", "Legs and Abs"),
    QT_TRANSLATE_NOOP("MuscleGroup", "Shoulders and Abs"),
};

// "Bodybuilding" is one word here but two among the goals, so a level's name cannot be put
// together from a goal's.
const char* const intensities[] = {
    QT_TRANSLATE_NOOP("Intensity", "Easy Bodybuilding"),
    QT_TRANSLATE_NOOP("Intensity", "Normal Bodybuilding"),
    QT_TRANSLATE_NOOP("Intensity", "Advanced Bodybuilding"),
    QT_TRANSLATE_NOOP("Intensity", "Easy Weight Loss"),
    QT_TRANSLATE_NOOP("Intensity", "Normal Weight Loss"),
    QT_TRANSLATE_NOOP("Intensity", "Advanced Weight Loss"),
    QT_TRANSLATE_NOOP("Intensity", "Easy Fitness"),
    QT_TRANSLATE_NOOP("Intensity", "Normal Fitness"),
    QT_TRANSLATE_NOOP("Intensity", "Advanced Fitness"),
    QT_TRANSLATE_NOOP("Intensity", "Custom"),
};
// clang-format on

QString shown(const char* context, const QString& stored)
{
    // Qt's translate returns the source text when it finds no translation, which is how an
    // unlisted name still shows. The temporary UTF-8 bytes live until the call has returned.
    return stored.isEmpty() ? stored : QCoreApplication::translate(context, stored.toUtf8().constData());
}

// Taking the array by reference keeps its length in the type, so a name added to a table reaches
// its list with no count to update; the intensities give 10 entries.
template <std::size_t count>
QStringList listOf(const char* const (&names)[count])
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromUtf8(name);
    return list;
}
}

namespace ShownNames {

QString exercise(const QString& stored)
{
    return shown("Exercise", stored);
}

QString goal(const QString& stored)
{
    return shown("Goal", stored);
}

QString muscleGroup(const QString& stored)
{
    return shown("MuscleGroup", stored);
}

QString intensity(const QString& stored)
{
    return shown("Intensity", stored);
}

// The list keeps the table's order and holds the names untranslated; each needs exercise() before
// it is shown.
QStringList exerciseNames()
{
    return listOf(exercises);
}

QStringList goalNames()
{
    return listOf(goals);
}

QStringList muscleGroupNames()
{
    return listOf(muscleGroups);
}

QStringList intensityNames()
{
    return listOf(intensities);
}

}
