#pragma once

#include "platform/tables/tablefile.h"
#include "shell/edition.h"

/// Fills a held data set with the answers, texts and print lines of another one. Failures are thrown as FileError.
class TakeOver
{
public:
    /// Opens the tables that are to be replaced, exclusively; the own chart of accounts only if it is asked for.
    TakeOver(const Folder &dataSet, const Edition &edition, bool withChart);

    /// Reads every source table, and then replaces them all in one commit, which also marks every chapter as closed
    /// once, so that none proposes texts into what was copied. Columns are matched by name.
    void from(const Folder &source);

private:
    Folder m_dataSet;
    Edition m_edition;
    std::vector<TableFile> m_replaced;
};
