#include "folder.h"

#include "journal.h"
#include "xbase.h"

#include <QDir>

namespace {

QString lockFile(const QString &folder, const QString &name)
{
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
    return Folder(pathOf(name), m_patience);
}

bool Folder::exists() const
{
    return QFileInfo(m_path).isDir();
}

bool Folder::hasFile(const QString &name) const
{
    const Lock guard = settled(Access::Shared);
    return QFileInfo::exists(pathOf(name));
}

QStringList Folder::entries() const
{
    const Lock guard = settled(Access::Shared);
    return QDir(m_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Folder::readFile(const QString &name) const
{
    const Lock guard = settled(Access::Shared);
    return ::readFile(pathOf(name));
}

Table Folder::read(const QString &table) const
{
    const Lock guard = settled(Access::Shared);
    return readTable(pathOf(table + ".dbf"));
}

Lock Folder::lock(const QString &name, Access access, Wait wait) const
{
    return {lockFile(m_path, name), m_path + u'/' + name, access,
            wait == Retry ? m_patience : std::chrono::milliseconds::zero()};
}

Lock Folder::settled(Access access) const
{
    const auto guard = [this](Access how) { return Lock(lockFile(m_path, "commit"), m_path, how, m_patience); };

    // A running commit holds the guard from its first step to its last, so a journal seen under it is a dead one's.
    const Journal journal(m_path);
    if (access == Access::Shared) {
        Lock shared = guard(Access::Shared);
        if (!journal.exists())
            return shared;
    }
    Lock exclusive = guard(Access::Exclusive);
    journal.recover();
    return exclusive;
}
