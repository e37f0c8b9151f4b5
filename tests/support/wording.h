#pragma once

#include <QRegularExpression>
#include <QStringList>

/// The policy is the document in which the company makes the choices that the Act leaves to it, so its proposed
/// paragraphs state the choice; these phrases only repeat that there is one.
inline const QStringList restatedOptions{"dönthet",
                                         "képezhet",
                                         "kimutathatja",
                                         "elhatárolhatja",
                                         "választhatja",
                                         "számviteli politikájában így dönt",
                                         "ha a számviteli politika külön nem rendelkezik"};

/// The posting lines of a text, "T …" and "K …", which must fit the print line of 76 columns.
inline QStringList postingLines(const QString &text)
{
    static const QRegularExpression breaks("[\r\n¶]+");
    QStringList lines = text.split(breaks);
    lines.removeIf([](const QString &line) { return !line.startsWith("T ") && !line.startsWith("K "); });
    return lines;
}
