/*
 * Puts together the 2020 edition from its settings, the main menu and the table that maps form
 * names to the functions opening them. The table starts from the common forms, then takes the
 * printing forms, the forms listed here and nyito1. Each entry is called with the running Program,
 * so a form is reached by its name alone.
 */
#include "assembly.h"
#include "clients/nyito1.h"
#include "edition2020/docnyom.h"
#include "edition2020/mentr.h"
#include "edition2020/nyleir.h"
#include "edition2020/nyomfile.h"
#include "edition2020/visszatr.h"
#include "printouts.h"

namespace {

// A form that needs a further argument is wrapped in a lambda that binds it, so nyleir serves two
// names, once with "A" and once with "L". docnyom is given the function policySections itself, not
// a finished list, and so can settle withChart when it calls it.
Forms ownForms()
{
    return {
        {"visszatr", visszatr},
        {"nyleir A", [](Program &program) { nyleir(program, "A"); }},
        {"nyleir L", [](Program &program) { nyleir(program, "L"); }},
        // No menu bar leads to these; they are opened by name.
        {"mentr A", [](Program &program) { mentr(program, "A"); }},
        {"mentr T", [](Program &program) { mentr(program, "T"); }},
        {"nyomfile", nyomfile},
        {"nyomfile2", nyomfile2},
        {"docnyom", [](Program &program) { docnyom(program, policySections); }},
    };
}

} // namespace

Assembly zentavir20()
{
    // hasCashPolicy goes together with the forms added below: the other edition sets it and adds
    // the cash editors and cash printing forms, while this one does neither.
    const Edition edition{
        .tag = Only2020,
        .pverzio = "2020.03 (2024.10.31.)",
        .pcver = "435",
        .templateFolder = "MINTA20",
        .firstPageNumber = 1,
        .dialogTitle = "",
        .kep1Tooltips = true,
        .thinBorders = true,
        .changesTitle = "Módosítások",
        .changes = {"2020.01 (2021.03.08):", "        Megváltoztak az értékhatárok.", "", "2020.02 (2022.03.02):",
                    "        A 2021.01.01-től hatályos, 2020.11.27-től alkalmazható változások",
                    "        a számlarend 8. és 9. számlaosztályának három oldalát érintik.", "",
                    "2020.03 (2024.10.31):",
                    "        A számlarendben a 3. számlaosztály 1. képernyőjének három oldala módosult."},
        .keepsUnknownAccountKeys = false,
        .hasCashPolicy = false,
        // Its reporting-obligation chapter still chooses a text by it.
        .asksOlderProfitAndLoss = true,
        .namesBackupRelease = false,
        .makesKeptTemplates = true,
        .checksRtfFolder = false,
        .rtfTitle = "",
        // Its 21 steps end at 95%.
        .rebuildStep = 5,
        .webServer = webServer(),
        .installerPath = "static/win2/ZENTAVIR_TEL_2020.exe",
        .orderPath = "megrendel.php",
        .downloadCaption = "Frissítés letöltése",
    };
    Forms forms = commonForms();
    forms.insert(printingForms20());
    forms.insert(ownForms());
    forms.insert("nyito1", nyito1);
    return {edition, mainMenu(), forms};
}
