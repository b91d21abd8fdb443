#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

// A progress bar with Cancel over one long pass through a file, shown for as
// long as it lives. The pass runs in the window's own thread (the store's
// connection lives there), so between rows it lets the event loop run a
// moment: the windows keep painting and Cancel or Escape is heard.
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
    QElapsedTimer m_sinceEvents;
    qint64 m_totalBytes;
};
