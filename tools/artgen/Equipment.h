#pragma once

#include "Figure.h"

#include <QStringList>

// Gym equipment placed from a posed figure's joints. Each piece draws on the
// layers it occupies: behind the figure, between its far limbs and trunk, or
// in front of it.
enum class Layer { Back, Middle, Front };

// Stops the generator on a token no piece answers to.
void checkEquipment(const QStringList& tokens);

void drawEquipment(QPainter& painter, const Skeleton& body, const QStringList& tokens, Layer layer);
