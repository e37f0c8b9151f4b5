#pragma once

#include "document.h"
#include "platform/tables/table.h"

namespace documents {

/// A report layout. Its stored paragraphs go into `rows`, a table of storedFields() that the layout must run over.
QByteArray layoutOf(const Document &document, Table &rows);
QList<Field> storedFields();

enum class Blanks { Ruled, Typed };

// In these each document is a section, with its own paper and page numbers.

QByteArray dotxOf(const QList<Document> &documents, Blanks blanks);
QByteArray rtfOf(const QList<Document> &documents);

/// The word processors' unit, a twentieth of a point.
inline int twips(double millimetres)
{
    return qRound(millimetres * 1440 / 25.4);
}

/// How far the footer stands from the edge of the paper there.
constexpr double footerDistance = 9;

} // namespace documents
