#pragma once

#include <QFont>
#include <QList>

#include <atomic>
#include <functional>
#include <thread>

// Resolves fonts on a thread of its own: the font system's first use (the
// font configuration and its caches read, the families listed, a face
// matched) is the largest single cost of a window's first showing, and can be
// paid while the user looks at a window that measures no text. Which face a
// font resolves to does not depend on the thread that asked first.
class FontWarmUp final {
public:
    // Starts resolving `fonts`; `done` runs on the resolving thread at the end.
    FontWarmUp(QList<QFont> fonts, std::function<void()> done);
    // Waits for the thread.
    ~FontWarmUp();
    Q_DISABLE_COPY_MOVE(FontWarmUp)

    bool isDone() const { return m_done; }

private:
    std::atomic<bool> m_done = false;
    std::thread m_thread;
};
