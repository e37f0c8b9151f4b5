#include "assembly.h"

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
        .webServer = webServer(),
    };
    return {edition, mainMenu(), commonForms()};
}
