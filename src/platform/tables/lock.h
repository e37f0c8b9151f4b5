#pragma once

#include "files.h"

#include <chrono>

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
