#include "schema.h"

#include "cashschema.h"
#include "ledger/foktolt.h"
#include "tolkesz.h"

namespace {

using namespace columns;
using enum TableSchema::Kind;

void fillCegall(Table &cegall, const Origin &origin)
{
    cegall.record().set({{"cverzio", origin.edition.pcver},
                         {"rverzio", origin.edition.pcver},
                         {"bdat", QDate::currentDate()},
                         {"cev", QString::number(origin.edition.year())}});
}

// clang-format off
QList<TableSchema> coreTables()
{
    return {
        // The state of the set, and its copy of the client's row of the register
        {.name = "cegall", .kind = OneRecord, .columns = {
            C("ujid", 2).initially("01"),
            C("cverzio", 3), // the data version
            C("rverzio", 3), // the data version that the set was made with
            N("belep", 2),   // entries that the menu's exit has not ended
            D("bdat"),       // the day of the last entry
            C("cev", 4),     // the year of the edition that made or last converted the set
            C("atkod", 3), C("attip", 1), C("atkod2", 3), C("unev", 60), C("irszam", 4), C("varos", 25), C("cim", 25),
            C("telefon", 12), C("szvnev", 30), C("szamlasz", 24), C("adoszam", 11), C("cegjegy", 15), C("ksh", 17),
            N("aktev", 4), C("kmeghajt", 2), N("ermod", 1), N("ermod16", 1).in(Only2024), N("merleg", 1), N("bmod", 1),
            N("ktip", 1), C("utv", 30)},
         .fill = fillCegall},

        // The done flags of the pages
        {"kesz", List, {C("lap", 4).in(Only2024), C("lap", 3).in(Only2020), L("lkesz")}, {{"lap"}},
         [](Table &kesz, const Origin &origin) { tolkesz(kesz, origin.edition); }},

        // The chapters that have print lines, and those lines
        {"csopfej", List, {C("cskod", 4), M("nylist"), C("csf1..csf4", 76)}, {{"cskod"}}},
        {"nyom", List, {C("cskod", 4), N("sor", 4), C("szov1", 76)}, {{"cskod"}}},
    };
}

/// Each chapter has its answers, then the text last assembled for its preview pages. Among the answers `szov` is a
/// page's text, `v` a choice, `k` an amount or a wording, and `l` a tick.
QList<TableSchema> chapterTables()
{
    return {
        // The reporting obligation
        {"beszkot", OneRecord, {
            M("szov1"), Answer("konyvv"), M("szov2"), Answer("ev"), D("dat1"), D("mdat"), Answer("penz"),
            C("deviza", 10), M("szov3"), Answer("v4").in(Only2024), M("szov4..szov6"), Answer("kulf"), Answer("uzl"),
            Answer("ertekh"), Answer("allat"), Answer("visszair"), Answer("osztfiz"),
            Answer("halasztott", 2).in(Only2024), M("szov7..szov13"), C("dat12", 15), C("mdat2", 15),
            Answer("eva", 2)}},
        {"szbkot", OneRecord, {M("b100")}},

        // The bookkeeping obligation
        {"konyvkot", OneRecord, {
            M("szov1"), M("szov2"), Answer("egy", 2), C("ki1", 50), M("szov3..szov6"), Answer("oriz"), Answer("mikor"),
            C("mikorsz", 100)}},
        {"szkkot", OneRecord, {M("k100")}},

        // The valuation rules, three screens
        {"ertsz", OneRecord, {
            M("szov1"), Answer("v1"), C("k1", 20), M("szov2"), Answer("v2"), C("k2", 20), M("szov3..szov7"),
            Answer("v7"), C("k7", 20), M("szov8..szov14"), Answer("v15"), M("szov15..szov17"), Answer("v18"),
            C("k181", 20), C("k182", 20), M("szov18"), Answer("v19"), C("k191..k193", 20), M("szov19"), C("k20", 20),
            Answer("v20"), C("k201", 20), M("szov20"), C("k21", 20), Answer("v21"), C("k210", 20), M("szov21"),
            Answer("v22"), C("k22", 20), M("szov22"), Answer("v71", 2).in(Only2024), M("szov71").in(Only2024),
            M("szov23..szov27"), L("v281..v284"), M("szov28"), Answer("v29"), C("k29", 20), M("szov29"), M("szov30"),
            L("l311"), L("l312"), M("szov31..szov34"), Answer("v35"), C("k35", 20), M("szov35"), M("szov36"),
            Answer("v37"), C("k37", 50), M("szov37"), M("szov38"), L("l391..l395"), M("szov39"), M("szov40"),
            Answer("v41"), C("k41", 20), M("szov41..szov43"), Answer("v44"), C("k44", 20), M("szov44"), Answer("v45"),
            C("k45", 20), M("szov45"), Answer("v46"), C("k46", 20), M("szov46"), M("szov47"), C("k23", 20),
            Answer("v23..v25"), M("szov48..szov50"), Answer("v26"), Answer("v27"), M("szov51..szov53"), Answer("varf"),
            M("szovarf")}},
        {"szert", OneRecord, {M("e100"), M("e200"), M("e300")}},

        // Account class 1, two screens
        {"szrend11", OneRecord, {
            M("szov1"), L("l21..l27"), M("szov2"), L("l31..l39"), M("szov3"), L("l41..l46"), M("szov4..szov10"),
            L("l111..l117"), M("szov11"), M("szov12"), L("l131..l137"), M("szov13"), L("l141..l149"), L("l1410..l1412"),
            L("l1413").in(Only2024), M("szov14"), L("l151..l159"), M("szov15"), L("l161..l164"), M("szov16..szov21"),
            L("l221..l229"), L("l2210"), M("szov22"), M("szov23"), M("szov26"), L("l261..l268"), M("szov27"),
            L("l271").in(Only2024), M("szov28"), M("szov29"), L("l301..l306"), M("szov30"), M("szov32"), M("szov33"),
            L("l331..l333"), M("szov34"), M("szov35").in(Only2024), L("l269"), L("l270")}},
        {"szszr11", OneRecord, {M("s100"), M("s200")}},

        // Account class 2
        {"szrend2", OneRecord, {
            M("szov1"), L("l11..l16"), M("szov2"), L("l21..l23"), M("szov3"), L("l41..l45"), L("l51"), L("l61"),
            L("l62"), M("szov6"), M("szov7"), Answer("v1"), M("szov8..szov14")}},
        {"szszr2", OneRecord, {M("s100")}},

        // Account class 3, two screens
        {"szrend3", OneRecord, {
            M("szov1"), L("l11..l12"), L("l121..l122").in(Only2020), L("l13..l20"), M("szov2"), L("l31").in(Only2024),
            M("szov3..szov5"), L("l51..l55"), M("szov6..szov14"), L("l121..l122").in(Only2024), M("szov15"),
            M("szov16"), L("l171..l177"), M("szov17"), M("szov18"), M("szov20"), L("l201..l203"), M("szov21..szov28"),
            Answer("arf")}},
        {"szszr3", OneRecord, {M("s100"), M("s200")}},

        // Account class 4, two screens
        {"szrend4", OneRecord, {
            M("szov1"), M("szov2"), L("l31..l37"), M("szov3"), M("szov4"), L("l51..l59"), L("l510"), L("l511"),
            M("szov5..szov8"), L("l91"), M("szov9"), L("l101..l102"), L("l103").in(Only2024), M("szov10..szov12"),
            L("l131"), L("l132"), M("szov13"), M("szov14"), L("l151..l154"), M("szov15..szov21"), M("szov212"),
            M("szov22..szov28"), L("l291..l294"), M("szov29..szov37"), M("szov38").in(Only2024)}},
        {"szszr4", OneRecord, {M("s100"), M("s200")}},

        // Account class 5
        {"szrend5", OneRecord, {
            M("szov1"), M("szov2"), L("l21"), L("l22"), M("szov3"), L("l31..l39"), L("l310..l317"),
            L("l318").in(Only2024), M("szov4"), L("l41..l48"), M("szov5"), M("szov6"), L("l61..l69"), L("l610..l630"),
            M("szov7"), L("l71..l75"), M("szov8"), L("l81"), L("l82"), M("szov9..szov12"), L("l121..l127"), M("szov13"),
            M("szov14")}},
        {"szszr5", OneRecord, {M("s100")}},

        // Account classes 6 and 7
        {"szrend6", OneRecord, {M("szov1..szov14")}},
        {"szszr6", OneRecord, {M("s100")}},

        // Account class 8, two screens
        {"szrend8", OneRecord, {
            M("szov1..szov4"), M("szov42").in(Only2024), M("szov5..szov14"), M("szov142"), L("l151..l155"), M("szov15"),
            L("l161..l169"), M("szov16"), M("szov17"), L("l181..l186"), M("szov18..szov26"), L("l271..l273"),
            M("szov27..szov29"), M("szov292"), M("szov30"), M("szov31"), M("szov34"), M("szov35").in(Only2024),
            M("szov38").in(Only2024)}},
        {"szszr8", OneRecord, {M("s100"), M("s200")}},

        // Account class 9 and the appendix
        {"szrend9", OneRecord, {
            M("szov1..szov4"), L("l51"), M("szov5"), L("l61..l65"), M("szov6..szov13"), M("szov20"), L("l131..l136"),
            M("szov14"), L("l141..l146"), M("szov15"), L("l151..l157"), M("szov16"), L("l161..l167"), M("szov17"),
            M("szov18"), L("l181..l189"), L("l1810..l1814"), M("szov19")}},
        {"szszr9", OneRecord, {M("s100"), M("s200")}},

        // Inventory-taking
        {"szlelt", OneRecord, {M("szov1..szov21"), Answer("utemterv"), Answer("ellenor"), Answer("jel")}},
        {"szszl", OneRecord, {M("s100")}},

        // The older petty-cash chapter, which no form edits
        {"szpenz", OneRecord, {M("szov1..szov17")}},
        {"szszp1", OneRecord, {M("s100")}},

        // Its second part
        {"szpenz2", OneRecord, {L("l1..l4"), M("szov1..szov6")}},
        {"szszp2", OneRecord, {M("s100"), M("s200")}},

        // The document order
        {"szbiz", OneRecord, {
            M("szov1..szov3"), L("l41"), L("l42"), M("szov4"), Answer("v5"), M("szov5..szov14"), Answer("v7")}},
        {"szszb", OneRecord, {M("s100")}},

        // The user's own chapter
        {"szsaj", OneRecord, {M("szov1..szov14")}},
        {"szszsaj", OneRecord, {M("s100")}},
    };
}

QList<TableSchema> ledgerTables()
{
    return {
        // The client's own chart of accounts; `konyvel` is "1" for a postable account, "2" for a summary one
        {"fokszam", List, {C("fokszam", 8), C("foknev", 120), C("konyvel", 1)}, fokszamTags},

        // The sample chart, with the client's own number and name (`ffok`, `ffoknev`) for each of its accounts
        {"mfokszam", List,
         {C("fkod", 10), C("mfok", 8), C("ffok", 8), C("mfoknev", 200), C("ffoknev", 200), C("hely", 120)},
         mfokszamTags, [](Table &mfokszam, const Origin &origin) { foktolt(mfokszam, origin.edition); }},
    };
}
// clang-format on

} // namespace

QList<TableSchema> schemaOf(const Edition &edition)
{
    static const QList<TableSchema> all = coreTables() + chapterTables() + ledgerTables() + cashTables();

    QList<TableSchema> tables = all;
    tables.removeIf([&](const TableSchema &table) { return !edition.has(table.only); });
    return tables;
}

TableSchema schemaOf(const Edition &edition, const QString &table)
{
    const QList<TableSchema> tables = schemaOf(edition);
    const auto found = std::ranges::find(tables, table, &TableSchema::name);
    if (found == tables.end())
        qFatal("No table is declared as %s", qPrintable(table));
    return *found;
}
