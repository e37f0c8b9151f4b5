/*
 * Opens and holds the tables that the printing forms work from, and prepares the chart run and the
 * cover values for them.
 */
#include "printsource.h"

#include "lines.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

PrintSource::PrintSource(TableFile ceg, TableFile beall, Record client, const Table &nyom)
    : m_ceg(std::move(ceg))
    , m_beall(std::move(beall))
    , m_client(std::move(client))
    , m_lines(linesByCode(nyom))
{}

std::optional<PrintSource> PrintSource::open(Program &program)
{
    std::optional<TableFile> ceg = cegnyit(program);
    std::optional<TableFile> beall = ceg ? openBeall(program, Access::Shared) : std::nullopt;
    std::optional<Table> nyom;
    // When a step fails, the later ones are skipped and the files opened so far go out of scope
    // here.
    if (!beall || !nyithiba(program, [&] { nyom = renewGroupRows(program.pkonyv, program.edition); }))
        return {};

    // Has to be read before ceg is moved from in the next statement.
    const Record client = currentClient(program, ceg->table());
    return PrintSource(std::move(*ceg), std::move(*beall), client, *nyom);
}

void runChart(reports::Report &report, const Folder &pkonyv)
{
    // Reading comes first, so a table that cannot be read leaves the report untouched.
    const Table chart = ordered(pkonyv.read("fokszam"), {"fokszam"});
    report.run("szamlat", {chart.begin(), chart.end()});
}

reports::Values coverValues(const QString &title, QDate date)
{
    // 5 March 2024 becomes "2024.03.05." with the final dot.
    return {{"cim2", title}, {"datum", date.toString("yyyy.MM.dd.")}};
}
