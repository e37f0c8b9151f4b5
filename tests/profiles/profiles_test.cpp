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

class Profiles : public ProgramTest, public testing::WithParamInterface<QString>
{
protected:
    /// The words of the charts of accounts, the firm's data as much as the client's, whose names the texts name.
    QStringList chartWords(const Profile &profile) const
    {
        const Folder dataSet = folder.subfolder(profile.client().first().second
                                                + QString::number(profile.year() % 100).rightJustified(2, u'0'));
        QStringList words;
        for (const auto &[table, column] : {std::pair("mfokszam", "mfoknev"), std::pair("fokszam", "foknev")}) {
            for (const Record &account : dataSet.read(table))
                words += wordsOf(account.text(column));
        }
        return words;
    }
};

TEST_P(Profiles, WriteWholeDocumentsInKnownWords)
{
    const Profile profile(profileFolder(), GetParam());
    const QTemporaryDir output;
    EXPECT_EQ(writeProfiles(user, folder, {profile}, output.path()), QStringList());

    const QDir documents(output.filePath(profile.name()));
    const QStringList expected = profile.is2024() ? QStringList{"attachments.pdf.txt", "cash.pdf.txt", "cash.rtf.txt",
                                                                "policy.pdf.txt", "policy.rtf.txt"}
                                                  : QStringList{"policy.rtf.txt"};
    ASSERT_EQ(documents.entryList({"*.txt"}, QDir::Files, QDir::Name), expected);

    QMap<QString, QString> documentOfWord;
    QString all;
    for (const QString &name : expected) {
        QFile file(documents.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        all += text.simplified() + u' ';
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
    for (const QString &word : profile.words()) {
        EXPECT_TRUE(documentOfWord.contains(word)) << word.toStdString() << " is accepted, but the documents lack it";
        documentOfWord.remove(word);
    }
    for (const QString &word : acceptedWords() + chartWords(profile))
        documentOfWord.remove(word);
    for (const QString &word : unknownWords(documentOfWord.keys())) {
        ADD_FAILURE() << documentOfWord[word].toStdString() << ": " << word.toStdString()
                      << " is misspelt, or belongs in data/accepted-words.txt, or in the profile's words";
    }
}

INSTANTIATE_TEST_SUITE_P(, Profiles, testing::ValuesIn(Profile::namesIn(profileFolder())),
                         [](const testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace

TEST(ProfileEdits, DeleteAParagraphWithTheEmptyLineThatPartedItOrWordItOtherwise)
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
    };
    for (const auto &edit : cases)
        EXPECT_EQ(edited(edit.text, edit.edits, "szov1"), edit.left) << edit.text.toStdString();

    EXPECT_THROW(edited("A a.", {{"B", {}}}, "szov1"), std::runtime_error);
}
