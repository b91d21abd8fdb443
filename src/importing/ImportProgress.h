#pragma once

#include "BusyCursor.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <optional>

class QProgressDialog;
class QWidget;

// A progress bar with Cancel over one long pass through a file, shown for as
// long as it lives. The pass runs in the window's own thread (the store's
// connection lives there), so between rows it lets the event loop run a
// moment: the windows keep painting and Cancel or Escape is heard. Until the
// first row the cursor is busy: what comes before it (the backup) moves no bar.
class ImportProgress final {
public:
    ImportProgress(const QString& text, qint64 totalBytes, QWidget* parent);
    ~ImportProgress();
    Q_DISABLE_COPY_MOVE(ImportProgress)

    // The rules' question between rows: false once the user cancelled.
    std::function<bool(qint64 bytesRead)> keepGoing();

private:
    bool step(qint64 bytesRead);

    QProgressDialog* m_dialog;
    std::optional<BusyCursor> m_beforeFirstRow;
    QElapsedTimer m_sinceEvents;
    qint64 m_totalBytes;
};
