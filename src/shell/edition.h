#pragma once

#include <QStringList>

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

    QString changesTitle; ///< of the what's-new form
    QStringList changes;  ///< its lines

    bool keepsUnknownAccountKeys; ///< a placeholder of no account leaves its key in the text, not nothing

    bool hasCashPolicy;          ///< writes the cash-management policy, whose tables and templates the rebuild visits
    bool asksOlderProfitAndLoss; ///< the client has the profit-and-loss type of 2011 to 2015 (`ermod`) beside today's
    bool namesBackupRelease;     ///< a backup's name carries the year and release, and a restore checks them
    bool makesKeptTemplates;     ///< makes the firm's own template tables, empty, where the program folder lacks them
    bool checksRtfFolder; ///< refuses an RTF folder that is missing or has a blank, before the save dialog judges it
    QString rtfTitle;     ///< the RTF form's heading; none when empty
    int rebuildStep;      ///< the percentage that the rebuild's progress grows by at each of its steps

    QString webServer;       ///< empty when there is none
    QString installerPath;   ///< on that server
    QString orderPath;       ///< of the page there on which the newest edition is ordered
    QString downloadCaption; ///< of the About box's link to the installer

    bool has(EditionTag other) const { return other == BothEditions || other == tag; }
    int year() const { return pverzio.first(4).toInt(); }
};
