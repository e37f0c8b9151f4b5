#include "assembly.h"
#include "chapters.h"
#include "chapters/cash/paperforms.h"
#include "output/newdocument.h"
#include "printouts.h"

namespace {

/// The questionnaire and the attachments, with what the buttons of the PDF and RTF forms open.
Forms paperForms()
{
    Forms forms{{"kerdesek", kerdesek},
                {"mellekl", mellekl},
                {"mellekl pdf-each", saveAttachmentsInFileEach},
                {"mellekl pdf-one", saveAttachmentsInOneFile}};
    for (const QString name : {"mellm.rtf", "mellm.dotx"})
        forms.insert(name, [name](Program &program) { newDocument(program, name); });
    return forms;
}

} // namespace

Assembly zentavir24()
{
    const Edition edition{
        .tag = Only2024,
        .pverzio = "2024.01 (2024.10.29.)",
        .pcver = "440",
        .templateFolder = "MINTA24",
        .firstPageNumber = 0,
        .dialogTitle = "Merkavo",
        .kep1Tooltips = false,
        .thinBorders = false,
        .changesTitle = "Merkavo   -  Módosítások",
        .changes = {"2024.01 (2024.10.31):",
                    "         A számviteli törvény 2024. évi módosításai beépítésre kerültek."},
        .keepsUnknownAccountKeys = true,
        .hasCashPolicy = true,
        .asksOlderProfitAndLoss = false,
        // So that a restore can refuse a backup of an older edition, which had no cash policy.
        .namesBackupRelease = true,
        // Installing makes them, and keeps those that are there.
        .makesKeptTemplates = false,
        .checksRtfFolder = true,
        .rtfTitle = "Dokumentumok nyomtatása RTF formátumban",
        // Its 31 steps end at 87%.
        .rebuildStep = 3,
        .webServer = webServer(),
        .installerPath = "letoltes/frissites/ZENTAVIR_TEL_2024.exe",
        .orderPath = "szoftverkovetesek-megrendelese",
        .downloadCaption = "A program frissítésének letöltése",
    };
    Forms forms = commonForms();
    forms.insert(editorsOf(cashChapters()));
    forms.insert(printingForms24(cashChapters()));
    forms.insert(paperForms());
    return {edition, mainMenu(), forms};
}
