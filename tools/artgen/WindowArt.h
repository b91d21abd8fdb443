#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStringList>

// Window backgrounds. The manifest names the drawer; the click regions the
// windows lay over a picture are drawn here as buttons at those exact places.
QImage drawWindowPicture(const QSize& size, qreal scale, const QStringList& arguments);

// The drawers, grouped by the part of the program their windows belong to.
void drawStartScreen(QPainter& painter, const QSize& size);
void drawWelcome(QPainter& painter, const QSize& size);

void drawGoalChoice(QPainter& painter, const QSize& size);
void drawReview(QPainter& painter, const QSize& size);
void drawQuickTips(QPainter& painter, const QSize& size);

void drawWebLinks(QPainter& painter, const QSize& size);
void drawTellAFriend(QPainter& painter, const QSize& size);
void drawPrinting(QPainter& painter, const QSize& size);
void drawPrinted(QPainter& painter, const QSize& size);
void drawNotesBanner(QPainter& painter, const QSize& size);

void drawPassButtons(QPainter& painter, const QSize& size);
void drawPassTerms(QPainter& painter, const QSize& size);
void drawPassSignup(QPainter& painter, const QSize& size);

void drawHeartZones(QPainter& painter, const QSize& size);
void drawPulseCounter(QPainter& painter, const QSize& size);

// A still life of a bench with a racked barbell and a dumbbell rack.
void drawGymEquipment(QPainter& painter, const QRectF& box);
