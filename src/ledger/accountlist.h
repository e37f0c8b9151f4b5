#pragma once

#include "classes/searchlist.h"
#include "platform/tables/tablefile.h"

struct Program;

// What the forms of the own chart and of the sample chart have in common.

/// Opens a chart of the current client-year; when it cannot, shows the data-in-use message and gives nothing.
std::optional<TableFile> openChart(Program &program, const QString &name, Access access);

/// A list of accounts that is searched by their number.
SearchList *accountList(const Table &chart, const Tag &byNumber, const QList<SearchList::Column> &columns);

/// Commits a change of the chart, whose rows have the numbers that they have in `chart.table()`. When that fails
/// it says so, leaves the chart as it was and gives false.
bool changeChart(Program &program, TableFile &chart, const std::function<void(Table &)> &edit);
