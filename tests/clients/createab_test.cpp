/*
 * Checks the tables that createab lays down for one client and year, and the helpers that copy
 * client data and name the bookkeeping folder. The contents are read back through Python's dbfread
 * as well as through the program's own classes, so a mistake shared by writer and reader would
 * still show. Further tests call create() on a folder that is partly filled or blocked and look at
 * what is left there.
 */
#include "clients/createab.h"
#include "clients/dataset.h"
#include "clients/schema.h"
#include "platform/tables/catalog.h"
#include "platform/tables/fileerror.h"
#include "shell/register.h"
#include "support/programtest.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

class Createab : public EditionsTest
{
protected:
    // Works on the member folder, so a second call in the same test meets what the first one left.
    void create() { createab(set, {edition(), folder.subfolder(edition().templateFolder)}); }

    /// The rows of every table, as a reader that is not ours sees them.
    QJsonObject readByOthers() const
    {
        QProcess python;
        // With -c the folder path arrives as argv[1]. The result is keyed by file name without
        // extension, and default=str turns values JSON lacks, such as dates, into text.
        python.start("/usr/bin/python3", {"-c", R"(
import dbfread, json, pathlib, sys
tables = {path.stem: dbfread.DBF(path) for path in pathlib.Path(sys.argv[1]).glob("*.dbf")}
json.dump({name: {"fields": table.field_names, "rows": list(table)} for name, table in tables.items()},
          sys.stdout, default=str))",
                                          set.path()});
        python.waitForFinished();
        // EXPECT, because ASSERT can return only from a void function. After a failed run the
        // object comes back empty, and the caller's count of tables fails too.
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }

    const Folder set = folder.subfolder("00124");
};

TEST_P(Createab, AnotherReaderFindsTheFieldsRowsAndDefaults)
{
    create();
    const QJsonObject tables = readByOthers();
    EXPECT_EQ(tables.size(), is2024() ? 64 : 38);
    EXPECT_EQ(containerMembers(set, containerName)->size(), tables.size());

    // clang-format off
    const struct { QString name; int fields2024, fields2020, rows2024 = 1, rows2020 = rows2024; } sizes[] = {
        {"cegall", 27, 26}, {"kesz", 2, 2, 367, 334}, {"csopfej", 6, 6, 0}, {"nyom", 3, 3, 0}, {"fokszam", 3, 3, 0},
        {"mfokszam", 6, 6, 143, 142}, {"beszkot", 30, 28}, {"konyvkot", 11, 11}, {"ertsz", 110, 108},
        {"szrend11", 124, 121}, {"szrend2", 30, 30}, {"szrend3", 56, 55}, {"szrend4", 71, 69}, {"szrend5", 86, 85},
        {"szrend6", 14, 14}, {"szrend8", 60, 57}, {"szrend9", 66, 66}, {"szlelt", 24, 24}, {"szpenz", 17, 17},
        {"szpenz2", 10, 10}, {"szbiz", 18, 18}, {"szsaj", 14, 14}, {"szert", 3, 3},
        {"kerd", 18, 0, 1, 0}, {"pszab", 115, 0, 1, 0}, {"fuvbolt", 23, 0, 1, 0}, {"pszab2", 40, 0, 1, 0},
        {"bankforg", 14, 0, 1, 0}, {"telhely", 3, 0, 0}};
    // clang-format on
    for (const auto &[name, fields2024, fields2020, rows2024, rows2020] : sizes) {
        // Row counts left out mean one row, and a missing 2020 count repeats the 2024 one: csopfej
        // has 0 in both. A table absent from the older edition, such as kerd, is listed with 0 and
        // 0, because looking up a missing name yields empty arrays.
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(tables[name]["fields"].toArray().size(), is2024() ? fields2024 : fields2020);
        EXPECT_EQ(tables[name]["rows"].toArray().size(), is2024() ? rows2024 : rows2020);
    }

    // Numbers and texts alike become strings, and a missing or null cell becomes an empty one, so
    // V71 may add nothing in the older edition.
    const auto cell = [&](const char *table, const char *column, int row = 0) {
        return tables[table]["rows"][row][column].toVariant().toString();
    };
    EXPECT_EQ(cell("cegall", "CVERZIO") + cell("cegall", "CEV"), is2024() ? "4402024" : "4352020");
    EXPECT_EQ(cell("beszkot", "KONYVV") + cell("beszkot", "EVA") + cell("konyvkot", "EGY"), "122");
    EXPECT_EQ(cell("ertsz", "V24") + cell("ertsz", "V71"), is2024() ? "12" : "1");
    // This is the last row in each edition: 367 rows end at index 366, 334 at 333.
    EXPECT_EQ(cell("kesz", "LAP", is2024() ? 366 : 333), is2024() ? "P306" : "S99");
    EXPECT_EQ(cell("mfokszam", "FKOD", 4) + cell("mfokszam", "MFOKNEV", 4), "12-16Tárgyi eszközök");
    EXPECT_EQ(tables["szrend3"]["fields"][3].toString(), is2024() ? "L13" : "L121");
}

