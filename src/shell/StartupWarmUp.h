#pragma once

#include <QObject>

#include <cstddef>
#include <memory>

class AppWindows;
class FontWarmUp;

// Work for the main window done while the start screen waits for its click:
// once the start screen has painted, the fonts are resolved on a thread, and
// once they are in, the main window is made ready one short step per turn of
// the event loop, so a click waits for one step at most. Nothing a window
// shows depends on it.
class StartupWarmUp final : public QObject {
    Q_OBJECT
public:
    explicit StartupWarmUp(AppWindows& windows);
    ~StartupWarmUp() override;
    Q_DISABLE_COPY_MOVE(StartupWarmUp)

    // True once every step has run.
    bool isDone() const { return m_isDone; }

Q_SIGNALS:
    void done();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startStepsWhenReady();
    // Makes the next part of the main window ready for its first showing;
    // false once nothing is left to do.
    bool prepareNextPart();
    void runNextStep();

    AppWindows& m_windows;
    bool m_startScreenPainted = false;
    bool m_stepsStarted = false;
    bool m_isDone = false;
    std::size_t m_stepsAfterTheControls = 0;  // run so far
    std::unique_ptr<FontWarmUp> m_fonts;
};
