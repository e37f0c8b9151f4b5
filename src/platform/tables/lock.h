#pragma once

#include "files.h"

#include <chrono>
#include <functional>

enum class Access { Shared, Exclusive };

/// A lock of the kernel's, held for as long as the object lives. The end of the process frees it, however it ends.
/// Two locks exclude each other within one process just as between two.
class Lock
{
public:
    /// Tries until the patience runs out, then throws FileError for the subject, the path that the user knows.
    /// A shared lock is not needed, and not taken, in a folder where not even its file can be made.
    Lock(const QString &lockFile, const QString &subject, Access access, std::chrono::milliseconds patience);

private:
    Descriptor m_file;
};

/// What a wait for a lock has come to.
enum class LockWait { Begins, GoesOn, Ends };

/// Is told, in the main thread only, when a lock has to be waited for, about every tenth of a second while the wait
/// goes on, and when it is over, so that the program can show that it is busy. A lock had at once tells nothing.
void setLockWaiting(std::function<void(LockWait)> tell);
