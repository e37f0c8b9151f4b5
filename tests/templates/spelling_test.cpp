/*
 * Gathers the words of the built template tables and of the document sources, and fails for those
 * that are neither known nor accepted. templateWords and documentWords have the same form, so one
 * collecting loop serves both. The template words come from the compiled tables, so the program
 * folder must be built before the test runs. A second test keeps the accepted words in order.
 */
#include "platform/tables/files.h"
#include "platform/tables/xbase.h"
#include "support/locations.h"
#include "support/spelling.h"
#include "support/testing.h"

#include <QDir>
#include <QRegularExpression>

namespace {

/// The words of a document's source, without its comments, directives and placeholders.
QStringList documentWords(const QFileInfo &source)
{
    // Alternatives are tried from the left, so @include must precede the general @ pattern, or its
    // argument would be left over as text. Of other directives only the name goes, and the rest of
    // the line is checked.
    static const QRegularExpression markup(R"(^%.*|^@include.*|^@\w+|\{.*\})", QRegularExpression::MultilineOption);
    return wordsOf(QString::fromUtf8(readFile(source.filePath())).remove(markup));
}

/// The words that both editions get from a template table's source, without placeholders.
QStringList templateWords(const QFileInfo &source)
{
    static const QRegularExpression placeholder("&[^&\\s]*&");
    QStringList words;
    for (const QString folder : {"MINTA24", "MINTA20"}) {
        const QString path = inBuild("program/" + folder + u'/' + source.completeBaseName() + ".dbf");
        // A table can belong to one edition only and then has no file in the other.
        if (!QFile::exists(path))
            continue;
        for (const Record &row : readTable(path)) {
            // The first column is the key, not a text.
            for (const Value &cell : row.values().sliced(1))
                words += wordsOf(cell.text().replace(placeholder, "0"));
        }
    }
    return words;
}

TEST(TemplateTexts, AreSpeltRight)
{
    // A word is held once, with the source where it was met last, so it is reported once however
    // often it occurs.
    QMap<QString, QString> sourceOfWord;
    const auto collect = [&](const QString &folder, const QString &pattern, auto words) {
        for (const QFileInfo &source : QDir(inSources(folder)).entryInfoList({pattern})) {
            for (const QString &word : words(source))
                sourceOfWord.insert(word, source.fileName());
        }
    };
    collect("data/templates", "*.toml", templateWords);
    collect("data/documents", "*.txt", documentWords);
    collect("data/documents/parts", "*.txt", documentWords);
    for (const QString &word : acceptedWords())
        sourceOfWord.remove(word);

    for (const QString &word : unknownWords(sourceOfWord.keys())) {
        ADD_FAILURE() << sourceOfWord[word].toStdString() << ": " << word.toStdString()
                      << " is misspelt, or belongs in data/accepted-words.txt";
    }
}

TEST(TemplateTexts, KeepTheirAcceptedWordsSorted)
{
    const QStringList words = acceptedWords();
    // Finds the first word that is not smaller than the one behind it, so a word listed twice
    // counts as disorder too.
    const auto disorder = std::ranges::adjacent_find(words, std::greater_equal());
    // GoogleTest evaluates the message only on failure, when disorder points at a word, so end()
    // is not dereferenced.
    EXPECT_EQ(disorder, words.end()) << "behind " << disorder->toStdString();
}

} // namespace
