#pragma once

#include "commit.h"

#include <map>
#include <optional>

/// The tables of a folder that the caller holds exclusively, read when first asked for and changed in memory.
/// Failures are thrown as FileError.
class Workspace
{
public:
    explicit Workspace(Folder folder);

    /// The reference stays good for as long as the workspace lives.
    Table &table(const QString &name);
    /// Adds a table that the folder does not have yet, or takes the place of one that it has.
    Table &put(const Table &table);

    /// Writes every table that has changed in one commit, together with whatever `commit` holds already.
    /// After a failure the changes are still here, to be tried again.
    void save(Commit commit);
    void save() { save(Commit(m_folder)); }

    const Folder &folder() const { return m_folder; }

private:
    struct Loaded
    {
        Table current;
        std::optional<Table> stored;
    };

    Folder m_folder;
    std::map<QString, Loaded> m_tables;
};
