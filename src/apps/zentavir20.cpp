#include "assembly.h"

Assembly zentavir20()
{
    const Edition edition{
        .tag = Only2020,
        .pverzio = "2020.03 (2024.10.31.)",
        .pcver = "435",
        .templateFolder = "MINTA20",
        .firstPageNumber = 1,
        .dialogTitle = "",
        .kep1Tooltips = true,
        .thinBorders = true,
        .webServer = webServer(),
    };
    return {edition, mainMenu(), commonForms()};
}
