// The printer set-up help and the plain-text exports.

#include "editiontest.h"
#include "output/outputtest.h"

#include <QDir>

namespace {

using Texts = Edition2020Test;

// A QString counts UTF-16 units, so the carriage returns go before the longest line is measured at
// 76. The printed copy is compared without blank lines and runs of spaces, and must be a single
// page.
TEST_F(Texts, EachPaperHasItsHelpWhichPrintsAsItIsShown)
{
    enter();
    user.choose("resznyom");
    for (const auto &[button, paper] : {std::pair("nyleir_nyom1", "A4-es lapra"), {"nyleir_nyom2", "leporellóra"}}) {
        user.click(button);
        QStringList lines = user.text("szoveg").remove(u'\r').split(u'\n');
        EXPECT_EQ(lines.first(), QString("Nyomtató beállítása %1 való nyomtatáshoz:").arg(paper));
        EXPECT_EQ(std::ranges::max(lines, {}, &QString::size).size(), 76);

        user.click("Szöveg kinyomtatása");
        lines.removeAll("");
        for (QString &line : lines)
            line = line.simplified();
        EXPECT_EQ(pdfPages(user.desktop.printed.last()), QList<QStringList>{lines});

        user.press(Qt::Key_Escape);
        EXPECT_EQ(user.formName(), "resznyom");
    }
    // One dialog for each of the two papers.
    EXPECT_EQ(user.desktop.printerDialogs, 2);
}

TEST_F(Texts, TheFirstMethodListsThePrintLinesByChapter)
{
    enter();
    const auto exported = [&] {
        open("nyomfile");
        EXPECT_EQ(user.text("fajl"), "001_20_1.txt");
        user.click("Folytatás");
        EXPECT_EQ(user.formName(), "foprog");
        return QString::fromUtf8(dataSet().readFile("001_20_1.txt"));
    };
    // With no print lines stored, the heading line is still written.
    EXPECT_EQ(exported(), "SZOV1\r\n");

    // The chapters are stored as 9101, then 1101, and expected the other way round, each line
    // padded to 76. The second export replaces the file, as the whole text is compared.
    writeLines(dataSet(), {"9101", "1101"}, 2);
    QString expected = "SZOV1\r\n";
    for (const QString line : {"1101:1", "1101:2", "9101:1", "9101:2"})
        expected += line.leftJustified(76) + "\r\n";
    EXPECT_EQ(exported(), expected);
}

TEST_F(Texts, TheSecondMethodJoinsThePreviews)
{
    enter();
    store("szszsaj", {{"s100", "Saját, ő\r\nű"}});
    store("szert", {{"e300", "harmadik\r\n"}, {"e100", "első"}});
    open("nyomfile2");
    user.click("Kilépés");
    // This has to be checked before the first finished export, which leaves the file behind.
    EXPECT_FALSE(dataSet().hasFile("001_20_2.txt"));

    open("nyomfile2");
    user.click("Folytatás");
    // All of szert comes before szszsaj, and e100 before e300, whatever the order of storing.
    // Nothing is put between texts: e100 has no line end, so "harmadik" follows "első" directly.
    EXPECT_EQ(QString::fromUtf8(dataSet().readFile("001_20_2.txt")), "elsőharmadik\r\nSaját, ő\r\nű");

    store("szkkot", {{"k100", QString(5000, u'x')}});
    open("nyomfile2");
    onFullDisk([&] { user.click("Folytatás"); });
    EXPECT_EQ(user.acknowledge(), "File írási hiba!|(" + dataSet().pathOf("001_20_2.txt") + ")");
    // No earlier text holds an x, so this would catch any part of the 5000 that reached the file.
    EXPECT_THAT(QString::fromUtf8(dataSet().readFile("001_20_2.txt")), testing::Not(Holds("x")));
}

TEST_F(Texts, EscClosesAnExportWithoutWriting)
{
    enter();
    for (const QString form : {"nyomfile", "nyomfile2", "docnyom"}) {
        open(form);
        user.press(Qt::Key_Escape);
        EXPECT_EQ(user.formName(), "foprog") << qPrintable(form);
    }
    EXPECT_FALSE(dataSet().hasFile("001_20_1.txt"));
    EXPECT_FALSE(dataSet().hasFile("001_20_2.txt"));
    EXPECT_EQ(user.desktop.opened.size(), 0);
}

} // namespace
