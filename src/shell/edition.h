#pragma once

#include <QString>

/// Marks a bar, column, page, box or step that only one edition has.
enum EditionTag { BothEditions, Only2024, Only2020 };

/// What tells the two programs apart. Each program's own is put together in apps/.
struct Edition
{
    EditionTag tag;
    QString pverzio;        ///< the version text; it begins with the edition's year
    QString pcver;          ///< the data version: three characters, compared as text
    QString templateFolder; ///< in the program folder
    int firstPageNumber;    ///< `oldal` at start

    QString dialogTitle; ///< of the one- and two-line dialogs and the questions
    bool kep1Tooltips;
    bool thinBorders;

    QString webServer; ///< empty when there is none

    bool has(EditionTag other) const { return other == BothEditions || other == tag; }
    int year() const { return pverzio.first(4).toInt(); }
};
