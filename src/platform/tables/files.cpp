/*
 * Finds, reads and syncs files through the system calls directly, with Descriptor closing whatever
 * was opened. Name lookup walks a relative path one step at a time and tolerates a different
 * letter case. Failures surface either as FileError or, from Descriptor and syncToDisk(), through
 * errno, which the caller has to read before another call changes it.
 */
#include "files.h"

#include "fileerror.h"

#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString entryInAnyCase(const QString &folder, const QString &name)
{
    const QString asGiven = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    if (QFile::exists(asGiven))
        return asGiven;
    // The System flag also lists links whose target is gone, which the exists() check above
    // reports as missing.
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System); entries.hasNext();) {
        const QString path = entries.next();
        if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return path;
    }
    return asGiven;
}

} // namespace

QString pathInAnyCase(const QString &folder, const QString &name)
{
    QString path = folder;
    // Each step is looked up in the folder that the previous one resolved to, so a wrong case in
    // an early step does not spoil the later ones. An empty name yields the folder itself.
    for (const QString &step : name.split(u'/', Qt::SkipEmptyParts))
        path = entryInAnyCase(path, step);
    return path;
}

QByteArray readFile(const QString &path)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before the file type could
    // be checked.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status = {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0)
        throw FileError::fromErrno(FileError::Unreadable, path);
    if (!S_ISREG(status.st_mode))
        throw FileError(FileError::Unreadable, path, "nem fájl");

    QByteArray bytes(status.st_size, Qt::Uninitialized);
    // An interrupted read adds 0 and is tried again. A file that shrinks meanwhile ends the loop
    // by truncation: with 100 bytes expected and 60 read before the end, size and done are both
    // 60.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.number(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno != EINTR)
            throw FileError::fromErrno(FileError::Unreadable, path);
        if (count == 0)
            bytes.truncate(done);
        done += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

bool syncToDisk(const QString &path)
{
    const Descriptor file(path, O_RDONLY);
    // Some network file systems cannot sync a folder, and say so with EINVAL.
    return file.isOpen() && (::fsync(file.number()) == 0 || errno == EINVAL);
}

void allowManyOpenFiles()
{
    if (rlimit limit = {}; ::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

Descriptor::Descriptor(const QString &path, int flags)
    : m_number(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0666))
{}

Descriptor &Descriptor::operator=(Descriptor other) noexcept
{
    // The old descriptor moves into the by-value parameter, whose destructor closes it on return.
    std::swap(m_number, other.m_number);
    return *this;
}

Descriptor::~Descriptor()
{
    if (isOpen())
        ::close(m_number);
}
