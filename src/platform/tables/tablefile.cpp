/*
 * Keeps one table read and locked, and makes changes on a copy that replaces it only once the
 * commit has run.
 */
#include "tablefile.h"

TableFile::TableFile(Folder folder, const QString &name, Access access, Folder::Wait wait)
    : m_folder(std::move(folder))
    , m_opened(m_folder.lock(name + ".dbf", access, wait))
    , m_table(m_folder.read(name))
{}

void TableFile::reload()
{
    m_table = m_folder.read(m_table.name());
}

void TableFile::change(const std::function<void(Table &, Commit &)> &edit)
{
    // Taken before reloading, so that no other change() comes between the reading and the commit.
    const Lock writing = m_folder.lock(m_table.name() + ".write", Access::Exclusive);
    reload();

    Table edited = m_table;
    Commit commit(m_folder);
    edit(edited, commit);
    if (edited != m_table)
        commit.put(edited);
    commit.run();
    m_table = edited;
}

void TableFile::change(const std::function<void(Table &)> &edit)
{
    change([&](Table &table, Commit &) { edit(table); });
}
