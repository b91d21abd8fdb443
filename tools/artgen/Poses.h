#pragma once

#include "Figure.h"

#include <QString>

// The pose named by a manifest row; an unknown name stops the generator.
const Pose& findPose(const QString& id);
