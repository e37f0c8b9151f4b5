#pragma once

#include "chapters/editor/chapter.h"
#include "shell/program.h"

struct Conversion;

/// A chapter by its form's name. It is declared only when it is needed, which keeps the start quick. Its place in
/// its list is its place in the chain: "Következő képernyő" opens the chapter after it, unless it says otherwise.
struct ChapterEntry
{
    QString form;
    QString flags; ///< the prefix of its rows in `kesz`, whose 00 row is its mark in the menu
    chapter::Chapter (*declaration)();
    QString next = {}; ///< the form after it in its list

    /// The declaration, with what the list says of it.
    chapter::Chapter declare() const;
};

/// The chapters of the accounting policy, in the order of their chain.
QList<ChapterEntry> policyChapters();
/// Those of the cash-management policy, which only the 2024 edition links.
QList<ChapterEntry> cashChapters();
/// The chapters, each followed by the one after it.
QList<ChapterEntry> chained(QList<ChapterEntry> chapters);

Forms editorsOf(const QList<ChapterEntry> &chapters);
/// The menu, in which the bar of each of these chapters shows the mark of its 00 row.
QList<Pad> withMarks(QList<Pad> menu, const QList<ChapterEntry> &chapters);

/// What a chapter of the accounting policy proposes for one of its texts in a data set that is being converted.
/// Unlike the editor, it lets a missing template text through as the FileError that it is.
QString chapterProposal(Conversion &conversion, const QString &form, const QString &memo);
