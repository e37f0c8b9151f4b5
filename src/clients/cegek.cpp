/*
 * Fetches a client's particulars from a bookkeeping program's client file into a register row.
 * fetchCegek reads that file and may leave a copy in the program folder. takeOver searches the
 * table it is given and changes only the record in memory, so saving the row is left to the
 * caller.
 */
#include "cegek.h"

#include "platform/tables/catalog.h"
#include "shell/bookkeeping.h"
#include "shell/program.h"

#include <QFileInfo>

namespace {

QString streetAddress(const Record &source)
{
    QStringList parts;
    for (const char *column : {"utca", "kozter", "hazszam", "epulet", "lepcso", "emelet", "ajto"})
        parts.append(source.text(column).trimmed());
    // Empty parts go before joining, or each would leave a double space: "Fő", "utca", "12", "",
    // "", "2", "" gives "Fő utca 12 2".
    parts.removeAll("");
    return parts.join(u' ');
}

/// The file tells a type by letters, the register by the number of its option. Other letters leave the type.
void takeType(Record &client, const QString &column, const QString &letters, const QStringList &options)
{
    // Options count from 1, the list from 0: "N" in {"O", "F", "N", "M"} has index 2 and is stored
    // as 3.
    if (options.contains(letters))
        client.set(column, int(options.indexOf(letters)) + 1);
}

} // namespace

std::optional<Table> fetchCegek(const Program &program, const Record &client)
{
    const QString source = bookkeepingFolder(client) + "cegek.dbf";
    const std::optional<Table> cegek = readBookkeepingTable(program, client, source);

    // Where the two programs share a folder, a copy would replace the bookkeeping program's own file.
    if (cegek && QFileInfo(onThisWorkstation(program, source)) != QFileInfo(program.pakonyv.pathOf("cegek.dbf"))) {
        Commit copy(program.pakonyv);
        putTags(copy.put(*cegek), "cegek", {Tag{"vkod"}});
        copy.run();
    }
    return cegek;
}

bool takeOver(const Table &cegek, Record &client, const Edition &edition)
{
    const Record *source = cegek.find("vkod", client.text("atkod"));
    if (!source)
        return false;

    client.set({{"unev", source->text("vnev")},
                {"irszam", source->text("irszam")},
                {"varos", source->text("helyseg")},
                {"cim", streetAddress(*source)},
                {"adoszam", source->text("adoszam").remove(u'-')},
                {"cegjegy", source->text("cegjegyz").remove(u'-')}});
    // The row was found, so this is a success too; the columns below keep their values.
    if (client.text("attip") != u"K")
        return true;

    // Must precede the merleg16 step, which overwrites this value when it holds one of its four
    // letters.
    client.set({{"ksh", source->text("kshszam")}, {"merleg", source->text("merleg") == u"B" ? 2 : 1}});
    takeType(client, "ermod16", source->text("erkim16"), {"O", "F", "N", "M"});
    takeType(client, "merleg", source->text("merleg16"), {"A", "B", "N", "M"});
    if (edition.asksOlderProfitAndLoss)
        takeType(client, "ermod", source->text("erkim"), {"OA", "OB", "FA", "FB"});
    return true;
}
