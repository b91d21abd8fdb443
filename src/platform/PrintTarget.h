#pragma once

#include <QDate>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

// Where one print job goes. With a printer on the machine: the default
// printer. Without one: a PDF file in the program folder named after what is
// printed and the day, for example "workout-2026-12-20.pdf"; a later job of
// the same kind on the same day replaces it. Either way the job makes real
// pages, and the status bar says where they went.
//
//     PrintTarget target(QStringLiteral("history"), Clock::current().today());
//     if (target.isPrinter())
//         Prompter::current().setUpPrinter(target.printer());  // only where a set-up is wanted
//     QPainter painter(&target.printer());  ... painter.end();
//     target.announce(this);
class PrintTarget final {
public:
    PrintTarget(const QString& kind, QDate day);
    ~PrintTarget();
    Q_DISABLE_COPY_MOVE(PrintTarget)

    QPrinter& printer() { return *m_printer; }
    bool isPrinter() const { return m_filePath.isEmpty(); }
    // The PDF file's absolute path; empty when the job goes to a printer.
    const QString& filePath() const { return m_filePath; }

    // "Printed on NAME" or "No printer found: saved FILE".
    QString doneText() const;
    // Shows doneText() in the status bar of the main window holding `widget`.
    void announce(const QWidget* widget) const;

    // "workout-2026-12-20.pdf"
    static QString fileName(const QString& kind, QDate day);
    static bool machineHasPrinter();
    // Tests send every job to a file, whatever printers the machine has.
    static void setFilesOnly(bool filesOnly);

private:
    QString m_filePath;
    std::unique_ptr<QPrinter> m_printer;
};
