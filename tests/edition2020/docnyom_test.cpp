/*
 * Tests the Word document made from the `docnyom` form. The tests fill the client-year's tables,
 * start the output with a click, and take the resulting file from the addresses the fake desktop
 * was asked to open. They then search its raw RTF or compare the text that LibreOffice extracts
 * from it. The last test leaves the form out and drives WordWriter directly.
 */
#include "edition2020/wordwriter.h"
#include "editiontest.h"
#include "platform/tables/files.h"
#include "support/process.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using testing::Not;

class Docnyom : public Edition2020Test
{
protected:
    /// Writes its own name into every text of every chapter.
    void nameEveryText() const
    {
        Workspace data(dataSet());
        for (const QString &table : QString("beszkot konyvkot ertsz szbiz szrend11 szrend2 szrend3 szrend4 szrend5 "
                                            "szrend6 szrend8 szrend9 szsaj szlelt")
                                        .split(u' ')) {
            Record &answers = data.table(table).record();
            // Each memo gets a text such as `<szrend3.szov28>`, so a passage in the document can
            // be traced to the field it came from.
            for (const Field &field : answers.fields()) {
                if (field.type == Field::Memo)
                    answers.set(field.name, "<" + table + "." + field.name + ">");
            }
        }
        data.table("ertsz").record().set("v26", 2);
        // Braces and a backslash have a meaning in RTF, so this name shows whether they arrive as
        // plain text.
        data.table("fokszam").append({{"fokszam", "381"}, {"foknev", R"(Pénztár {ő} \par)"}, {"konyvel", "1"}});
        data.save();
    }

    /// Makes the document without saving, and gives the file that was opened.
    QString make()
    {
        user.click("docfile");
        EXPECT_EQ(user.message(), "");
        // Takes the last address opened so far; when nothing has been opened, as after an
        // automatic save, the result is empty.
        return user.desktop.opened.isEmpty() ? QString() : user.desktop.opened.last().toLocalFile();
    }

    /// Each file's paragraphs as LibreOffice reads them.
    QList<QStringList> paragraphsOf(const QStringList &files) const
    {
        // The profile lies in the test's own folder, so the conversion does not depend on the
        // settings of whoever runs it.
        runProcess("soffice", QStringList{"-env:UserInstallation=file://" + folder.pathOf("profile"), "--headless",
                                          "--convert-to", "txt:Text (encoded):UTF8", "--outdir", folder.path()}
                                  + files);
        QList<QStringList> paragraphs;
        // The output is named after the base name alone and goes into one folder, so the files
        // must differ in more than their path or suffix.
        for (const QString &file : files)
            paragraphs.append(
                QString::fromUtf8(folder.readFile(QFileInfo(file).completeBaseName() + ".txt")).split(u'\n'));
        return paragraphs;
    }
};

TEST_F(Docnyom, HoldsEveryTextOfTheRtfInItsOrder)
{
    enter({{"irszam", "1111"}, {"varos", "Budapest"}, {"cim", "Fő u. 1."}, {"adoszam", "12345678241"}});
    nameEveryText();
    user.choose("rtfnyom");
    user.desktop.answers = {folder.pathOf("policy.rtf")};
    user.click("document1");
    user.acknowledge();
    user.press(Qt::Key_Escape);

    // Fixes the date that the document is expected to show as `2020.03.15.`.
    user.desktop.clock = QDateTime({2020, 3, 15}, {12, 0});
    open("docnyom");
    QList<QStringList> documents = paragraphsOf({folder.pathOf("policy.rtf"), make()});
    const QString text = documents[1].join(u'\n');
    for (const QString part :
         {"1111 Budapest Fő u. 1.", "Adószám: 12345678-2-41", "\n2020.03.15.\n", "<szrend3.szov28>", "<szrend9.szov1>",
          "<szrend9.szov20>", R"(Pénztár {ő} \par)", "<ertsz.szov10>\n\n<ertsz.szov3>\n\n\n<ertsz.szov11>",
          "<szrend9.szov12>\n\n\n97. P é n z ü g y i "})
        EXPECT_THAT(text, Holds(part));
    EXPECT_THAT(text, Not(Holds("<szrend3.szov4>")));

    for (QStringList &paragraphs : documents) {
        // What stands before this paragraph is left out of the comparison.
        paragraphs = paragraphs.mid(paragraphs.indexOf(QRegularExpression(".*Készült a .*")));
        // One heading is letter-spaced in Word alone.
        paragraphs.replaceInStrings(QRegularExpression("[\\s\\p{Z}]"), "").removeAll("");
    }
    // Keeps the comparison below from passing on two nearly empty texts.
    EXPECT_GT(documents[0].size(), 350);
    // Joined without separators, so the two documents may break their paragraphs differently but
    // must hold the same characters in the same order.
    EXPECT_EQ(documents[1].join(""), documents[0].join(""));
}

