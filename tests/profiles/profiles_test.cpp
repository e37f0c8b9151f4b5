/*
 * Writes the documents of each client profile through the program and checks them as text: nothing
 * unresolved, every listed row present, and no word that neither the spelling nor an accepted list
 * knows. Two further groups of tests take the helpers that prepare a profile, one for editing
 * paragraphs and one for deriving a chart of accounts from a sample. Those two need no running
 * program and work through tables of cases.
 */
#include "support/programtest.h"
#include "support/spelling.h"
#include "walk/profile.h"
#include "walk/writer.h"

#include <QDir>
#include <QRegularExpression>

namespace {

/// What the template texts and the documents' sources hold that the program has to resolve: account placeholders,
/// the written blanks and line breaks at a cell's edge, a document's fields and its directives.
const QRegularExpression unresolved(R"(&\w*&|[·¶]|\{\w+\.\w+\}|^\s*@(?:landscape|label|title|subtitle|note|lines|)"
                                    R"(table|rows|date|sign|stored|include)\b)",
                                    QRegularExpression::MultilineOption);

// Runs once for each profile, with the profile's name as the parameter.
class Profiles : public ProgramTest, public testing::WithParamInterface<QString>
{
protected:
    /// The folder of the profile's client-year.
    Folder dataSet(const Profile &profile) const
    {
        // The folder's name is the client's identifier and two digits of the year, padded with a
        // zero: 2024 gives "24" and 2005 gives "05".
        return folder.subfolder(profile.client().first().second
                                + QString::number(profile.year() % 100).rightJustified(2, u'0'));
    }

