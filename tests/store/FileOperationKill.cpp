/*
 * Puts counting versions of the C library's file functions in front of the real ones. Each takes
 * its arguments, counts the call and passes it on to the function found by dlsym. When the armed
 * number is reached the process dies before the call is passed on, so that operation never takes
 * place. The counters are ordinary process memory: arming a forked child leaves its parent
 * unarmed.
 */
#include "FileOperationKill.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdarg>

namespace {

int killAt = 0;
int counted = 0;

void countOperation()
{
    // While killAt is 0 the count does not move. After arm(3), operations 1 and 2 go through and
    // the third raises the signal.
    if (killAt > 0 && ++counted == killAt)
        ::raise(SIGKILL);
}

// The C library's own function behind the one defined here.
template <typename Function>
Function* next(const char* name)
{
    // RTLD_NEXT searches the libraries after this one; a plain lookup could find the wrapper
    // itself and recurse without end.
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

mode_t modeArgument(int flags, va_list arguments)
{
    // Callers pass a mode only when a file may be created, and reading an argument that was not
    // passed is undefined. O_TMPFILE shares a bit with O_DIRECTORY, so all its bits must match.
    const bool hasMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return hasMode ? mode_t(va_arg(arguments, unsigned)) : 0;
}

}

void FileOperationKill::arm(int operation)
{
    counted = 0;
    killAt = operation;
}

extern "C" {

// Both open64 and open are defined, since a library may have been built to call either name.
int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    countOperation();
    return next<int(const char*, int, ...)>("open64")(path, flags, mode);
}

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    countOperation();
    return next<int(const char*, int, ...)>("open")(path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t size)
{
    countOperation();
    return next<ssize_t(int, const void*, size_t)>("write")(fd, bytes, size);
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t offset)
{
    countOperation();
    return next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64")(fd, bytes, size, offset);
}

int ftruncate64(int fd, off64_t size)
{
    countOperation();
    return next<int(int, off64_t)>("ftruncate64")(fd, size);
}

int rename(const char* from, const char* to)
{
    countOperation();
    return next<int(const char*, const char*)>("rename")(from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    countOperation();
    return next<int(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to, flags);
}

int link(const char* from, const char* to)
{
    countOperation();
    return next<int(const char*, const char*)>("link")(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    countOperation();
    return next<int(int, const char*, int, const char*, int)>("linkat")(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path)
{
    countOperation();
    return next<int(const char*)>("unlink")(path);
}

int fsync(int fd)
{
    countOperation();
    return next<int(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    countOperation();
    return next<int(int)>("fdatasync")(fd);
}

}
