#pragma once

#include "classes/look.h"

#include <functional>

namespace chapter {

/// How the editor looks and behaves for a family of chapters. Unless told otherwise, as for the accounting policy.
struct Frame
{
    /// Blank texts are proposed at opening, until a row 99 of `kesz` tells that the chapter has been closed once.
    bool proposesAtOpening = true;
    /// Esc leaves an editor, and on the frame's buttons it closes the form. Otherwise it does nothing at all.
    bool usesEscape = true;
    /// Up leads from a page's first editor to "Kész / Lapoz".
    bool upLeavesFirstText = true;
    bool showsAnswersInBold = false;
    /// The message for a digit that is none of so many options. Without one the box just keeps the focus.
    std::function<QString(int options)> rangeMessage;

    QString clearCaption = "Szöveg törlése";
    QString proposalPicture, clearPicture;

    /// The tab of a page that an answer has made needed again, until the page is left; %1 is its number.
    QString reopenedTab;
    QString previewTab = "Nykép";
    QColor unseenPreviewColour = colours::black;
    QColor leftPreviewColour{64, 128, 128};
    /// The caption of the disabled second button on the last chapter's preview. Without one the button is hidden.
    QString endCaption;

    QString printPreviewCaption = "Nyomtatási kép";
    bool printPreviewIsTabStop = true;
    bool maximisesPrintPreview = false;
    bool restartsPageNumbers = true; ///< the print preview sets `oldal` to 1
};

} // namespace chapter
