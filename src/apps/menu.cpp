#include "assembly.h"

QList<Pad> mainMenu()
{
    const Bar line;
    const Bar line2020{.only = Only2020};

    // clang-format off
    return {
        {"Ugyfelek", {
            {"Átlépés másik ügyfélre", "cegvalt"},
            line,
            {"Ügyfél adatainak módosítása", "tkugyf"}}},
        {"Előkészítés", {
            {"Főkönyvi számok feltöltése", "fokszkep"},
            {"Saját  főkönyvi számok hozzárendelése a minta számlatükörhöz", "gymfoksz"},
            line2020,
            {.caption = "Feltöltés másik ügyfél állományából", .form = "nyito1", .only = Only2020}}},
        {"Számvitel", {
            {"Beszámolási kötelezettség", "kbeszkot", "B00"},
            line,
            {"Könyvvezetési kötelezettség", "kkonyvk", "K00"},
            line,
            {"Értékelési szabályok / 1", "kertsz1", "E00"},
            {"Értékelési szabályok / 2", "kertsz2", "F00"},
            {"Értékelési szabályok / 3", "kertsz3", "G00"},
            line,
            {"Bizonylati rend", "bizrend", "T00"}}},
        {"Számlarend", {
            {"1. számlaosztály / 1", "szr11", "100"},
            {"1. számlaosztály / 2", "szr12", "200"},
            line,
            {"2. számlaosztály", "szr21", "300"},
            line,
            {"3. számlaosztály / 1", "szr31", "400"},
            {"3. számlaosztály / 2", "szr32", "500"},
            line,
            {"4. számlaosztály / 1", "szr41", "600"},
            {"4. számlaosztály / 2", "szr42", "700"},
            line,
            {"5. számlaosztály", "szr51", "800"},
            line,
            {"6-7. számlaosztály", "szr61", "900"},
            line,
            {"8. számlaosztály / 1", "szr81", "C00"},
            {"8. számlaosztály / 2", "szr82", "D00"},
            line,
            {"9. számlaosztály", "szr91", "A00"},
            line,
            {"Függelék", "szrf", "H00"},
            line,
            {"Számlatükör", "gyfoksz"}}},
        {"Leltár", {
            {"Leltár", "szlelt1", "L00"},
            line,
            {"Saját fejezet", "sajat", "S00"}}},
        {"Pénzkezelési szabályzat", {
            {"Kérdések a szabályzat elkészítéséhez", "kerdesek"},
            line,
            {"Bevezetés", "p01bevez", "P100"},
            {"Pénzkezelési szabályzat  /  1", "p02szab", "P200"},
            {"Pénzkezelési szabályzat  /  2", "p03szab", "P300"},
            {"Pénzkezelési szabályzat  /  3", "p04fb", "P400"},
            {"Pénzkezelési szabályzat  /  4", "p05szab", "P500"},
            {"Bankszámlák készpénzforgalma", "p06szab", "P600"},
            line,
            {"Mellékletek", "mellekl"}},
            Only2024},
        {"Nyomtatás", {
            {"Nyomtatás dokumentumként (rtf formátumban)", "rtfnyom"},
            line,
            {"Nyomtatás pdf fájlként", "pdfnyom"},
            line,
            {"Fejezetek nyomtatása", "resznyom"}},
            Only2024},
        {"Nyomtatás", {
            {"Nyomtatás", "resznyom"},
            line,
            {"Nyomtatás dokumentumként (rtf formátumban)", "rtfnyom"}},
            Only2020},
        {.caption = "Szerkesztés", .only = Only2020, .kind = Pad::Editing},
        {"Beállítások", {
            {"Ablakok mérete", "meret"}}},
        {"Karbantartás", {
            {"Adatállományok rendezése", "indexel"},
            line,
            {"Aktuális cég adatainak mentése", "ment A"},
            {"Teljes állomány mentése", "ment T"},
            line,
            {"Adatok visszatöltése", "visszat"},
            {.caption = "Adatok visszatöltése régi mentésből", .form = "visszatr", .only = Only2020},
            line,
            {.caption = "Névjegy", .form = "nevj", .closesTables = false}}},
        {.caption = "Kilépés", .bars = {{.form = "kilepes"}}, .kind = Pad::Command},
    };
    // clang-format on
}
