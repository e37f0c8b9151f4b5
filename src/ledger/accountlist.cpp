/*
 * Gives the chart forms a shared way to open a chart, list its accounts and commit changes.
 * Failures end here as a message to the user, and callers learn of them from an empty optional or
 * from false.
 */
#include "accountlist.h"

#include "shell/program.h"
#include "shell/uzen.h"

std::optional<TableFile> openChart(Program &program, const QString &name, Access access)
{
    // When opening throws, nothing has been put in the optional, and it is returned empty.
    std::optional<TableFile> chart;
    nyithiba(program, [&] { chart.emplace(program.pkonyv, name, access); });
    return chart;
}

SearchList *accountList(const Table &chart, const Tag &byNumber, const QList<SearchList::Column> &columns)
{
    return new SearchList({.caption = "Főkönyvi szám:",
                           .boxWidth = 12,
                           .searchOrder = byNumber,
                           .columns = columns,
                           .arrowsLeadToGrid = true,
                           .deadInGrid = "0."},
                          chart);
}

bool changeChart(Program &program, TableFile &chart, const std::function<void(Table &)> &edit)
{
    const QString inUse = "Az adatot más felhasználó használja!";
    try {
        // The client-year is held by this workstation alone, so reading the chart again moves no row.
        chart.change(edit);
        return true;
    } catch (const FileError &error) {
        // The cause gets a second line in the message when the error has one.
        if (const QString cause = causeOf(error); cause.isEmpty())
            uzen1(program, inUse);
        else
            uzen12(program, inUse, cause);
        return false;
    }
}
