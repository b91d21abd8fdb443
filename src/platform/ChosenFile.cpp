/*
 * Opens a path the user chose only if it is a regular file, and otherwise returns a translated
 * reason. The kind is checked by path before the open and again on the descriptor, since the path
 * may name something else by then. An empty string means no problem was found.
 */
#include "ChosenFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("ChosenFile", "it is a folder, not a regular file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("ChosenFile", "it is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("ChosenFile", "it is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("ChosenFile", "it is a socket, not a regular file");
    return S_ISREG(mode) ? QString() : QCoreApplication::translate("ChosenFile", "it is not a regular file");
}

QString unreadable(const QString& reason)
{
    return QCoreApplication::translate("ChosenFile", "it cannot be read (%1)").arg(reason);
}

}

namespace ChosenFile {

QString kindProblem(const QString& path)
{
    struct stat status {};
    // A failed stat counts as no problem, so a new file's path passes; openForReading then gets
    // the reason from its own open.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return kindOf(status.st_mode);
}

QString openForReading(const QString& path, QFile& file)
{
    if (const QString problem = kindProblem(path); !problem.isEmpty())
        return problem;
    // Without O_NONBLOCK, opening a pipe would wait for a writer; O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return unreadable(qt_error_string(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Read before close, which may overwrite errno.
        const QString reason = qt_error_string(errno);
        ::close(fd);
        return unreadable(reason);
    }
    if (const QString problem = kindOf(status.st_mode); !problem.isEmpty()) {
        ::close(fd);
        return problem;
    }
    // A regular file's reads never wait anyway; the flag is only for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    // On success the file owns the descriptor and closes it; on failure it is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(file.errorString());
    }
    return {};
}

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

}
