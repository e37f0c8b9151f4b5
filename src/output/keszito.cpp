/*
 * Loads and saves the preparer's record. Reading gives empty texts while the table does not exist;
 * writing builds the table anew with a single row, so no earlier row is carried over.
 */
#include "keszito.h"

#include "platform/tables/commit.h"

namespace {

const QString tableName = "keszito";

} // namespace

Keszito Keszito::read(const Folder &pakonyv)
{
    if (!pakonyv.hasTable(tableName))
        return {};
    const Record record = pakonyv.read(tableName).record();
    return {record.text("nev"), record.text("varos")};
}

void Keszito::write(const Folder &pakonyv) const
{
    Table table(tableName, {Field::text("nev", nevWidth), Field::text("varos", varosWidth)});
    table.append({{"nev", nev}, {"varos", varos}});
    Commit(pakonyv).put(table).run();
}
