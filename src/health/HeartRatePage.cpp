/*
 * Builds a page that fills a table of training zones from a typed resting rate and age, and shows
 * a measured pulse. btnHRClick passes the typed texts through HeartRateZones and hands the rows,
 * then the row to highlight, to the ZoneGrid. The pulse comes from outside: a click sends
 * pulseCounterWanted, and a number comes in through showCurrentHeartRate.
 */
#include "HeartRatePage.h"

#include "HandlerGuard.h"
#include "HeartRateZones.h"
#include "NamedButton.h"
#include "NumberFormat.h"
#include "PictureLabel.h"
#include "ZoneGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Takes free text with no validator; btnHRClick parses it when the button is clicked.
QLineEdit* numberEdit(const QString& objectName, const QString& accessibleName, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    edit->setFixedWidth(60);
    return edit;
}

}

HeartRatePage::HeartRatePage(QWidget* parent) : BuiltAtFirstShowing(parent)
{
    setObjectName(QStringLiteral("TabSheet10"));
}

// A heart rate may come in before the page was ever shown.
void HeartRatePage::buildControls()
{
    auto* picture = new PictureLabel(this, QStringLiteral("HRZONES"));
    picture->setObjectName(QStringLiteral("zonePicture"));
    picture->setAccessibleName(tr("About the training zones"));
    picture->setFixedSize(250, 420);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(createInputs());
    // Made after the inputs above it, so Tab reaches it after them.
    m_zones = new ZoneGrid(this);
    right->addWidget(m_zones, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
}

QWidget* HeartRatePage::createInputs()
{
    auto* area = new QWidget(this);
    m_restingRate = numberEdit(QStringLiteral("edtHR"), tr("ENTER YOUR CURRENT RHR"), QStringLiteral("65"), area);
    m_age = numberEdit(QStringLiteral("edtAge"), tr("AND AGE"), QStringLiteral("30"), area);
    auto* calculateZones = namedButton(QStringLiteral("btnHR"), tr("Calculate My Zones"), area);
    auto* countPulse = namedButton(QStringLiteral("btnPulse"), tr("Calculate"), area);
    connect(calculateZones, &QPushButton::clicked, this, &HeartRatePage::btnHRClick);
    // Connected signal to signal: the page passes the click on and counts nothing itself.
    connect(countPulse, &QPushButton::clicked, this, &HeartRatePage::pulseCounterWanted);

    m_currentRate = new QLabel(area);
    m_currentRate->setObjectName(QStringLiteral("lblTM"));
    m_currentRate->setAlignment(Qt::AlignCenter);
    m_currentRate->setMinimumWidth(80);
    QFont digits = m_currentRate->font();
    digits.setPointSize(24);
    digits.setBold(true);
    m_currentRate->setFont(digits);
    // This runs while the page is being built, and showCurrentHeartRate calls ensureBuilt, so
    // ensureBuilt has to tolerate a call from inside buildControls. m_currentRate must be set
    // before it.
    showCurrentHeartRate(0);

    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(4, 0, 0, 4);
    grid->addWidget(heading(tr("RESTING HEART RATE"), area), 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("ENTER YOUR CURRENT RHR"), area), 1, 0);
    grid->addWidget(m_restingRate, 1, 1);
    grid->addWidget(new QLabel(tr("AND AGE"), area), 2, 0);
    grid->addWidget(m_age, 2, 1);
    grid->addWidget(calculateZones, 3, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(heading(tr("CURRENT HEART RATE"), area), 0, 3, Qt::AlignHCenter);
    grid->addWidget(m_currentRate, 1, 3, 2, 1);
    grid->addWidget(countPulse, 3, 3, Qt::AlignHCenter);
    // The empty column 2 takes the spare width and keeps the two halves apart.
    grid->setColumnStretch(2, 1);
    setTabOrder(m_restingRate, m_age);
    setTabOrder(m_age, calculateZones);
    setTabOrder(calculateZones, countPulse);
    return area;
}

void HeartRatePage::btnHRClick()
{
    guarded([&] {
        // Filled before the age is looked at, so the zones follow the resting rate even when the
        // age is refused. It also has to come before highlightAgeRow, which checks its row against
        // the rows filled, and whose highlight fill would drop.
        m_zones->fill(HeartRateZones::zoneTable(HeartRateZones::restingRate(m_restingRate->text())));
        const int age = NumberFormat::toInteger(m_age->text());
        // 15 itself is accepted, whatever the message says.
        if (age < HeartRateZones::firstAge) {
            Prompter::current().showMessage(tr("Age must be greater than 15 years"));
            return;
        }
        // 33 gives row 4. Ages from 100 to 104 give row 18, the last; 120 gives 22, which is past
        // the table, so no row is highlighted.
        m_zones->highlightAgeRow(HeartRateZones::ageRow(age));
    });
}

void HeartRatePage::showCurrentHeartRate(qint64 beatsPerMinute)
{
    // Without this m_currentRate would still be null if the tab had not been opened yet.
    ensureBuilt();
    const QString rate = QString::number(beatsPerMinute);
    m_currentRate->setText(rate);
    m_currentRate->setAccessibleName(tr("Current heart rate: %1").arg(rate));
}
