/*
 * Decides whether an edition may open a data set, and supplies the Hungarian wording for the cases
 * where it may not. Two tables of rules, one for each edition, hold the years, bounds and
 * messages; `entryRules` picks one and `admission` applies it to the versions stored in `cegall`.
 * Nothing is kept between calls: the rules are built anew each time.
 */
#include "entryrules.h"

namespace {

// Versions are compared as text. That agrees with their numeric order as long as they have three
// digits, as the bounds here do.
const QString oldestConverted = "400";

QString startInstead(const QString &edition, const QString &ending)
{
    return QString("Lépjen ki ebből a programból és indítsa el a \"Merkavo %1\" programot%2").arg(edition, ending);
}

EntryRules::OlderProgram madeWith(const QString &below, const QString &edition, const QString &ending)
{
    return {below,
            {"Az állományokat csak azzal a programverzióval tudja megtekinteni, amivel létrehozta azokat.",
             QString("A kiválasztott állományt a \"Merkavo %1\" verziójával készítette el.").arg(edition),
             startInstead(edition, ending)}};
}

// These come first in both editions' lists, because their bounds are the lowest.
QList<EntryRules::OlderProgram> earliestPrograms(const Edition &edition)
{
    const QString notOurs = QString("Az állományok nem a %1. évi programmal készültek!").arg(edition.year());
    return {
        {oldestConverted,
         {notOurs, "Használja a megfelelő programot!", "Lépjen ki a programból és indítsa el a 2009. évi programot!"}},
        {"410",
         {notOurs, "Használja  a megfelelő programot!", "Lépjen ki a programból és indítsa el a 2012. évi programot!"}},
    };
}

QStringList previousEditionNote(const QString &edition, const QString &ending)
{
    return {QString("Az állományt a \"Merkavo %1\" verziójával készítette el.").arg(edition),
            startInstead(edition, ending), ""};
}

// `olderPrograms` must stay in ascending order of its bounds, since `admission` stops at the first
// one above the set's version. "425" passes 400, 410 and 420 and stops at "430", which names the
// 2016 program.
EntryRules rules2024(const Edition &edition)
{
    return {
        .caption = "Merkavo",
        .limitsYear = true,
        .firstCreatedYear = 2024,
        .tooEarlyToCreate = "A program 2024 évi verziójával dolgozik, ami a 2024.01.01-től hatályos jogszabályoknak "
                            "megfelelő számviteli politikát készíti el.",
        .firstConvertedYear = 2023,
        .olderPrograms = earliestPrograms(edition) << madeWith("420", "2015", " (zentavir15.exe) !")
                                                   << madeWith("430", "2016", " (zentavir16.exe)  !")
                                                   << madeWith("433", "2018", " (zentavir18.exe)! ")
                                                   << madeWith("440", "2020", " (zentavir20.exe)! "),
        .previousEdition = "2020",
        .previousEditionNote = previousEditionNote("2020", " (zentavir20.exe)!"),
        .conversionQuestion = {"Szeretné az állományt a 2024 évi verzióban használni?",
                               "Az elkészített dokumnetumot újra át kell néznie!",
                               "Folytatja a belépést és az adatok konvertálását a 2024-es programba?"},
    };
}

EntryRules rules2020(const Edition &edition)
{
    const QString onTheDesktop = " (zentavir18.exe, ikon az asztalon)!";
    return {
        .caption = "Merkavo  2018",
        .limitsYear = false,
        .firstCreatedYear = 2018,
        .tooEarlyToCreate = "A program 2020-as verziójával dolgozik, ami a 2018.01.01-től hatályos jogszabályoknak "
                            "megfelelő számviteli politikát készíti el.",
        .missingContainerTitle = "HIBA!",
        .firstConvertedYear = 2020,
        .olderPrograms = earliestPrograms(edition) << madeWith("420", "2015", "!") << madeWith("430", "2016", "!")
                                                   << madeWith("433", "2018", onTheDesktop),
        .previousEdition = "2018",
        .previousEditionNote = previousEditionNote("2018", onTheDesktop),
        .conversionQuestion = {"Szeretné az állományt a 2020 évi verzióban használni?",
                               "A korábban elkészített szövegek nem frissülnek automatikusan, a módosításhoz a "
                               "\"Javasolt szöveg beírása\" gombra kell kattintania.",
                               "Folytatja a belépést az 2020-as programba?"},
    };
}

} // namespace

EntryRules entryRules(const Edition &edition)
{
    // Whatever lacks the 2024 tag gets the rules of 2020.
    return edition.has(Only2024) ? rules2024(edition) : rules2020(edition);
}

Admission admission(const Record &cegall, int year, const Edition &edition)
{
    const EntryRules rules = entryRules(edition);
    const QString editionYear = QString::number(edition.year());
    // A set without the column `cev` counts as made in 2009, which is earlier than either edition.
    const QString cev = cegall.has("cev") ? cegall.text("cev") : "2009";
    const QString cverzio = cegall.text("cverzio");

    // Four-digit years compare correctly as text. This test comes first, so a newer set is turned
    // down whatever its data version.
    if (cev > editionYear)
        return {Admission::MadeByNewer};
    // Either a version too old to convert or an early year of an earlier edition is turned down.
    // In the 2024 edition a set of 2020 with version "435" and the year 2022 fails the second
    // test, as 2022 is below 2023, and the bound "440" then names the 2020 program.
    if (cverzio < oldestConverted || (cev < editionYear && year < rules.firstConvertedYear)) {
        for (const auto &[below, lines] : rules.olderPrograms) {
            if (cverzio < below)
                return {Admission::MadeByOlder, lines};
        }
        // Reached when no bound lies above the version, as with "433" in the 2020 edition, whose
        // last bound is "433" itself. The verdict then carries no lines.
        return {Admission::MadeByOlder};
    }
    // In the 2024 edition a set of 2020 for the year 2024 is converted on request, while the same
    // set for 2023 is admitted outright.
    return {cev == rules.previousEdition && year == edition.year() ? Admission::OnRequest : Admission::Admitted};
}
