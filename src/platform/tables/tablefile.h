#pragma once

#include "commit.h"

#include <functional>

/// An open table of a folder that several workstations use. While it is open exclusively nobody else can open it;
/// while it is open shared nobody can open it exclusively. Failures are thrown as FileError.
class TableFile
{
public:
    TableFile(Folder folder, const QString &name, Access access, Folder::Wait wait = Folder::Retry);

    /// The table as last read or changed here.
    const Table &table() const { return m_table; }
    void reload();

    /// Locks the table against other writers, reads it again, lets `edit` change it and commits what has changed, so
    /// no other workstation's change is lost. Whatever `edit` adds to the commit happens together with it.
    void change(const std::function<void(Table &, Commit &)> &edit);
    void change(const std::function<void(Table &)> &edit);

private:
    Folder m_folder;
    Lock m_opened;
    Table m_table;
};
