#pragma once

#include <QString>

/// The path of a name (or a relative path, with `/`) in a folder, spelt as it is on the disk in whatever letter case.
/// What is not there keeps the spelling given.
QString pathInAnyCase(const QString &folder, const QString &name);

/// The whole content of a file. Throws FileError.
QByteArray readFile(const QString &path);

/// Makes a file, or the names in a folder, last through a power cut. A failure leaves its cause in errno.
[[nodiscard]] bool syncToDisk(const QString &path);

/// Each lock is an open file, and a large firm has more data sets than the thousand that a process starts out with.
void allowManyOpenFiles();

/// An open file descriptor, closed with its owner.
class Descriptor
{
public:
    Descriptor() = default;
    /// Check with isOpen(): a failure leaves its cause in errno. No started program inherits the descriptor.
    Descriptor(const QString &path, int flags);
    Descriptor(Descriptor &&other) noexcept { std::swap(m_number, other.m_number); }
    Descriptor &operator=(Descriptor other) noexcept;
    ~Descriptor();

    bool isOpen() const { return m_number >= 0; }
    int number() const { return m_number; }

private:
    int m_number = -1;
};
