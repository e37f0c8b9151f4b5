/*
 * Stands between the code under test and the system calls that it makes, so that a test can make
 * one call fail, kill the process at it, or read back what was done. The linker sends each wrapped
 * call to its `__wrap_` function, which asks fails() first and goes on to the `__real_` one only
 * if that says no. The fault and its counter are shared by all the wrappers, so the number of a
 * call depends on the calls of every kind before it. Calls that succeed pass through noted(),
 * which adds them to the record between startRecording() and stopRecording().
 */
#include "faults.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <utility>

namespace {

// Decides which faults count a call: Refuse counts all three, Kill leaves out Looks, and FullDisk
// counts only NeedsRoom.
enum Effect { Looks, Frees, NeedsRoom };

Fault current;
int calls = 0;

bool recording = false;
std::vector<DiskCall> record;
/// The paths of the files open, for what is done by descriptor.
std::map<int, std::string> openPaths;

/// Notes a call that succeeded, and passes its result on.
template <typename Result>
Result noted(Result result, DiskCall call)
{
    if (recording && result >= 0)
        record.push_back(std::move(call));
    return result;
}

// Gives an empty path for a descriptor that was not opened through the wrapper below.
std::string pathOf(int file)
{
    const auto found = openPaths.find(file);
    return found == openPaths.end() ? std::string() : found->second;
}

// Looks without counting, so that a write can ask before fails() does.
bool isNext(Fault::Kind kind)
{
    return current.kind == kind && calls == current.call;
}

bool fails(Effect effect)
{
    // A call passed over here is not counted either: with {FullDisk, 1}, a stat and an unlink
    // leave the counter at 0, the first mkdir succeeds as call 0, and the second fails.
    if (current.kind == Fault::None || (current.kind == Fault::Kill && effect == Looks)
        || (current.kind == Fault::FullDisk && effect != NeedsRoom))
        return false;
    if (isNext(Fault::Kill))
        std::raise(SIGKILL);
    // Must be worked out before the counter moves on, or call 0 could not be hit.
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
    // The counter has passed the call once it was reached: for call 2 it must be at least 3.
    // Putting an empty fault in its place also stops the counting.
    return calls > std::exchange(current, {}).call;
}

void startRecording()
{
    record.clear();
    recording = true;
}

std::vector<DiskCall> stopRecording()
{
    recording = false;
    return std::exchange(record, {});
}

// The parameters and arguments come in their own parentheses, which keep their commas from
// splitting the macro's arguments.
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

/// As WRAP, and notes the call when it succeeds.
#define WRAP_NOTED(name, effect, parameters, arguments, call)                                                          \
    int __real_##name parameters;                                                                                      \
    int __wrap_##name parameters                                                                                       \
    {                                                                                                                  \
        return fails(effect) ? -1 : noted(__real_##name arguments, call);                                              \
    }

WRAP_NOTED(unlink, Frees, (const char *path), (path), (DiskCall{DiskCall::Unlink, path}))
WRAP_NOTED(remove, Frees, (const char *path), (path), (DiskCall{DiskCall::Unlink, path}))
WRAP_NOTED(mkdir, NeedsRoom, (const char *path, mode_t mode), (path, mode), (DiskCall{DiskCall::Mkdir, path}))
WRAP_NOTED(rename, NeedsRoom, (const char *from, const char *to), (from, to), (DiskCall{DiskCall::Rename, from, to}))

int __real_open(const char *path, int flags, mode_t mode);
// Only an exclusive open counts as needing room; any other, even with O_CREAT, counts as a look.
// The path is kept even when nothing is being recorded, as the file may be written to after a
// recording starts.
int __wrap_open(const char *path, int flags, mode_t mode)
{
    if (fails(flags & O_EXCL ? NeedsRoom : Looks))
        return -1;
    const int file = __real_open(path, flags, mode);
    if (file >= 0)
        openPaths[file] = path;
    return noted(file, {DiskCall::Open, path, {}, {}, flags});
}

// A power cut, not a real sync, tells a sync from none: the commit tests replay the record of the calls on a model
// of the disk, which thousands of real syncs would not make any surer and would make minutes slower.
int __wrap_fsync(int file)
{
    return fails(NeedsRoom) ? -1 : noted(0, {DiskCall::Sync, pathOf(file)});
}

ssize_t __real_read(int file, void *bytes, size_t size);
ssize_t __wrap_read(int file, void *bytes, size_t size)
{
    return fails(Looks) ? -1 : __real_read(file, bytes, size);
}

ssize_t __real_write(int file, const void *bytes, size_t size);
ssize_t __wrap_write(int file, const void *bytes, size_t size)
{
    // The half must be written before fails() is asked, since that does not return when the
    // process is killed. Of 100 bytes, 50 reach the file.
    if (isNext(Fault::Kill))
        __real_write(file, bytes, size / 2);
    if (fails(NeedsRoom))
        return -1;
    const ssize_t written = __real_write(file, bytes, size);
    // A short write is recorded with just the bytes that were written. The text is built before
    // noted() sees the result, so a -1 has to become 0 here, or it would turn into a huge length.
    return noted(written, {DiskCall::Write,
                           pathOf(file),
                           {},
                           std::string(static_cast<const char *>(bytes), size_t(std::max<ssize_t>(written, 0)))});
}
}
