#pragma once

#include <QList>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
namespace reports {
struct Page;
using Pages = QList<Page>;
} // namespace reports

// The calls of this layer that are loaded on demand (see platform/desktop/module.h).
extern "C" {

/// Names the author of a PDF, which QPdfWriter cannot. Throws std::runtime_error.
void setPdfAuthor(QByteArray &pdf, const QString &author);

/// Prints the documents as reports::print() tells, or with `each` as reports::printEach() does, painting through
/// `paint`. A printer is made ready by `useDefault` or, where that fails or is not asked for, by `choose`; false from
/// `choose` cancels. False when the printer fails.
bool printJobs(const QList<reports::Pages> &documents, bool each, bool onDefault,
               const std::function<bool(QPrinter &)> &useDefault, const std::function<bool(QPrinter &)> &choose,
               const std::function<bool(const reports::Pages &, QPagedPaintDevice &)> &paint);
}
