#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// Every modal box of the program goes through the current Prompter. The
// production one shows Qt dialogs; tests install a scripted one that records
// each text and answers as told, so no test ever blocks on a dialog.
class Prompter {
public:
    enum class Icon { Error, Information, Question, Warning };

    virtual ~Prompter() = default;

    // A plain box with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // A typed box with an icon and an OK button.
    virtual void showTyped(const QString& text, Icon icon) = 0;
    // The application's standard error box for an error that ended a handler.
    virtual void showError(const QString& text) = 0;
    // The error box for `text` with a second button, `action`, beside OK;
    // true when `action` was pressed.
    virtual bool showErrorOffering(const QString& text, const QString& action) = 0;
    // A question box with the question icon and the buttons Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& initial) = 0;
    // The printer set-up dialog; false when cancelled (the printer keeps its settings).
    virtual bool setUpPrinter(QPrinter& printer) = 0;
    // The print preview of the pages `paint` draws onto the printer it is
    // handed; the user prints from the preview onto `printer`.
    virtual void previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
    // A file chooser for a file to write, starting at `suggestedPath`; replacing
    // an existing file is confirmed there. nullopt when cancelled.
    virtual std::optional<QString> askSaveFile(const QString& caption, const QString& suggestedPath, const QString& filter) = 0;
    // A file chooser for an existing file to read; nullopt when cancelled.
    virtual std::optional<QString> askOpenFile(const QString& caption, const QString& folder, const QString& filter) = 0;

    static Prompter& current();
    static void install(Prompter* prompter);  // not owned; nullptr restores the dialogs
};

class DialogPrompter final : public Prompter {
public:
    void showMessage(const QString& text) override;
    void showTyped(const QString& text, Icon icon) override;
    void showError(const QString& text) override;
    bool showErrorOffering(const QString& text, const QString& action) override;
    bool askYesNo(const QString& text) override;
    std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& initial) override;
    bool setUpPrinter(QPrinter& printer) override;
    void previewPrint(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
    std::optional<QString> askSaveFile(const QString& caption, const QString& suggestedPath, const QString& filter) override;
    std::optional<QString> askOpenFile(const QString& caption, const QString& folder, const QString& filter) override;
};
