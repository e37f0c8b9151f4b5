/*
 * Splits texts into words and has hunspell name those it does not know.
 */
#include "spelling.h"

#include "locations.h"
#include "platform/tables/files.h"
#include "process.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

QStringList wordsOf(const QString &text)
{
    // The ending in "pénztár(ak)" is not a word of its own.
    static const QRegularExpression word(R"((?<![\p{L}\d-])(?<!\p{L}\()\p{L}{2,}(-\p{L}+)*-?)");
    // "pénztár(ak)" gives "pénztár" alone, and a spaced "c í m" gives nothing, as a word needs two
    // letters in a row.
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(text))
        words.append(match.captured());
    return words;
}

QStringList acceptedWords()
{
    return QString::fromUtf8(readFile(inSources("data/accepted-words.txt"))).split(u'\n', Qt::SkipEmptyParts);
}

QStringList unknownWords(const QStringList &words)
{
    const QString bait = "számvitelli";
    // `-L` prints whole lines that hold an error, so with one word to a line the unknown words
    // themselves come back.
    const Finished check =
        runProcess("hunspell", {"-d", "hu_HU", "-i", "utf-8", "-L"}, (QStringList(words) << bait).join(u'\n') + u'\n');
    QStringList unknown = check.output.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(unknown.removeOne(bait)) << check.errors.toStdString();
    return unknown;
}