TEST_P(Createab, CompletesASetWithoutReplacingATable)
{
    create();
    Table beszkot = set.read("beszkot");
    beszkot.record().set("szov1", "Évek munkája");
    // One table is changed and another removed; the two moves then leave beszkot under an
    // upper-case file name, which the next create() must still take for the same table.
    Commit(set).put(beszkot).remove("kesz.dbf").run();
    Commit(set).move("beszkot.dbf", "X").run();
    Commit(set).move("X", "BESZKOT.DBF").run();

    create();
    EXPECT_TRUE(set.hasTable("kesz"));
    EXPECT_EQ(set.read("beszkot"), beszkot);
}

TEST_P(Createab, AFailureLeavesNoHalfSet)
{
    // A folder in the place of the memo file makes writing it fail; afterwards it must be the sole
    // entry, with no table beside it.
    QDir().mkpath(set.pathOf("szsaj.fpt"));
    EXPECT_THROW(create(), FileError);
    EXPECT_EQ(set.entries(), QStringList{"szsaj.fpt"});
}

TEST_P(Createab, CopyingBackKeepsWhatTheCopyCut)
{
    const QString street = "Bajcsy-Zsilinszky Endre út 112. II/4.";
    Table ceg("ceg", cegFields(edition()));
    Record &client = ceg.append({{"unev", "Minta Kft."}, {"varos", "Pécsvárad"}, {"cim", street}});
    create();
    Record copy = set.read("cegall").record();
    cegadat(client, copy, edition());
    // The street has 37 characters and the copy holds 25, ending in "Endre ú".
    EXPECT_EQ(copy.text("cim"), street.first(25));

    // The address in the copy is still the shortened one, so copying back must leave the full
    // street alone while the changed name and town come across.
    copy.set({{"unev", "Régi Kft."}, {"varos", "Pécs"}});
    cegadat(copy, client, edition());
    EXPECT_EQ(client.text("unev") + client.text("varos") + client.text("cim"), "Régi Kft.Pécs" + street);
}

FOR_BOTH_EDITIONS(Createab);

TEST(DataSet, TheBookkeepingFolderFollowsTheKindOfProgram)
{
    // Without atkod there is no path. With ktip 1 the drive is followed by a folder chosen by
    // attip and by code and two-digit year, 012.04; with ktip 2 utv is followed by code and full
    // year, 0122004.
    const std::pair<Cells, QString> cases[] = {
        {{{"ktip", 1}, {"kmeghajt", "D:"}}, ""},
        {{{"ktip", 1}, {"kmeghajt", "D:"}, {"atkod", "012"}, {"attip", "E"}}, R"(D:\TORMEZA\012.04\)"},
        {{{"ktip", 1}, {"kmeghajt", "D:"}, {"atkod", "012"}, {"attip", "K"}}, R"(D:\DELMORA\012.04\)"},
        {{{"ktip", 2}, {"utv", R"(C:\KONYV\)"}, {"atkod", "012"}}, R"(C:\KONYV\0122004\)"},
    };
    Table ceg("ceg", cegFields(zentavir24().edition));
    for (const auto &[cells, path] : cases)
        EXPECT_EQ(atkonyv(ceg.append(cells), 2004), path);
}

} // namespace
