/*
 * Copies the first worksheet of a workbook into lists of strings, cell by cell through textOf(). A
 * status other than FREEXL_OK becomes a FileError, and rows read before it stay in the list.
 */
#include "ledger/modulecalls.h"
#include "platform/tables/fileerror.h"

#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

#include <cmath>

namespace {

QString textOf(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        // Fractions are rounded, halves away from zero: 1234.5 gives "1235". Format 'f' keeps
        // large numbers free of exponents.
        return QString::number(std::round(cell.value.double_value), 'f', 0);
    default: // dates and times come as text too
        return QString::fromUtf8(cell.value.text_value).trimmed();
    }
}

} // namespace

void readWorkbook(const QString &path, QList<QStringList> &sheet)
{
    const auto check = [&](int status) {
        if (status != FREEXL_OK)
            throw FileError(status == FREEXL_FILE_NOT_FOUND ? FileError::Unreadable : FileError::Damaged, path);
    };

    const void *workbook = nullptr;
    // Set up before the opening, so that the workbook is closed however the function is left, also
    // when a check throws.
    const auto closer = qScopeGuard([&] { freexl_close(workbook); });
    check(freexl_open(QFile::encodeName(path).constData(), &workbook));
    check(freexl_select_active_worksheet(workbook, 0));

    unsigned rows = 0;
    unsigned short columns = 0;
    check(freexl_worksheet_dimensions(workbook, &rows, &columns));

    for (unsigned row = 0; row < rows; ++row) {
        QStringList &cells = sheet.emplace_back();
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell;
            check(freexl_get_cell_value(workbook, row, column, &cell));
            if (const QString text = textOf(cell); !text.isEmpty()) {
                // Fills the gap left by blank cells: texts in columns 0 and 3 give four strings,
                // the middle two empty. Blanks at the end add nothing, so rows differ in length
                // and a blank row is an empty list.
                cells.resize(column);
                cells.append(text);
            }
        }
    }
}
