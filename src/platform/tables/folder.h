#pragma once

#include "lock.h"
#include "table.h"

#include <functional>
#include <map>
#include <vector>

/// A folder of our own tables, which other workstations may be using. Names match in any letter case.
/// Whatever looks into it first finishes or drops a commit that a crash has left, and never sees half of one.
/// Failures are thrown as FileError.
class Folder
{
public:
    static constexpr std::chrono::seconds lockRetry{5};

    explicit Folder(const QString &path, std::chrono::milliseconds patience = lockRetry);

    /// Absolute, without a closing separator.
    const QString &path() const { return m_path; }
    QString pathOf(const QString &name) const;
    /// What is said above holds for it also of the commits of this folder, which may lead into it.
    Folder subfolder(const QString &name) const;

    bool exists() const;
    bool hasFile(const QString &name) const;
    bool hasTable(const QString &name) const { return hasFile(name + ".dbf"); }
    /// The names of its files and folders, without the hidden ones, in alphabetical order.
    QStringList entries() const;

    QByteArray readFile(const QString &name) const;
    /// The wanted ones of its files that are not hidden, by name, all as one and the same commit has left them.
    std::map<QString, QByteArray> readFiles(const std::function<bool(const QString &name)> &isWanted) const;
    /// The table as it is now, whoever has it open. For a folder that the caller holds; else see TableFile.
    Table read(const QString &table) const;

    enum Wait { Retry, AtOnce };
    /// Locks a name in this folder: a table or a subfolder, which need not exist, and may be moved or removed
    /// meanwhile.
    [[nodiscard]] Lock lock(const QString &name, Access access, Wait wait = Retry) const;

private:
    friend class Commit;

    using Guard = std::vector<Lock>;

    /// Keeps commits out (shared), or everybody (exclusive, which makes a missing folder), with no unfinished commit
    /// left in the folder or in those that it was reached through.
    [[nodiscard]] Guard settled(Access access) const;
    [[nodiscard]] Lock settledAlone(Access access) const;

    QString m_path;
    std::chrono::milliseconds m_patience;
    std::shared_ptr<const Folder> m_parent;
};
