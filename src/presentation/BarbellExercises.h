#pragma once

#include <QString>

// Which catalogue exercises are done with a barbell: data/barbell.txt,
// compiled in.
namespace BarbellExercises {

bool isBarbell(const QString& description);

}
