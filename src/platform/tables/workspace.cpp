/*
 * Reads tables on demand, keeps each beside its stored state and commits those that differ from
 * it.
 */
#include "workspace.h"

Workspace::Workspace(Folder folder)
    : m_folder(std::move(folder))
{}

Table &Workspace::table(const QString &name)
{
    auto found = m_tables.find(name);
    if (found == m_tables.end()) {
        const Table table = m_folder.read(name);
        found = m_tables.emplace(name, Loaded{table, table}).first;
    }
    return found->second.current;
}

Table &Workspace::put(const Table &table)
{
    // Without a stored state the table counts as changed, so save() writes it even if it is empty.
    return m_tables.insert_or_assign(table.name(), Loaded{table}).first->second.current;
}

void Workspace::save(Commit commit)
{
    for (const auto &[name, loaded] : m_tables) {
        if (loaded.current != loaded.stored)
            commit.put(loaded.current);
    }
    commit.run();
    for (auto &[name, loaded] : m_tables)
        loaded.stored = loaded.current;
}
