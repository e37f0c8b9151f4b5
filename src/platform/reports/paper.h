#pragma once

#include "page.h"

class Desktop;

// The two destinations that have sheets. Neither does anything when there is no page.
namespace reports {

struct PdfProperties
{
    QString title;
    QString author;
};

/// Writes the file whole, with every permission granted, and then puts it in place. Throws FileError.
void writePdf(const Pages &pages, const PdfProperties &properties, const QString &path);

enum class Printer { Chosen, Default };

/// Prints the pages as one job. The printer dialog is also shown when there is no default printer.
/// False when the printer fails; a cancelled dialog is no failure.
[[nodiscard]] bool print(const Pages &pages, Printer which, Desktop &desktop);

/// Prints each document as a job of its own on the default printer, so that no two share a sheet. Without a default
/// printer the dialog is shown once, for one job of them all. False when the printer fails.
[[nodiscard]] bool printEach(const QList<Pages> &documents, Desktop &desktop);

} // namespace reports
