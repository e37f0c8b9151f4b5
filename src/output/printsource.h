#pragma once

#include "lines.h"
#include "platform/reports/report.h"
#include "platform/tables/tablefile.h"

#include <optional>

struct Program;

/// What the part printing and the PDF form print from, and hold open for as long as they are open themselves.
class PrintSource
{
public:
    /// Opens the tables and renews the group rows; when it cannot, shows the data-in-use message and gives nothing.
    static std::optional<PrintSource> open(Program &program);

    /// The current client's row of the register.
    const Record &client() const { return m_client; }
    /// The print lines of the table `nyom`.
    const LinesByCode &lines() const { return m_lines; }

private:
    PrintSource(TableFile ceg, TableFile beall, Record client, const Table &nyom);

    TableFile m_ceg;
    TableFile m_beall;
    Record m_client;
    LinesByCode m_lines;
};

/// Runs `szamlat` over the client's own chart of accounts. Throws FileError.
void runChart(reports::Report &report, const Folder &pkonyv);

/// What the cover layouts print beside the client's data. Without a date its line is empty.
reports::Values coverValues(const QString &title, QDate date);
