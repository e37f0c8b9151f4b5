#pragma once

#include "platform/reports/paper.h"
#include "platform/reports/report.h"

struct Program;

/// Previews `nyom1` over the current data set's print lines whose code begins with the prefix, numbered from `oldal`.
/// Waits until the preview is closed, and shows its own message on failure.
void previewLines(Program &program, const QString &codePrefix, bool maximised);

/// A report without pages yet, over the layouts of the program folder. They know the client's row of the register as
/// `{ceg.unev}` and so on, and the business year as `{pev}`.
reports::Report newReport(const Program &program, const Record &client, int firstPageNumber = 1);

/// Prints the pages, and shows its own message on failure.
void print(Program &program, const reports::Pages &pages, reports::Printer which);
/// The same for documents that go to the default printer one by one.
void printEach(Program &program, const QList<reports::Pages> &documents);
