/*
 * Brings a data set up to the current edition by running version steps over tables held in memory.
 * Each step adds columns, fills them with proposals and moves or clears answers that have changed
 * their meaning. `konv` picks the steps by the stored version and the edition, stamps the new
 * version after the last one and then saves everything together. Many steps fill a column only
 * when `add` reports that it was missing, which protects answers already given.
 */
#include "konv.h"

#include "dataset.h"
#include "ledger/foktolt.h"
#include "rebuild.h"
#include "schema.h"
#include "shell/ladder.h"
#include "shell/text.h"

namespace {

using namespace sources;

// The steps of both editions.

void step411(Conversion &set)
{
    Answers ertsz(set, "ertsz");
    // The text `szovarf` is proposed only along with a new `varf`, so a set that has the column
    // keeps its wording.
    if (ertsz.add({"varf"}, 1)) {
        ertsz.add({"szovarf"});
        ertsz.propose("szovarf", stored("ert", "55", 1));
    }
    set.add("szbiz", {"v5"}, 2);
    set.add("szrend11", {"l1412", "l268"});

    set.changeShared("beall", [](Table &beall) {
        // `beall` belongs to the program folder and not to the set. The width of 150 is what the
        // backup form's entry accepts.
        beall.widen("mentm", 150);
        // The backup form offers the archivers 1 to 3, so a stored 4 goes back to 1.
        if (beall.record().number("mentpr") == 4)
            beall.record().set("mentpr", 1);
    });

    set.add("cegall", {"atkod", "attip", "atkod2", "unev", "irszam", "varos", "cim", "telefon", "szvnev", "szamlasz",
                       "adoszam", "cegjegy", "ksh", "aktev", "kmeghajt", "ermod", "merleg", "bmod"});
    // The columns must exist before `cegadat` runs, since it skips any that the target lacks. They
    // are filled from the register only if these two were missing.
    if (set.add("cegall", {"ktip", "utv"}))
        cegadat(set.client, set.data.table("cegall").record(), set.origin.edition);
}

void step420(Conversion &set)
{
    Table &mfokszam = set.data.table("mfokszam");
    // The sample chart is replaced as a whole; accounts added to it before are not kept.
    mfokszam.clear();
    foktolt(mfokszam, set.origin.edition);

    set.add("szbiz", {"v7"}, 1);
    set.add("szrend11", {"l269", "l270"});
    set.add("szrend3", {"l20"});
    set.add("szrend8", {"l154", "l155", "szov142"});
    Answers szrend9(set, "szrend9");
    // The old texts are cleared only when the ticks are new. Otherwise `szov13` to `szov19` may
    // already hold answers of the new kind.
    if (szrend9.add({"l141..l146", "l151..l157", "l161..l167", "l181..l189", "l1810..l1813"}))
        szrend9.clear({"szov13..szov19"});
}

void step422(Conversion &set)
{
    set.changeShared("ceg", [](Table &ceg) {
        ceg.widen("varos", 40);
        ceg.widen("cim", 50);
    });
}

void step423(Conversion &set)
{
    set.add("szrend3", {"szov26", "szov27"});
}

void step424(Conversion &set)
{
    Answers szrend3(set, "szrend3");
    // The starting value depends on an existing answer: 2 if `szov23` has text, otherwise 1.
    szrend3.add({"arf"}, szrend3.hasText("szov23") ? 2 : 1);
    // Only a text still equal to the earlier proposal is exchanged. One that the user has reworded
    // differs from it and stays.
    if (szrend3.text("szov14") == stored("sz3", "14", 2)(set, "szov14"))
        szrend3.propose("szov14", stored("sz3", "14", 1));
}

void step430(Conversion &set)
{
    Answers szrend9(set, "szrend9");
    szrend9.add({"l1814", "szov20", "l131..l136"});
    // Clearing does not depend on whether the columns were new. `l136` is not among those cleared.
    szrend9.clear({"szov20", "l131..l135"});
    set.addFlag("915");
}

void step433(Conversion &set)
{
    Answers(set, "beszkot").set({{"eva", 2}});
    // Only a chart that has account 572 gets the new name; the account is not added where it is
    // missing.
    if (Record *account = set.data.table("fokszam").find("fokszam", "572"))
        account->set("foknev", "Terv szerinti écs. (200 e Ft alatti eszközök)");
}

// What each edition's last step does to the accruals of account class 3, with texts of its own.

/// The two treatments of an exchange loss had a text each. Now a tick tells which one `szov15` holds, and `szov16` is
/// for the grants expected.
void mergeExchangeLoss(Conversion &set, const Source &grants)
{
    Answers szrend3(set, "szrend3");
    // Keeps the merge from happening twice. A set converted by the 2020 edition has these ticks
    // from `step435`, and its `szov16` may by now hold the text on grants, which a second merge
    // would take for an exchange loss.
    if (!szrend3.add({"l121", "l122"}))
        return;
    // If both texts are filled, `szov15` wins and `szov16` is dropped. If only `szov16` is filled,
    // it moves to `szov15` and `l122` is ticked.
    if (szrend3.hasText("szov15"))
        szrend3.set({{"l121", true}, {"szov16", ""}});
    else if (szrend3.hasText("szov16"))
        szrend3.set({{"l122", true}, {"szov15", szrend3.text("szov16")}, {"szov16", ""}});
    // Must follow the merge, which has emptied `szov16` for its new use.
    if (set.pev >= 2022 && szrend3.ticked("l19"))
        szrend3.propose("szov16", grants);
}

/// The statute has known no extraordinary expenses since 2016.
void dropExtraordinaryExpenses(Conversion &set, const Source &replacement)
{
    Answers szrend3(set, "szrend3");
    // The year 2015 keeps its text and 2016 is the first to lose it. A text that does not mention
    // the word is left alone.
    if (set.pev > 2015 && szrend3.text("szov14").contains(u"rendkívüli", Qt::CaseInsensitive))
        szrend3.propose("szov14", replacement);
}

// Has the shape of a `Source`, so it can be passed where `stored` or `resolved` would be. The text
// is the same for every set, hence the unnamed parameters.
QString liabilityTakenOver(Conversion &, const QString &)
{
    return "A társaság az ellentételezés nélkül, véglegesen átvállalt és pénzügyileg még nem rendezett kötelezettséget "
           "a szerződés szerinti összegben, egyéb ráfordításként számolja el. Ezt az összeget a tartozásátvállalás "
           "időszakában halasztott ráfordításként mutatja ki. Az elhatárolást az átvállalt kötelezettség szerződés "
           "szerinti pénzügyi rendezésekor, a teljesítésnek megfelelően szünteti meg az egyéb ráfordításokkal szemben.";
}

void step435(Conversion &set)
{
    set.add("szrend3", {"szov28"});
    mergeExchangeLoss(set, stored("sz3", "29", 1));
    dropExtraordinaryExpenses(set, liabilityTakenOver);
}

// The step of the 2024 edition, in its parts.

void clientAndSampleChart(Conversion &set)
{
    set.add("cegall", {"ermod16"}, 1);
    // The search prevents a second account 899 if the chart has one already.
    if (Table &mfokszam = set.data.table("mfokszam"); !mfokszam.find("fkod", "899"))
        mfokszam.append({{"fkod", "899"}, {"mfok", "899"}, {"mfoknev", "Halasztott adókülönbözet"}});
}

void classes1To4(Conversion &set)
{
    set.add("szrend11", {"l1413", "l271", "szov35"});
    set.addFlag("213", {"200", "299"});

    Answers szrend3(set, "szrend3");
    szrend3.add({"l31"});
    // Sets that went through `step435` have `szov28` already, so their text is not proposed anew
    // here.
    if (szrend3.add({"szov28"}) && szrend3.ticked("l19"))
        szrend3.propose("szov28", resolved("sz3", "28", 1));
    mergeExchangeLoss(set, resolved("sz3", "29", 1));
    dropExtraordinaryExpenses(set, resolved("sz3", "14", 1));

    Answers szrend4(set, "szrend4");
    szrend4.add({"l103", "szov38"});
    szrend4.proposeAgain("szov6", resolved("sz4", "07", 3));
    szrend4.proposeAgain("szov7", resolved("sz4", "08", 1));
    szrend4.proposeAgain("szov11", resolved("sz4", "11", 1));
    szrend4.proposeAgain("szov14", proposedBy("szr41"));
    szrend4.proposeAgain("szov19", proposedBy("szr42"));
    szrend4.proposeAgain("szov25", resolved("sz4", "25", 1));
    set.addFlag("715", {"700", "799", "703"});
}

void classes5To9(Conversion &set)
{
    Answers szrend5(set, "szrend5");
    szrend5.add({"l318"});
    szrend5.proposeAgain("szov2", proposedBy("szr51"));

    Answers szrend8(set, "szrend8");
    if (szrend8.add({"szov42", "szov38"}))
        szrend8.propose("szov42", stored("sz8", "03", 2));
    szrend8.proposeAgain("szov13", resolved("sz8", "13", 1));
    szrend8.proposeAgain("szov34", proposedBy("szr82"));

    Answers szrend9(set, "szrend9");
    // A set that has just come through `step430` had `l134` cleared there, so this is passed over
    // for it.
    if (szrend9.ticked("l134"))
        szrend9.proposeAgain("szov20", proposedBy("szr91"));
    szrend9.proposeAgain("szov19", proposedBy("szrf"));
}

void reportingAndValuation(Conversion &set)
{
    Answers beszkot(set, "beszkot");
    beszkot.add({"halasztott"}, 2);
    // `v4` marks the texts as rearranged. A second pass would shift them again and push the
    // sustainability report out of its place.
    if (beszkot.add({"v4"}, 1)) {
        // The sustainability report takes `szov4`, and the two pages of the profit and loss statement become one.
        QStringList profitAndLoss{beszkot.text("szov5"), beszkot.text("szov6")};
        // Dropping blank pages first avoids a stray line break when only one page was filled.
        profitAndLoss.removeIf(isBlank);
        // With A, B and C in `szov4`, `szov5` and `szov6`, the result is an empty `szov4`, A in
        // `szov5`, and B and C on separate lines in `szov6`. The values are all read before any is
        // written.
        beszkot.set({{"szov6", profitAndLoss.join(crlf)}, {"szov5", beszkot.text("szov4")}, {"szov4", ""}});
    }

    Answers ertsz(set, "ertsz");
    if (ertsz.add({"v71"}, 2)) {
        ertsz.add({"szov71"});
        ertsz.propose("szov71", proposedBy("kertsz2"));
    }
    ertsz.proposeAgain("szov11", proposedBy("kertsz1"));
    set.addFlag("F15", {"F00", "F08"});
}

void cashManagement(Conversion &set)
{
    const Edition &edition = set.origin.edition;
    // The table `kerd` stands for the whole group: if it is there, none of the tables of the 2024
    // edition is made.
    if (!set.data.folder().hasTable("kerd")) {
        for (const TableSchema &table : schemaOf(edition)) {
            if (table.only == Only2024)
                set.data.put(table.create(set.origin));
        }
    }

    // The flags of the older petty-cash chapter give way to those that a new data set has.
    const auto isCashFlag = [](const Record &row) {
        const QString lap = row.text("lap");
        return lap.startsWith(u'P') || lap.startsWith(u'Q') || lap.startsWith(u'R');
    };
    Table &kesz = set.data.table("kesz");
    // The old flags go before the new ones come, as both begin with the same letters and would be
    // removed together.
    kesz.removeIf(isCashFlag);
    // The column is widened before the codes of a new set are appended to it.
    kesz.widen("lap", 4);
    for (const Record &row : schemaOf(edition, "kesz").create(set.origin)) {
        if (isCashFlag(row))
            kesz.append({{"lap", row.value("lap")}});
    }
}

} // namespace