    /// The words of the charts of accounts, the firm's data as much as the client's, whose names the texts name.
    QStringList chartWords(const Profile &profile) const
    {
        QStringList words;
        for (const auto &[table, column] : {std::pair("mfokszam", "mfoknev"), std::pair("fokszam", "foknev")}) {
            for (const Record &account : dataSet(profile).read(table))
                words += wordsOf(account.text(column));
        }
        return words;
    }
};

TEST_P(Profiles, WriteWholeDocumentsInKnownWords)
{
    // The profile is read anew from its name, and the documents go to a temporary folder that
    // vanishes with the test.
    const Profile profile(profileFolder(), GetParam());
    const QTemporaryDir output;
    EXPECT_EQ(writeProfiles(user, folder, {profile}, output.path()), QStringList());

    const QDir documents(output.filePath(profile.name()));
    // The names stand in alphabetical order because the folder is listed by name and the two lists
    // are compared element by element.
    const QStringList expected = profile.is2024() ? QStringList{"attachments.pdf.txt", "cash.pdf.txt", "cash.rtf.txt",
                                                                "policy.pdf.txt", "policy.rtf.txt"}
                                                  : QStringList{"policy.rtf.txt"};
    ASSERT_EQ(documents.entryList({"*.txt"}, QDir::Files, QDir::Name), expected);

    // Maps each word to a document that has it, so that a misspelling can be reported with its
    // place. A word found in several documents keeps the last of them.
    QMap<QString, QString> documentOfWord;
    QString all;
    for (const QString &name : expected) {
        QFile file(documents.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        if (name == u"policy.rtf.txt") {
            // The chart of accounts that the accountant has typed in is the policy's, account by account.
            const QStringList printed =
                text.section(QRegularExpression("^SZÁMLATÜKÖR$", QRegularExpression::MultilineOption), 1)
                    .split(u'\n', Qt::SkipEmptyParts);
            const QList<Account> chart = profile.chart(dataSet(profile).read("mfokszam"));
            // Goes by the accounts of the profile, not by the printed lines, so text that follows
            // the chart does no harm. A chart that was printed too short yields an empty line here
            // and fails.
            for (qsizetype line = 0; line < chart.size(); ++line) {
                const QString account = chart[line].fokszam + u' ' + chart[line].foknev;
                const QString shown = line < printed.size() ? printed[line].simplified() : QString();
                if (shown != account) {
                    ADD_FAILURE() << "the chart of accounts prints " << shown.toStdString() << " in the place of "
                                  << account.toStdString();
                    // One missing account shifts all the lines after it, so only the first
                    // difference is worth reporting.
                    break;
                }
            }
        }
        // Whitespace is reduced to single spaces here and in the listed texts below, so a row is
        // found even where the document breaks its line.
        all += text.simplified() + u' ';
        // Guards against a document that is written but nearly empty, in which the other checks
        // would find little to object to.
        EXPECT_GT(text.size(), 5000) << name.toStdString();
        for (const QRegularExpressionMatch &left : unresolved.globalMatch(text)) {
            const qsizetype line = text.left(left.capturedStart()).count(u'\n') + 1;
            ADD_FAILURE() << name.toStdString() << ":" << line << ": " << left.captured().toStdString()
                          << " is left unresolved";
        }
        for (const QString &word : wordsOf(text))
            documentOfWord.insert(word, name);
    }
    // Every row that the profile lists is typed in, however many lines its list shows.
    for (const QString &listed : profile.listedTexts())
        EXPECT_TRUE(all.contains(listed.simplified())) << listed.toStdString() << " is listed, but no document has it";
    // The profile's own words must be looked up before the general ones are removed below.
    // Otherwise a word that stands in both lists would be reported as lacking.
    for (const QString &word : profile.words()) {
        EXPECT_TRUE(documentOfWord.contains(word)) << word.toStdString() << " is accepted, but the documents lack it";
        documentOfWord.remove(word);
    }
    for (const QString &word : acceptedWords() + chartWords(profile))
        documentOfWord.remove(word);
    // Only the words that no list accounts for reach the spelling checker, each of them once.
    for (const QString &word : unknownWords(documentOfWord.keys())) {
        ADD_FAILURE() << documentOfWord[word].toStdString() << ": " << word.toStdString()
                      << " is misspelt, or belongs in data/accepted-words.txt, or in the profile's words";
    }
}

// The profile's name becomes part of the test's name, for which GoogleTest allows only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Profiles, testing::ValuesIn(Profile::namesIn(profileFolder())),
                         [](const testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace

// An edit names a paragraph by its beginning. Without a new text the paragraph goes together with
// one separator, so "A a.\n\nB b." without B is "A a.", and a list item takes just its single line
// break along. Line breaks at the very start or end of the text stay. Edits need not follow the
// order of the text. With the flag set, everything from the paragraph to the end is cut, but the
// empty line before it remains.
TEST(ProfileEdits, DeleteAParagraphWithTheEmptyLineThatPartedItWordItOtherwiseOrCutTheRest)
{
    const struct
    {
        QString text;
        QList<ParagraphEdit> edits;
        QString left;
    } cases[] = {
        {"A a.\n\nB b.\n\nC c.", {{"B", {}}}, "A a.\n\nC c."},
        {"A a.\n\nB b.", {{"B", {}}}, "A a."},
        {"A a.\n\nB b.\n", {{"B", {}}}, "A a.\n"},
        {"A a.\n\nB b.", {{"A", {}}}, "B b."},
        {"\n\nA a.\n\nB b.", {{"A", {}}}, "\n\nB b."},
        {"Lista:\n- egy,\n- kettő,\n- három.", {{"- kettő", {}}}, "Lista:\n- egy,\n- három."},
        {"A a.\n\nB b.\n\nC c.", {{"C", {}}, {"A", {}}}, "B b."},
        {"A a.\n\nB b.\n\nC c.", {{"B", "D d."}}, "A a.\n\nD d.\n\nC c."},
        {"A a.\n\nB b:\n\nTábla\n  1  2\n\n", {{"B", {}, true}}, "A a.\n\n"},
        {"A a.\n\nB b.", {{"A", {}, true}}, ""},
    };
    for (const auto &edit : cases)
        EXPECT_EQ(edited(edit.text, edit.edits, "szov1"), edit.left) << edit.text.toStdString();

    // A beginning that no paragraph has is an error, so an edit cannot silently lose its target
    // when the text changes.
    EXPECT_THROW(edited("A a.", {{"B", {}}}, "szov1"), std::runtime_error);
}

TEST(ProfileCharts, TakeTheSampleWithoutWhatLiesUnderTheNumbersGivenAndMarkTheGroups)
{
    // The entries with a dash or a slash stand for ranges. They never reach the chart, as the
    // first case shows, where eight entries leave five.
    const QList<Account> sample{{"2", "Készletek", {}},    {"21", "Anyagok", {}},          {"21-22", "Anyagok", {}},
                                {"24", "Állatok", {}},     {"241", "Növendék", {}},        {"26", "Áruk", {}},
                                {"91-92", "Belföldi", {}}, {"179/189", "Értékvesztés", {}}};
    const auto lines = [](const QList<Account> &chart) {
        QStringList lines;
        for (const Account &account : chart)
            lines.append(account.fokszam + u'|' + account.foknev + u'|' + account.konyvel);
        return lines;
    };
    // The last figure of each line is 2 for a group, which has longer numbers under it, and 1 for
    // an account without any. In the first case 24 is a group because of 241, and removing 24
    // takes 241 along. An own account may reuse a number that is removed in the same call, as 21
    // does, and own accounts are sorted in: 911 given before 91 comes out after it, and turns 91
    // into a group.
    const struct
    {
        QStringList without;
        QList<Account> own;
        QStringList chart;
    } cases[] = {
        {{}, {}, {"2|Készletek|2", "21|Anyagok|1", "24|Állatok|2", "241|Növendék|1", "26|Áruk|1"}},
        {{"24"}, {}, {"2|Készletek|2", "21|Anyagok|1", "26|Áruk|1"}},
        {{"2"}, {}, {}},
        {{"24", "241"}, {}, {"2|Készletek|2", "21|Anyagok|1", "26|Áruk|1"}},
        {{"2"},
         {{"911", "Áruk árbevétele", {}}, {"91", "Belföldi árbevétel", {}}},
         {"91|Belföldi árbevétel|2", "911|Áruk árbevétele|1"}},
        {{"21", "24"},
         {{"21", "Anyagok és göngyölegek", {}}, {"27", "Közvetített szolgáltatások", {}}},
         {"2|Készletek|2", "21|Anyagok és göngyölegek|1", "26|Áruk|1", "27|Közvetített szolgáltatások|1"}},
    };
    for (const auto &chart : cases)
        EXPECT_EQ(lines(chartOf(sample, chart.without, chart.own)), chart.chart)
            << chart.without.join(' ').toStdString();

    // Each input breaks one rule just past its limit: nine digits where eight are allowed, 121
    // characters where 120 are. A range from the sample cannot be removed, since it is not an
    // account, and a name of blanks counts as none.
    const struct
    {
        QStringList without;
        QList<Account> own;
        std::string message;
    } faults[] = {
        {{"25"}, {}, "chart.without: 25 is no account of the sample chart"},
        {{"21-22"}, {}, "chart.without: 21-22 is no account of the sample chart"},
        {{}, {{"26", "Áruk", {}}}, "chart.own: the chart has 26 already"},
        {{}, {{"91", "Belföldi", {}}, {"91", "Belföldi", {}}}, "chart.own: the chart has 91 already"},
        {{}, {{"9x1", "Árbevétel", {}}}, "chart.own: \"9x1\" is not a number of at most 8 digits"},
        {{}, {{"123456789", "Árbevétel", {}}}, "chart.own: \"123456789\" is not a number of at most 8 digits"},
        {{}, {{"91", " ", {}}}, "chart.own: 91 needs a name of at most 120 characters"},
        {{}, {{"91", QString(121, u'x'), {}}}, "chart.own: 91 needs a name of at most 120 characters"},
    };
    for (const auto &fault : faults) {
        try {
            chartOf(sample, fault.without, fault.own);
            // Reached only if no exception was thrown, so a fault that passes unnoticed fails the
            // test too.
            ADD_FAILURE() << fault.message << " is not told";
        } catch (const std::runtime_error &error) {
            // One side is a std::string, so the texts are compared and not their addresses.
            EXPECT_EQ(error.what(), fault.message);
        }
    }
}
