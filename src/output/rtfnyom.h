#pragma once

#include "formbutton.h"
#include "outline.h"

struct RtfDocument
{
    QString title; ///< in the page header
    QString coverTitle;
    QString nameEnding; ///< of the proposed file name, behind the year
    QString buttonCaption;
    /// What follows the cover, with or without the chart of accounts. A document that has none cannot be made.
    std::function<QList<Section>(bool withChart)> sections;
};

/// Opens the form that writes the documents as RTF files. It leaves the menu usable, and so holds no table open.
void rtfnyom(Program &program, const QList<RtfDocument> &documents, const QList<FormButton> &attachmentButtons);
