/*
 * Helpers that turn captions into list items and put a lead-in before a list when it has entries.
 */
#include "lists.h"

#include "shell/text.h"

#include <QRegularExpression>

accounts::Item asCaptioned(const QString &field, const QString &article, const QString &caption, EditionTag only)
{
    // Strips one closing mark with an optional space, since the list adds its own: "készletek, "
    // becomes "- készletek".
    static const QRegularExpression closingMark("[,;.] ?$");
    const QString dash = article.isEmpty() ? "- " : "- " + article + " ";
    return {field, caption, dash + QString(caption).remove(closingMark), only};
}

chapter::Phrase leadingInto(const Wording &leadIn, const accounts::Items &items, const QString &separator,
                            const QString &closing)
{
    // An empty list suppresses the lead-in as well.
    return [=](const Inputs &in) {
        const QString list = accounts::joined(in, items, separator + crlf, closing);
        return list.isEmpty() ? list : leadIn.of(in) + list;
    };
}
