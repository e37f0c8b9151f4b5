#include "register.h"

#include "classes/zoom.h"
#include "platform/desktop/paths.h"
#include "platform/tables/catalog.h"
#include "program.h"
#include "uzen.h"

namespace {

const struct
{
    Field field;
    EditionTag only = BothEditions;
} cegColumns[] = {
    {Field::text("ukod", 3)},                // the client's code
    {Field::text("atkod", 3)},               // its code in the bookkeeping program
    {Field::text("attip", 1)},               // K double-entry, E single-entry bookkeeping
    {Field::text("atkod2", 3)},              // a second such code, only carried along
    {Field::text("unev", 60)},               // name
    {Field::text("irszam", 4)},              // postcode
    {Field::text("varos", 40)},              // town
    {Field::text("cim", 50)},                // street address
    {Field::text("telefon", 12), Only2020},  // telephone number
    {Field::text("szvnev", 30), Only2020},   // the bank's name
    {Field::text("szamlasz", 24), Only2020}, // bank account number
    {Field::text("adoszam", 11)},            // tax number
    {Field::text("cegjegy", 15)},            // company-register number
    {Field::text("ksh", 17)},                // statistical code
    {Field::number("aktev", 4)},             // the year last entered
    {Field::text("kmeghajt", 2)},            // the DOS bookkeeping program's drive
    {Field::number("ermod", 1), Only2020},   // profit-and-loss type of 2011 to 2015
    {Field::number("ermod16", 1)},           // profit-and-loss type
    {Field::number("merleg", 1)},            // balance-sheet type
    {Field::number("bmod", 1)},              // report type; 1 is the simplified annual report
    {Field::number("ktip", 1)},              // 1 the DOS, 2 the Windows bookkeeping program
    {Field::text("utv", 30)},                // the Windows bookkeeping program's folder
};

QList<Field> cegFieldsWhere(const std::function<bool(EditionTag)> &wanted)
{
    QList<Field> fields;
    for (const auto &column : cegColumns) {
        if (wanted(column.only))
            fields.append(column.field);
    }
    return fields;
}

Table newBeall(const Edition &edition)
{
    Table beall("beall", {
                             Field::text("meghajt", 2),    // the drive of the older backups
                             Field::text("verzio", 3),     // the data version of these two tables
                             Field::logical("modkell"),    // the list of changes is due at start
                             Field::text("mentm", 150),    // the backup folder
                             Field::number("mentpr", 1),   // the archiver
                             Field::text("cegkod", 3),     // the client last entered
                             Field::number("novel", 4, 2), // the zoom factor
                             Field::logical("figyel"),     // look for a newer release at start
                         });
    beall.append({{"meghajt", "A:"},
                  {"verzio", edition.pcver},
                  {"mentm", currentDrive + "\\MENTQVO"},
                  {"mentpr", 1},
                  {"novel", 1},
                  {"figyel", true}});
    return beall;
}

Table emptyTemplate(const QString &name)
{
    constexpr int pages = 14;
    Table table(name, {Field::text("kod", 2), Field::memo("sz1")});
    for (int page = 1; page <= pages; ++page)
        table.append({{"kod", QString::number(page).rightJustified(2, u'0')}});
    return table;
}

void createIfMissing(const Folder &folder, const Table &table, const QList<Tag> &tags = {})
{
    if (folder.hasTable(table.name()))
        return;
    // Of two workstations that start together in a new folder, the second must not replace what the first has made.
    const Lock creating = folder.lock("createbe", Access::Exclusive);
    if (folder.hasTable(table.name()))
        return;

    Commit commit(folder);
    commit.put(table);
    if (!tags.isEmpty())
        putTags(commit, table.name(), tags);
    commit.run();
}

std::optional<TableFile> openOrTell(Program &program, const QString &table, Access access)
{
    std::optional<TableFile> file;
    nyithiba(program, [&] { file.emplace(program.pakonyv, table, access); });
    return file;
}

} // namespace

QList<Field> cegFields(const Edition &edition)
{
    return cegFieldsWhere([&](EditionTag only) { return edition.has(only); });
}

QList<Field> ownCegFields(const Edition &edition)
{
    return cegFieldsWhere([&](EditionTag only) { return only == edition.tag; });
}

void createbe(const Folder &pakonyv, const Edition &edition)
{
    createIfMissing(pakonyv, Table("ceg", cegFields(edition)), cegTags);
    createIfMissing(pakonyv, newBeall(edition));
    if (edition.makesKeptTemplates) {
        // The tables that the firm saves its own texts into, as their sources say; the build names them.
        for (const char *name : {KEPT_TEMPLATES})
            createIfMissing(pakonyv.subfolder(edition.templateFolder), emptyTemplate(name), {Tag{"kod"}});
    }
}

std::optional<TableFile> cegnyit(Program &program)
{
    return openOrTell(program, "ceg", Access::Shared);
}

Record currentClient(const Program &program, const Table &ceg)
{
    const Record *row = ceg.find("ukod", program.pvkod);
    return row ? *row : Record();
}

double storedZoom(const Record &beall)
{
    const double novel = beall.real("novel");
    return isZoom(novel) ? novel : 1;
}

std::optional<TableFile> openBeall(Program &program, Access access)
{
    return openOrTell(program, "beall", access);
}
