/*
 * Merges drawings by shifting copies of their parts, and paints a finished drawing with one pen
 * for lines and texts, lines first.
 */
#include "page.h"

#include <QPainter>

namespace reports {

void Drawing::add(const Drawing &other, QPointF offset)
{
    for (const Text &text : other.texts)
        texts.append({text.baseline + offset, text.font, text.text});
    for (const QLineF &line : other.lines)
        lines.append(line.translated(offset));
}

void Drawing::paint(QPainter &painter) const
{
    painter.setPen(QPen(Qt::black, 0.4 * point));
    painter.drawLines(lines);

    const QFont *current = nullptr;
    for (const Text &text : texts) {
        // Sets the font only where it changes, so a run of texts in the same font costs one
        // setFont(). The pointer stays valid because the list is not altered while painting.
        if (!current || *current != text.font)
            painter.setFont(*(current = &text.font));
        painter.drawText(text.baseline, text.text);
    }
}

} // namespace reports