TEST_F(Docnyom, HasItsOwnConditionsAndPageBreaks)
{
    enter({{"bmod", 2}});
    open("docnyom");
    QString document = readFile(make());
    EXPECT_EQ(document.count("\\pagebb"), 8);
    EXPECT_THAT(document, Not(Holds("48. P a s s z")));

    store("szrend9", {{"szov19", "appendix"}});
    store("szrend4", {{"szov24", "unprinted"}});
    store("ertsz", {{"szov3", "fixed"}, {"szov11", "proportional"}});
    user.click("szlt");
    document = readFile(make());
    EXPECT_EQ(document.count("\\pagebb"), 8) << "one more for the appendix, one less without the chart";
    // RTF gives font sizes in half points: the appendix is 11 points, the fixed text 9, and the
    // proportional text 12 points and justified.
    for (const QString part :
         {R"({\f1\fs22 appendix})", R"({\f1\fs18 fixed})", R"(\qj{\f0\fs24 proportional})", "48. P a s s z"})
        EXPECT_THAT(document, Holds(part));
    EXPECT_THAT(document, Not(Holds("unprinted")));
    EXPECT_NE(user.desktop.opened[0], user.desktop.opened[1]) << "the first may have been edited since";
}

TEST_F(Docnyom, SavesUnderTheClientsNameWithinTheProgramFolder)
{
    enter({{"unev", R"(../A\B "Kft." <ügy> neve)"}});
    open("docnyom");
    EXPECT_FALSE(user.control("hova")->isVisible());
    user.click("lautosavefiles");
    // Slashes, backslash, quotes and angle brackets are dropped from the client's name, and its
    // last word is left out. The leading dots remain, but without a slash they lead to no other
    // folder.
    const QString path = folder.path() + "/..AB Kft. ügy.doc";
    EXPECT_EQ(user.text("hova"), path);
    EXPECT_EQ(make(), "");
    EXPECT_TRUE(readFile(path).startsWith("{\\rtf1"));

    // The backslash becomes a slash, the path is taken from the program folder, and `.doc` is
    // added. The folder `nincs` does not exist, so writing fails.
    user.fill("hova", "nincs\\x");
    user.click("docfile");
    EXPECT_EQ(user.acknowledge(), "File írási hiba!|(" + folder.path() + "/nincs/x.doc)");

    // No answer is queued, so the folder dialog counts as cancelled and the place is left empty,
    // which the next click reports.
    user.click("...");
    user.click("docfile");
    EXPECT_EQ(user.acknowledge(), "Adja meg a mentés helyét!");
    EXPECT_EQ(user.focus(), "talloz");
}

TEST_F(Docnyom, WritesNothingWithoutAWordProcessorOrTheTemplate)
{
    enter();
    open("docnyom");
    user.desktop.canOpen = false;
    user.click("docfile");
    EXPECT_EQ(user.acknowledge(), "Nem található a számítógépen Microsoft Word program!");

    QFile::remove(folder.pathOf("lodmira.dot"));
    user.click("docfile");
    EXPECT_THAT(user.acknowledge(), Holds("lodmira.dot"));
    EXPECT_TRUE(QDir(folder.pathOf("RTF_DOK")).isEmpty());
}

TEST_F(Docnyom, FromSevenHundredLinesOnEachLineIsAParagraph)
{
    // The first line has 101 characters and counts as two. With 699 lines it stays one paragraph:
    // 1 + 697 = 698. From 700 on it is split, so paragraphs and lines are equal in number.
    const QString twoLines = QString(50, u'a') + u' ' + QString(50, u'b') + "\r\n";
    for (const auto &[lines, paragraphs, lastNote] : {std::tuple(699, 698, ""),
                                                      {700, 700, "Outputting Line 700 of 700"},
                                                      {1500, 1500, "Outputting Line 1500 of 1500"}}) {
        Word word = Word::filenew(folder.pathOf("lodmira.dot"));
        QString note;
        WordWriter(word, [&](const QString &text) {
            // Each progress note overwrites the one before, so the last remains; below 700 lines
            // none comes.
            note = text;
        }).szovegny(twoLines + QString("x\r\n").repeated(lines - 2), "", 12);
        word.filesaveas(folder.pathOf("x.doc"));
        EXPECT_EQ(folder.readFile("x.doc").count(R"({\f0\fs24 )"), paragraphs);
        EXPECT_EQ(note, lastNote);
    }
}

} // namespace
