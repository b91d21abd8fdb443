#pragma once

#include "BuiltAtFirstShowing.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class ZoneGrid;

// The heart-rate tab TabSheet10: the picture explaining the zones, the
// resting rate and age in, the zone table out, and the current heart rate
// that the pulse counter measures.
class HeartRatePage final : public BuiltAtFirstShowing<QWidget> {
    Q_OBJECT
public:
    explicit HeartRatePage(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(HeartRatePage)

    ZoneGrid& zones() const { return *m_zones; }  // once shown
    void showCurrentHeartRate(qint64 beatsPerMinute);

Q_SIGNALS:
    void pulseCounterWanted();  // "Calculate" clicked

private:
    void buildControls() override;
    QWidget* createInputs();
    void btnHRClick();

    QLineEdit* m_restingRate = nullptr;
    QLineEdit* m_age = nullptr;
    QLabel* m_currentRate = nullptr;
    ZoneGrid* m_zones = nullptr;
};
