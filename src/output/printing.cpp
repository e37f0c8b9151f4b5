/*
 * Builds reports from the tables and hands finished pages to the preview or to a printer.
 * newReport() gives each report the common values its layouts use, both for previewLines() here
 * and for the printing forms.
 */
#include "printing.h"

#include "lines.h"
#include "preview.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

namespace {

void reportPrinterFailure(Program &program)
{
    uzen12(program, "A nyomtatás nem sikerült!", "Ellenőrizze a nyomtatót és a beállításait!");
}

} // namespace

void previewLines(Program &program, const QString &codePrefix, bool maximised)
{
    reports::Pages pages;
    nyithiba(program, [&] {
        // The register is open only within this statement; client is a copy that stays usable
        // after it.
        const Record client = currentClient(program, TableFile(program.pakonyv, "ceg", Access::Shared).table());
        // An empty start page box leaves 0 in oldal, which is raised to 1 here, while 5 stays 5.
        pages = newReport(program, client, std::max(program.oldal, 1))
                    .run("nyom1", linesOf(program.pkonyv.read("nyom"), {codePrefix}))
                    .pages();
    });
    preview(program, pages, maximised);
}

reports::Report newReport(const Program &program, const Record &client, int firstPageNumber)
{
    reports::Values values{{"pev", QString::number(program.pev)}};
    for (const Field &field : client.fields())
        values.insert("ceg." + field.name, client.text(field.name).trimmed());
    return {program.pakonyv.pathOf("reports"), values, firstPageNumber};
}

void print(Program &program, const reports::Pages &pages, reports::Printer which)
{
    if (!reports::print(pages, which, program.desktop))
        reportPrinterFailure(program);
}

void printEach(Program &program, const QList<reports::Pages> &documents)
{
    if (!reports::printEach(documents, program.desktop))
        reportPrinterFailure(program);
}
