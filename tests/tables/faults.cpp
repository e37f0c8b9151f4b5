#include "faults.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

namespace {

enum Effect { Looks, Frees, NeedsRoom };

Fault current;
int calls = 0;

bool isNext(Fault::Kind kind)
{
    return current.kind == kind && calls == current.call;
}

bool fails(Effect effect)
{
    if (current.kind == Fault::None || (current.kind == Fault::Kill && effect == Looks)
        || (current.kind == Fault::FullDisk && effect != NeedsRoom))
        return false;
    if (isNext(Fault::Kill))
        std::raise(SIGKILL);
    const bool failing = isNext(Fault::Refuse) || (current.kind == Fault::FullDisk && calls >= current.call);
    ++calls;
    if (failing)
        errno = current.kind == Fault::FullDisk ? ENOSPC : EIO;
    return failing;
}

} // namespace

void inject(Fault fault)
{
    current = fault;
    calls = 0;
}

bool faultStruck()
{
    return calls > std::exchange(current, {}).call;
}

#define WRAP(name, effect, parameters, arguments)                                                                      \
    int __real_##name parameters;                                                                                      \
    int __wrap_##name parameters                                                                                       \
    {                                                                                                                  \
        return fails(effect) ? -1 : __real_##name arguments;                                                           \
    }

extern "C" {

WRAP(stat, Looks, (const char *path, struct stat *status), (path, status))
WRAP(lstat, Looks, (const char *path, struct stat *status), (path, status))
WRAP(access, Looks, (const char *path, int mode), (path, mode))
WRAP(fcntl, Looks, (int file, int command, void *argument), (file, command, argument))
WRAP(fchmod, Frees, (int file, mode_t mode), (file, mode))
WRAP(unlink, Frees, (const char *path), (path))
WRAP(remove, Frees, (const char *path), (path))
WRAP(mkdir, NeedsRoom, (const char *path, mode_t mode), (path, mode))
WRAP(rename, NeedsRoom, (const char *from, const char *to), (from, to))
WRAP(open, flags &O_EXCL ? NeedsRoom : Looks, (const char *path, int flags, mode_t mode), (path, flags, mode))

// Only a power cut could tell a real sync from none, and thousands of them would take minutes.
int __wrap_fsync(int)
{
    return fails(NeedsRoom) ? -1 : 0;
}

ssize_t __real_read(int file, void *bytes, size_t size);
ssize_t __wrap_read(int file, void *bytes, size_t size)
{
    return fails(Looks) ? -1 : __real_read(file, bytes, size);
}

ssize_t __real_write(int file, const void *bytes, size_t size);
ssize_t __wrap_write(int file, const void *bytes, size_t size)
{
    if (isNext(Fault::Kill))
        __real_write(file, bytes, size / 2);
    return fails(NeedsRoom) ? -1 : __real_write(file, bytes, size);
}
}
