/*
 * Gives reads of a folder a settled state to work on. A reading method first takes guards through
 * settled(), which locks the parent folders and then this one, and finishes or drops a leftover
 * journal on the way. The guards live until the method returns, so a commit that takes the
 * exclusive guard cannot run between the lookup and the read.
 */
#include "folder.h"

#include "fileerror.h"
#include "journal.h"
#include "xbase.h"

#include <QDir>

namespace {

QString lockFile(const QString &folder, const QString &name)
{
    // Lower case makes "Kesz" and "KESZ" meet at the same file, .locks/kesz.lock, even where the
    // disk tells them apart.
    return folder + "/.locks/" + name.toLower() + ".lock";
}

} // namespace

Folder::Folder(const QString &path, std::chrono::milliseconds patience)
    : m_path(QDir(path).absolutePath())
    , m_patience(patience)
{}

QString Folder::pathOf(const QString &name) const
{
    return pathInAnyCase(m_path, name);
}

Folder Folder::subfolder(const QString &name) const
{
    Folder folder(pathOf(name), m_patience);
    // The copy brings its own m_parent along, so the chain reaches up to the folder that was
    // opened first.
    folder.m_parent = std::make_shared<Folder>(*this);
    return folder;
}

bool Folder::exists() const
{
    return QFileInfo(m_path).isDir();
}

bool Folder::hasFile(const QString &name) const
{
    const Guard guard = settled(Access::Shared);
    return QFileInfo::exists(pathOf(name));
}

QStringList Folder::entries() const
{
    const Guard guard = settled(Access::Shared);
    return QDir(m_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Folder::readFile(const QString &name) const
{
    const Guard guard = settled(Access::Shared);
    return ::readFile(pathOf(name));
}

std::map<QString, QByteArray> Folder::readFiles(const std::function<bool(const QString &)> &isWanted) const
{
    const Guard guard = settled(Access::Shared);
    const QDir disk(m_path);
    if (!disk.isReadable())
        throw FileError(exists() ? FileError::Unreadable : FileError::Missing, m_path);

    std::map<QString, QByteArray> files;
    for (const QString &name : disk.entryList(QDir::Files)) {
        // One guard covers the whole loop; taking one for each file would let a commit in between
        // two of them.
        if (isWanted(name))
            files.emplace(name, ::readFile(disk.filePath(name)));
    }
    return files;
}

Table Folder::read(const QString &table) const
{
    const Guard guard = settled(Access::Shared);
    return readTable(pathOf(table + ".dbf"));
}

Lock Folder::lock(const QString &name, Access access, Wait wait) const
{
    return {lockFile(m_path, name), m_path + u'/' + name, access,
            wait == Retry ? m_patience : std::chrono::milliseconds::zero()};
}

Folder::Guard Folder::settled(Access access) const
{
    // Guards are taken from the outermost folder inwards. Parents are locked shared even for
    // exclusive access here, which leaves their other subfolders usable.
    Guard guard = m_parent ? m_parent->settled(Access::Shared) : Guard();
    // The folder has to exist before its lock, since the lock file is kept inside it.
    if (access == Access::Exclusive && !QDir().mkpath(m_path))
        throw FileError::fromErrno(FileError::Unwritable, m_path);
    guard.push_back(settledAlone(access));
    return guard;
}

Lock Folder::settledAlone(Access access) const
{
    const auto guard = [this](Access how) { return Lock(lockFile(m_path, "commit"), m_path, how, m_patience); };

    // A running commit holds the guard from its first step to its last, so a journal seen under it is a dead one's.
    const Journal journal(m_path);
    // The shared lock must be gone before the exclusive one is requested, because the two would
    // conflict even within this process. Leaving this block releases it.
    if (access == Access::Shared) {
        Lock shared = guard(Access::Shared);
        if (!journal.exists())
            return shared;
    }
    Lock exclusive = guard(Access::Exclusive);
    // Another workstation may have recovered the journal between the two locks; recover() then
    // finds nothing to do. The exclusive lock is returned even to a caller that asked for a shared
    // one.
    journal.recover();
    return exclusive;
}