void konv(Conversion conversion)
{
    // Steps run from top to bottom, and equal versions are parts of one step. A set at "430" in
    // the 2024 edition runs 433 and then the five parts of 440; 435 belongs to the 2020 edition
    // alone.
    const Ladder<Conversion> ladder{
        {"411", step411},
        {"420", step420},
        {"422", step422},
        {"423", step423},
        {"424", step424},
        {"430", step430},
        {"433", step433},
        {"435", step435, Only2020},
        {"440", clientAndSampleChart, Only2024},
        {"440", classes1To4, Only2024},
        {"440", classes5To9, Only2024},
        {"440", reportingAndValuation, Only2024},
        {"440", cashManagement, Only2024},
    };

    const Edition &edition = conversion.origin.edition;
    Answers cegall(conversion, "cegall");
    // The version is read before the steps and overwritten only after them, so an error on the way
    // leaves the stored set with its old version.
    ladder.climb(cegall.text("cverzio"), edition, conversion);
    cegall.add({"cev"}); // the oldest sets do not say which edition made them
    cegall.set({{"cverzio", edition.pcver}, {"cev", QString::number(edition.year())}});

    // They describe the tables as they were; without them the set is rebuilt even if this entry gets no further.
    conversion.data.save(freeing(conversion.data.folder()));
}
