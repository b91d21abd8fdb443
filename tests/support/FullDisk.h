#pragma once

#include <csignal>

#include <sys/resource.h>

// A full disk for this process while the object lives: a file may grow to
// `room` bytes and no further, and the write that would take it past them
// fails (EFBIG, as a full disk fails with ENOSPC) instead of ending the
// process with SIGXFSZ. The store's own file is larger than that, so only
// actions that write no store page may run meanwhile.
class FullDisk final {
public:
    explicit FullDisk(rlim_t room = 8)
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{room, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    void (*m_handler)(int) = nullptr;
};
