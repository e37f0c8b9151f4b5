#pragma once

#include "layout.h"
#include "report.h"

namespace reports {

/// A slice of a page, which is never cut in two.
struct Strip
{
    enum Kind { Content, Gap, NewPage };

    Kind kind = Content;
    double height = 0;
    Drawing drawing;
    const Record *row = nullptr; ///< that was current when it was set
    bool keepsWithNext = false;  ///< no page ends between it and the next content
};

using Strips = QList<Strip>;

/// The strips one below the other, as one.
Strip stacked(const Strips &strips);

/// Turns a layout's elements into strips. It knows nothing of pages.
struct Typesetter
{
    Strips set(const QList<Element> &elements) const;

    const QList<Record> &rows;
    const Values &values;
    const Record *row;
    double width;

private:
    Strips set(const Element &element) const;
    Strips paragraph(const Element &element) const;
    Strip line(const QString &text, double indent, const Style &style) const;
    Strip columns(const Element &element) const;

    QString value(const QString &name) const;
    QString filledIn(const QString &text) const;
};

} // namespace reports
