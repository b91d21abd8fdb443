#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QTemporaryFile;

// What became of a job handed to a printer, shown as it is known: "Sent to
// QUEUE (job N)" while the printing system has it, then "Printed on QUEUE",
// or the failure, which offers to save the job's pages as a PDF. The job is
// followed for at most 10 s, asked for every quarter of a second, so the
// window stays usable meanwhile. Of several jobs shown in one place, only the
// latest says it is printed.
class PrintJobWatch final : public QObject {
    Q_OBJECT
public:
    using Show = std::function<void(const QString&)>;

    // The pages of the job, kept for "Save as PDF", and the file the saving offers first.
    struct Pages {
        std::shared_ptr<QTemporaryFile> pdf;
        QString suggestedPath;
    };

    // Shows that `queue` took job `number` and follows it; the watch ends with `context`.
    static void follow(const QString& queue, int number, Pages pages, QObject* context, Show show);
    // Shows that the job could not be printed on `queue` and why, and offers to save its pages.
    static void fail(const QString& queue, const QString& reason, const Pages& pages, const Show& show);
    // "The job could not be printed on QUEUE: REASON."
    static QString failureText(const QString& queue, const QString& reason);

private:
    PrintJobWatch(const QString& queue, int number, Pages pages, QObject* context, Show show);
    void ask();
    bool isLatest() const;

    QString m_queue;
    int m_number;
    Pages m_pages;
    Show m_show;
    QTimer m_timer;
    QDeadlineTimer m_deadline;
};
