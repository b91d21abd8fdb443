#include "ImportProgress.h"

#include "WindowActivation.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>

namespace {

// Often enough for a smooth bar and a prompt Cancel, seldom enough that the
// rows, not the event loop, take the time.
constexpr qint64 eventsEveryMs = 30;
constexpr int barSteps = 1000;

}

ImportProgress::ImportProgress(const QString& text, qint64 totalBytes, QWidget* parent)
    : m_dialog(new QProgressDialog(parent)), m_beforeFirstRow(std::in_place), m_totalBytes(std::max<qint64>(totalBytes, 1))
{
    m_dialog->setObjectName(QStringLiteral("ImportProgress"));
    m_dialog->setWindowTitle(QCoreApplication::translate("ImportProgress", "Import Workouts"));
    m_dialog->setLabelText(text);
    auto* bar = new QProgressBar(m_dialog);
    bar->setObjectName(QStringLiteral("barImport"));
    bar->setAccessibleName(text);
    m_dialog->setBar(bar);
    // The dialog's own button: one set in its place leaves the first one's
    // Escape behind, and two Escapes cancel nothing.
    const QString cancelText = QCoreApplication::translate("ImportProgress", "Cancel");
    m_dialog->setCancelButtonText(cancelText);
    auto* cancel = m_dialog->findChild<QPushButton*>();
    cancel->setObjectName(QStringLiteral("btnCancelImport"));
    cancel->setAccessibleName(cancelText);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumWidth(420);
    m_dialog->setRange(0, barSteps);
    m_dialog->setMinimumDuration(0);
    m_dialog->setValue(0);
    m_dialog->show();
    activateOncePainted(*m_dialog);
    cancel->setFocus();
    QCoreApplication::processEvents();
    m_sinceEvents.start();
}

ImportProgress::~ImportProgress()
{
    delete m_dialog;
}

std::function<bool(qint64)> ImportProgress::keepGoing()
{
    return [this](qint64 bytesRead) { return step(bytesRead); };
}

bool ImportProgress::step(qint64 bytesRead)
{
    m_beforeFirstRow.reset();
    if (m_sinceEvents.elapsed() >= eventsEveryMs) {
        m_dialog->setValue(int(std::clamp<qint64>(bytesRead * barSteps / m_totalBytes, 0, barSteps)));
        QCoreApplication::processEvents();
        m_sinceEvents.restart();
    }
    return !m_dialog->wasCanceled();
}
