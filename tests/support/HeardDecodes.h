#pragma once

#include "JpegResource.h"

#include <QMutex>
#include <QStringList>

// The stored picture files decoded while one of these lives ("de/TAB01@2x.jpg"),
// on whichever thread.
class HeardDecodes final {
public:
    HeardDecodes()
    {
        setPictureDecodeListener([this](const QString& file) {
            const QMutexLocker locker(&m_lock);
            m_files.append(file);
        });
    }
    ~HeardDecodes() { setPictureDecodeListener({}); }
    Q_DISABLE_COPY_MOVE(HeardDecodes)

    QStringList files() const
    {
        const QMutexLocker locker(&m_lock);
        return m_files;
    }

private:
    mutable QMutex m_lock;
    QStringList m_files;
};
