#pragma once

#include <QStringList>

/// The words of a text, without numbers, the letters of spaced headings, and endings in brackets.
QStringList wordsOf(const QString &text);

/// The correct words that the dictionary lacks, from `data/accepted-words.txt`.
QStringList acceptedWords();

/// Those of the words that `hunspell -d hu_HU` does not know. A misspelt bait shows that the checker is at work: a
/// checker that has not run, or has found nothing, fails the test.
QStringList unknownWords(const QStringList &words);
