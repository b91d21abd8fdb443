#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

// Small pictures: tab labels, level banners, button icons, the supplement
// advertisements and the application icon. Each takes its size in the
// program's pixels, the scale it is drawn at and its manifest arguments.
QImage drawTabLabel(const QSize& size, qreal scale, const QStringList& arguments);   // icon | text
QImage drawLevelBanner(const QSize& size, qreal scale, const QStringList& arguments); // highlighted word
QImage drawButtonIcon(const QSize& size, qreal scale, const QStringList& arguments);  // icon name
QImage drawPromotion(const QSize& size, qreal scale, const QStringList& arguments);   // brand | product | offer | colour
QImage drawAppIcon(const QSize& size, qreal scale, const QStringList& arguments);
