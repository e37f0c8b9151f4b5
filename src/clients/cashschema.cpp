/*
 * Declares the tables of the cash rules and the texts that their answers start with. Each
 * declaration gives a table's name, its kind and its columns with their initial values; five of
 * the one-record tables also carry a fill function. These functions copy template texts from the
 * folder in Origin into the record's memos through copyTexts(). A memo named in a fill function
 * must therefore also be declared as a column of that table. cashTables() hands out the whole
 * list, limited to one edition.
 */
#include "cashschema.h"

#include "platform/tables/tablefile.h"
#include "shell/templates.h"
#include "shell/text.h"

namespace {

using namespace columns;
using enum TableSchema::Kind;

/// A template text, and the memo that starts with it.
struct Copied
{
    // The entry's key in the template table.
    QString key;
    // The memo column that receives the text.
    QString memo;
    // Which variant of the entry is taken, as one key can have several: in p03sz, key 08 gives pn2
    // its first and pn3 its second.
    int alternative = 1;
};

// Opens the template table once for the whole list and writes into the current record of the
// answers. Each memo is overwritten, so anything to be added to a text has to follow this call.
void copyTexts(Table &answers, const Origin &origin, const QString &from, const QList<Copied> &texts)
{
    const TableFile templates(origin.pmkonyv, from, Access::Shared);
    for (const auto &[key, memo, alternative] : texts)
        answers.record().set(memo, templateText(templates.table(), key, alternative));
}

void fillBevezet(Table &bevezet, const Origin &origin)
{
    copyTexts(bevezet, origin, "p01sz", {{"01", "bev"}, {"02", "penzkez", 2}});
    Record &answers = bevezet.record();
    // Has to come after the copying, which would otherwise overwrite the sentence. It reads hatdat
    // from the record, so the initial date must already be there: with 15 February 2007 the memo
    // starts with the sentence for 2007.02.15, then an empty line, then the template text.
    answers.set("bev", effectiveDateSentence(answers.date("hatdat")) + crlf + crlf + answers.text("bev"));
}

// clang-format off
void fillPszab(Table &pszab, const Origin &origin)
{
    // Three template tables feed this one record, and the same key means a different text in each:
    // 01 gives pszem1 here and pe1 from p03sz.
    copyTexts(pszab, origin, "p02sz", {
        {"01", "pszem1"}, {"03", "osszeferh"}, {"04", "helyseg1"}, {"05", "helyseg2"}, {"06", "szall"}, {"07", "rendkny"},
        {"08", "bankel"}, {"11", "pmosm"}, {"12", "korlatm"}, {"13", "art17"}});
    copyTexts(pszab, origin, "p03sz", {
        {"01", "pe1"}, {"02", "pe2"}, {"03", "pe3"}, {"04", "pe4"}, {"05", "pe5"}, {"06", "ph"}, {"07", "pe"}, {"08", "pn2"},
        {"08", "pn3", 2}, {"09", "pn4"}, {"10", "pk1"}, {"11", "pk3"}, {"12", "pz1"}, {"13", "pz2"}, {"14", "pj"},
        {"15", "po"}, {"16", "pm"}, {"17", "pn1"}, {"18", "pker1"}, {"19", "pker3", 2}});
    // The other entries used from p04sz belong to fuvbolt. Here the third alternative is named
    // explicitly, since leaving it out would copy the first.
    copyTexts(pszab, origin, "p04sz", {{"13", "zaro1", 3}});
}

void fillFuvbolt(Table &fuvbolt, const Origin &origin)
{
    // Gives each memo of fuvbolt a text, so a memo column added to the table starts empty unless
    // it is listed here too. The keys need not be consecutive: 02 and 03 are not taken.
    copyTexts(fuvbolt, origin, "p04sz", {
        {"01", "szmod"}, {"04", "elsz1"}, {"05", "elsz2"}, {"06", "elszfm"}, {"07", "em1"}, {"08", "em2"}, {"09", "tm1"},
        {"10", "tm2"}, {"11", "tm3"}, {"12", "kom"}});
}

void fillPszab2(Table &pszab2, const Origin &origin)
{
    // The memos ell2 and egyebm of this table get no template text.
    copyTexts(pszab2, origin, "p05sz", {
        {"01", "elo1"}, {"02", "elo2"}, {"03", "elo3"}, {"04", "elo4"}, {"05", "elo5"}, {"06", "elo6"}, {"07", "pm1"},
        {"08", "ell1"}});
}

void fillBankforg(Table &bankforg, const Origin &origin)
{
    // Covers all five memos of bankforg; fel1 and fel2 are declared together as a range.
    copyTexts(bankforg, origin, "p06sz", {{"01", "kpbank"}, {"02", "bank"}, {"03", "bankk"}, {"04", "fel1"}, {"05", "fel2"}});
}

QList<TableSchema> declared()
{
    // Logical columns that start as true, where a plain L leaves the start value unset here. One
    // call can cover a range of names.
    const auto Ticked = [](const QString &names) { return L(names).initially(true); };
    // Whole amounts of width 8 that start at 0 unless told otherwise, as efosz does with
    // 1'000'000.
    const auto Forints = [](const QString &names, int initial = 0) { return N(names, 8).initially(initial); };

    // A name such as pe1..pe5 stands for a run of separate columns, which fillPszab() fills one by
    // one as pe1, pe2 and so on. The empty braces before a fill function hold the place of a
    // member that these tables leave at its default; without them the function would land in the
    // wrong position. When a column is renamed, the fill functions have to follow, because they
    // refer to columns by text and the compiler cannot notice a mismatch.
    return {
        // The answers that steer several chapters
        {"kerd", OneRecord, {
            Answer("telhely"), Answer("egytel"), Answer("tobbtel"), Answer("valutap"), Answer("bankkartya"),
            Answer("elszell"), Answer("boltip"), Answer("boltforg"), Answer("egyebvane"), Answer("egyeb"),
            Answer("megbizott"), Answer("helyettes"), Answer("ellenor"), Answer("helyseg"), Answer("szallitas"),
            Answer("nyitva"), Answer("bizonylat"), Answer("jelentes")}},

        // The introduction: its preview and answers; the sites, the accounts at home and abroad, the currency tills
        {"szbevez", OneRecord, {M("ny1")}},
        {"bevezet", OneRecord, {
            C("szekhely", 60), C("telhely", 60), Answer("kartyao"), M("kartyaom"), M("boltok"),
            D("hatdat").initially(QDate(2007, 2, 15)), D("moddat"), M("bev"), M("penzkez")}, {}, fillBevezet},
        {"telhely", List, {C("cim", 60), L("alpenzt"), Forints("zaro")}},
        {"bankok", List, {C("nev", 40), C("iban", 4), C("szszam", 24), C("renk", 30)}},
        {"bankkulf", List, {C("nev", 40), C("iban", 6), C("szszam", 40), C("renk", 30)}},
        {"valutap", List, {C("vnem", 5), C("cim", 60)}},

        // General rules 1 and 2, and the closing balance of 3; the persons who handle cash, the security devices
        {"szszab", OneRecord, {M("ny1..ny2")}},
        {"pszab", OneRecord, {
            L("etkut"), L("belyeg"), L("kozt"), L("udules"), L("csekk"), L("egyeb"), M("egyebm"), L("illetek"),
            L("bizonylat"), L("ertekpapir"), M("pszem1"), Ticked("kf1..kf4"), M("pszem3"), Ticked("pth"), Ticked("pte"),
            Ticked("ptu"), M("osszeferh"), M("helyseg1"), L("hatfok1"), C("hatfok2", 150), L("racsvan"), L("racsnincs"),
            L("riaszto"), L("feszit"), M("helyseg2"), Answer("vved"), C("egyszall", 70), L("efo"), L("kfo"), L("tfo"),
            Forints("efosz", 1'000'000), Forints("kfosz1", 1'000'000), Forints("kfosz2", 3'000'000),
            Forints("tfosz", 3'000'000), M("szall"), C("h1..h4", 8), C("k1..k4", 8), C("sz1..sz4", 8), C("cs1..cs4", 8),
            C("p1..p4", 8), C("s1..s4", 8), C("dat", 60), M("egyebny"), M("rendkny"), M("bankel"), Answer("korlat", 2),
            M("korlatm"), M("art17"), M("pe1..pe5"), Answer("jegyell"), Forints("ertek"), Forints("ertek2"), M("ph"),
            M("pe"), M("pn1..pn4"), Answer("pkb"), M("pk1..pk3"), Answer("pz"), M("pz1..pz2"), M("pj"), M("po"),
            Answer("pm1"), M("pm"), Answer("zaro0", 3), M("zaro1"), Answer("zaro11"), Forints("max1..max2", 3'000'000),
            M("zaro2"), Forints("bef1"), Answer("bef"), M("zaro3..zaro4"), Answer("pmos"), M("pmosm"), M("pker1"),
            Answer("pker2"), M("pker3"), Answer("zaro21"), N("sz21", 2).initially(10), Forints("max21", 3'000'000),
            Answer("zaro22"), N("sz22", 2).initially(10), Forints("max22", 3'000'000)}, {}, fillPszab},
        {"pkez", List, {C("beo", 20), C("nev", 40), C("cim", 60)}},
        {"vagyonv", List, {C("eszkoz", 30), C("erthat", 30)}},

        // General rules 3: drivers and shop tills; the change money of each till, the tills with a card reader
        {"szfb", OneRecord, {M("ny1")}},
        {"fuvbolt", OneRecord, {
            Answer("fuvvan"), Answer("szmod1..szmod2"), Answer("atig"), M("szmod"), Answer("kesze"), Answer("elsz"),
            M("elsz1..elsz2"), Answer("elszf"), M("elszfm"), Answer("psz"), Answer("ebev"), M("em1"), Forints("valto"),
            M("em2"), Answer("tbev"), Answer("tbh"), M("tm1..tm3"), Answer("ko"), M("kom")}, {}, fillFuvbolt},
        {"valtop", List, {C("penztar", 60), Forints("ossz")}},
        {"kartyao", List, {C("penztar", 60)}},

        // General rules 4; further titles of advances, proofs of their settlement, sources of cash, titles of withdrawal
        {"szszab2", OneRecord, {M("ny1..ny2")}},
        {"pszab2", OneRecord, {
            Answer("evan"), M("elo1"), Forints("eloossz"), M("elo2..elo3"), Ticked("ej1..ej6"), L("ej7"),
            Ticked("el1..el5"), L("el6"), M("elo4..elo6"), M("pm1"), Ticked("np1..np2"), L("np3..np4"),
            Ticked("pcs1..pcs7"), L("pcs8"), Answer("jogcimad"), Answer("kiell"), M("ell1"), Answer("mikore"), M("ell2"),
            M("egyebm")}, {}, fillPszab2},
        {"elojog", List, {C("nev", 60)}},
        {"elism", List, {C("nev", 60)}},
        {"pnov", List, {C("nev", 60)}},
        {"pcsok", List, {C("nev", 60)}},

        // The bank accounts; who may use them, the cards, further ways of disposal and of withdrawal
        {"bankforg", OneRecord, {M("kpbank"), M("bank"), L("r1..r5"), L("f1..f4"), M("bankk"), M("fel1..fel2")}, {},
         fillBankforg},
        {"bankok2", List, {C("szszam", 24), C("nev", 40), L("alair"), L("elektro")}},
        {"bkartya", List, {C("szszam", 24), C("kartyasz", 20), C("nev", 30)}},
        {"rendk", List, {C("nev", 60)}},
        {"kpfel", List, {C("nev", 60)}},
    };
}
// clang-format on

} // namespace

QList<TableSchema> cashTables()
{
    QList<TableSchema> tables = declared();
    // Set here for the whole list, so a table added to declared() is limited to the edition
    // without saying so itself. The loop needs the reference, as it changes the tables in place.
    for (TableSchema &table : tables)
        table.only = Only2024;
    return tables;
}

// Gives the date as 2007.02.15, followed by a full stop and a space so that more text can be
// appended directly. An invalid date formats as an empty text and leaves its place in the sentence
// blank.
QString effectiveDateSentence(QDate hatdat)
{
    return "A pénzkezelési szabályzat hatályba lépésének dátuma " + hatdat.toString("yyyy.MM.dd") + ". ";
}
