#pragma once

#include "chapters/editor/chapter.h"
#include "shell/program.h"

struct Conversion;

/// A chapter by its form's name. It is declared only when it is needed, which keeps the start quick.
struct ChapterEntry
{
    QString form;
    chapter::Chapter (*declare)();
};

/// The chapters of the accounting policy, in the order of their chain.
QList<ChapterEntry> policyChapters();
/// Those of the cash-management policy, which only the 2024 edition links.
QList<ChapterEntry> cashChapters();

Forms editorsOf(const QList<ChapterEntry> &chapters);

/// What a chapter of the accounting policy proposes for one of its texts in a data set that is being converted.
/// Unlike the editor, it lets a missing template text through as the FileError that it is.
QString chapterProposal(Conversion &conversion, const QString &form, const QString &memo);
