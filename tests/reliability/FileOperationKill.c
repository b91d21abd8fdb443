/* Counts a process's file operations and kills it with SIGKILL just before
 * a chosen one, so a test can crash an action before each of its file
 * operations in turn. Preloaded into a child (LD_PRELOAD) or linked into a
 * test, it stands in front of the C library for the program's code, Qt and
 * SQLite alike (FileOperationKill.h has its calls).
 *
 * Counted once armed, each with its letter:
 *   O  open, openat, creat (and their 64-bit and fortified entries)
 *   W  write, pwrite, writev, pwritev, copy_file_range, sendfile, ftruncate
 *   R  rename, renameat, renameat2, link, linkat (a name put on a file)
 *   U  unlink, unlinkat, remove
 *   S  fsync, fdatasync */
#define _GNU_SOURCE
#include "FileOperationKill.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/sendfile.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

enum { kindsKept = 1 << 16 };

static atomic_bool counting;
static atomic_long operations;
static long killAt;
static char kinds[kindsKept + 1];

void bq_kill_before_file_operation(long operation)
{
    killAt = operation;
    atomic_store(&operations, 0);
    atomic_store(&counting, 1);
}

void bq_count_file_operations(void)
{
    const char* limit = getenv("BQ_KILL_AT_FILE_OPERATION");
    bq_kill_before_file_operation(limit ? atol(limit) : 0);
}

const char* bq_file_operations_counted(void)
{
    atomic_store(&counting, 0);
    const long count = atomic_load(&operations);
    kinds[count < kindsKept ? count : kindsKept] = '\0';
    return kinds;
}

static void before(char kind)
{
    if (!atomic_load(&counting))
        return;
    const long index = atomic_fetch_add(&operations, 1);
    if (index < kindsKept)
        kinds[index] = kind;
    if (index + 1 == killAt)
        raise(SIGKILL);
}

#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

/* The mode argument is there only when the flags create a file. */
static mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

/* `flags` is the last named parameter of each. */
#define OPEN(name, parameters, arguments)                      \
    int name parameters                                        \
    {                                                          \
        va_list more;                                          \
        va_start(more, flags);                                 \
        const mode_t mode = modeOf(flags, more);               \
        va_end(more);                                          \
        before('O');                                           \
        return REAL(name) arguments;                           \
    }
OPEN(open, (const char* path, int flags, ...), (path, flags, mode))
OPEN(open64, (const char* path, int flags, ...), (path, flags, mode))
OPEN(openat, (int folder, const char* path, int flags, ...), (folder, path, flags, mode))
OPEN(openat64, (int folder, const char* path, int flags, ...), (folder, path, flags, mode))

/* What fortified callers reach instead of open and openat. */
int __open_2(const char* path, int flags);
int __open64_2(const char* path, int flags);
int __openat_2(int folder, const char* path, int flags);
int __openat64_2(int folder, const char* path, int flags);
#define FORTIFIED_OPEN(name, parameters, arguments) \
    int name parameters                             \
    {                                               \
        before('O');                                \
        return REAL(name) arguments;                \
    }
FORTIFIED_OPEN(__open_2, (const char* path, int flags), (path, flags))
FORTIFIED_OPEN(__open64_2, (const char* path, int flags), (path, flags))
FORTIFIED_OPEN(__openat_2, (int folder, const char* path, int flags), (folder, path, flags))
FORTIFIED_OPEN(__openat64_2, (int folder, const char* path, int flags), (folder, path, flags))

#define COUNTED(kind, type, name, parameters, arguments) \
    type name parameters                                 \
    {                                                    \
        before(kind);                                    \
        return REAL(name) arguments;                     \
    }
COUNTED('O', int, creat, (const char* path, mode_t mode), (path, mode))
COUNTED('O', int, creat64, (const char* path, mode_t mode), (path, mode))
COUNTED('W', ssize_t, write, (int fd, const void* bytes, size_t size), (fd, bytes, size))
COUNTED('W', ssize_t, pwrite, (int fd, const void* bytes, size_t size, off_t at), (fd, bytes, size, at))
COUNTED('W', ssize_t, pwrite64, (int fd, const void* bytes, size_t size, off64_t at), (fd, bytes, size, at))
COUNTED('W', ssize_t, writev, (int fd, const struct iovec* parts, int count), (fd, parts, count))
COUNTED('W', ssize_t, pwritev, (int fd, const struct iovec* parts, int count, off_t at), (fd, parts, count, at))
COUNTED('W', ssize_t, pwritev64, (int fd, const struct iovec* parts, int count, off64_t at), (fd, parts, count, at))
COUNTED('W', ssize_t, copy_file_range, (int from, off64_t* fromAt, int to, off64_t* toAt, size_t size, unsigned int flags),
        (from, fromAt, to, toAt, size, flags))
COUNTED('W', ssize_t, sendfile, (int to, int from, off_t* at, size_t size), (to, from, at, size))
COUNTED('W', ssize_t, sendfile64, (int to, int from, off64_t* at, size_t size), (to, from, at, size))
COUNTED('W', int, ftruncate, (int fd, off_t size), (fd, size))
COUNTED('W', int, ftruncate64, (int fd, off64_t size), (fd, size))
COUNTED('R', int, rename, (const char* from, const char* to), (from, to))
COUNTED('R', int, renameat, (int fromFolder, const char* from, int toFolder, const char* to), (fromFolder, from, toFolder, to))
COUNTED('R', int, renameat2, (int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags),
        (fromFolder, from, toFolder, to, flags))
COUNTED('R', int, link, (const char* from, const char* to), (from, to))
COUNTED('R', int, linkat, (int fromFolder, const char* from, int toFolder, const char* to, int flags),
        (fromFolder, from, toFolder, to, flags))
COUNTED('U', int, unlink, (const char* path), (path))
COUNTED('U', int, unlinkat, (int folder, const char* path, int flags), (folder, path, flags))
COUNTED('U', int, remove, (const char* path), (path))
COUNTED('S', int, fsync, (int fd), (fd))
COUNTED('S', int, fdatasync, (int fd), (fd))
