/*
 * Declares the main menu of both editions as one list of pads, whose bars pair a caption with the
 * name of the form to open. What belongs to a single edition is marked on the bar or on the whole
 * pad, and the unmarked rest is common. The form names tie the menu to the rest of the program:
 * the tables of forms are keyed by them and `withMarks` finds the chapters by them, so a name
 * changed here has to change there as well.
 */
#include "assembly.h"

// The pad Nyomtatás stands here twice, once for each edition, because the bars and their order
// differ: PDF printing is only in the one for 2024. A form name is a whole key even with a space
// in it, so "ment A" and "ment T" lead to two different functions. Szerkesztés has no bars of its
// own here and is told apart by its kind, as is Kilépés, whose single bar has a form but no
// caption.
QList<Pad> mainMenu()
{
    // A bar left at its defaults, with neither caption nor form, serves as the line between two
    // groups.
    const Bar line;
    // This line goes with a bar that only the 2020 edition has. In Előkészítés it parts off
    // `nyito1`; a common line there would leave the 2024 pad ending in a line with nothing below
    // it.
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
            {"Beszámolási kötelezettség", "kbeszkot"},
            line,
            {"Könyvvezetési kötelezettség", "kkonyvk"},
            line,
            {"Értékelési szabályok / 1", "kertsz1"},
            {"Értékelési szabályok / 2", "kertsz2"},
            {"Értékelési szabályok / 3", "kertsz3"},
            line,
            {"Bizonylati rend", "bizrend"}}},
        {"Számlarend", {
            {"1. számlaosztály / 1", "szr11"},
            {"1. számlaosztály / 2", "szr12"},
            line,
            {"2. számlaosztály", "szr21"},
            line,
            {"3. számlaosztály / 1", "szr31"},
            {"3. számlaosztály / 2", "szr32"},
            line,
            {"4. számlaosztály / 1", "szr41"},
            {"4. számlaosztály / 2", "szr42"},
            line,
            {"5. számlaosztály", "szr51"},
            line,
            {"6-7. számlaosztály", "szr61"},
            line,
            {"8. számlaosztály / 1", "szr81"},
            {"8. számlaosztály / 2", "szr82"},
            line,
            {"9. számlaosztály", "szr91"},
            line,
            {"Függelék", "szrf"},
            line,
            {"Számlatükör", "gyfoksz"}}},
        {"Leltár", {
            {"Leltár", "szlelt1"},
            line,
            {"Saját fejezet", "sajat"}}},
        {"Pénzkezelési szabályzat", {
            {"Kérdések a szabályzat elkészítéséhez", "kerdesek"},
            line,
            {"Bevezetés", "p01bevez"},
            {"Pénzkezelési szabályzat  /  1", "p02szab"},
            {"Pénzkezelési szabályzat  /  2", "p03szab"},
            {"Pénzkezelési szabályzat  /  3", "p04fb"},
            {"Pénzkezelési szabályzat  /  4", "p05szab"},
            {"Bankszámlák készpénzforgalma", "p06szab"},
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
