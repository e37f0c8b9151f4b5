/*
 * Creates the tables of the edition's schema that a data set lacks, with their tags, in one
 * commit.
 */
#include "createab.h"

#include "dataset.h"
#include "platform/tables/catalog.h"
#include "schema.h"

void createab(const Folder &dataSet, const Origin &origin)
{
    const QStringList there = dataSet.entries();
    Commit commit(dataSet);
    QStringList members;
    for (const TableSchema &table : schemaOf(origin.edition)) {
        members.append(table.name);
        // Existing tables are kept with their contents; the comparison ignores case, so "KESZ.DBF"
        // counts as "kesz.dbf".
        if (there.contains(table.name + ".dbf", Qt::CaseInsensitive))
            continue;
        commit.put(table.create(origin));
        if (!table.tags.isEmpty())
            putTags(commit, table.name, table.tags);
    }
    // Lists the skipped tables too, since the container names the whole schema.
    putContainer(commit, containerName, members);
    commit.run();
}
