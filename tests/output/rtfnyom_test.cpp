/*
 * Drives the rtfnyom form in both editions and judges the RTF file it writes, as raw text or as
 * the pages LibreOffice makes of it. open() enters a client and opens the form, store() changes a
 * table, and policy() has the document made and returns the file. Tests change tables and even the
 * client while the form is open, so each click must work from the data as it then stands. make()
 * takes one message, and a test that expects more acknowledges them itself.
 */
#include "output/rtfwriter.h"
#include "outputtest.h"
#include "platform/tables/files.h"
#include "platform/tables/workspace.h"
#include "support/process.h"

#include <QAbstractButton>
#include <QRegularExpression>

namespace {

using testing::AllOf;
using testing::Not;

class RtfOutput : public EditionsTest
{
protected:
    void open(const Cells &client = {})
    {
        enter(client);
        user.choose("rtfnyom");
    }

    // The change is saved before the call returns, so the next document made already contains it.
    void store(const QString &table, const Cells &cells) const
    {
        Workspace data(dataSet());
        data.table(table).record().set(cells);
        data.save();
    }

    /// Makes the policy, and gives the message that follows.
    QString make(const QString &chosen)
    {
        user.desktop.answers = {chosen};
        user.click("document1");
        return user.acknowledge();
    }

    // The message is dropped here, so a failure shows only in the text that the caller compares.
    QString policy()
    {
        make(file);
        return readFile(file);
    }

    /// The file's pages as LibreOffice sets them.
    QList<QStringList> pagesInLibreOffice() const
    {
        // A profile inside the test folder keeps the run apart from the settings and any open
        // session of the user's own LibreOffice.
        const Finished run =
            runProcess("soffice", {"-env:UserInstallation=file://" + folder.pathOf("profile"), "--headless",
                                   "--convert-to", "pdf", "--outdir", folder.path(), file});
        EXPECT_EQ(run.status, 0) << qPrintable(run.errors);
        // The PDF takes the name of x.rtf but lands in the test folder itself, because of
        // --outdir, and not in RTF_DOK.
        return pdfPages(folder.pathOf("x.pdf"));
    }

    const QString file = folder.pathOf("RTF_DOK/x.rtf");
};
FOR_BOTH_EDITIONS(RtfOutput);

TEST_P(RtfOutput, AWordProcessorShowsACoverAndThenNumberedPagesWithEveryCharacterAsTyped)
{
    // Holds what RTF would read as markup: backslashes, unpaired braces, a control word and
    // something that looks like an escaped character, besides letters beyond ASCII.
    const QString awkward = R"(C:\par\új {a} }} – „ő” — \'e1 §)";
    open({{"unev", "Ő} Kft."}});
    store("beszkot", {{"szov1", awkward + "\r\nMásodik sor\r\n "}});
    user.fill("nev", "Könyvelő {Bt.");
    user.fill("varos", "Győr");
    // Characters beyond ASCII must be in the file only as escapes, so its raw text stays below
    // 128.
    EXPECT_TRUE(std::ranges::all_of(policy(), [](QChar c) { return c.unicode() < 128; }));

    const QList<QStringList> pages = pagesInLibreOffice();
    ASSERT_GE(pages.size(), 4);
    EXPECT_EQ(pages[0].first(), "Ő} Kft.");
    EXPECT_THAT(pages[0], testing::IsSupersetOf(
                              QStringList{"SZÁMVITELI POLITIKA", QDate::currentDate().toString("yyyy.MM.dd.")}));
    EXPECT_EQ(pages[0].last(), "Készült a Tevlori Kft. \"Merkavo\" szerkesztő programjával");
    EXPECT_EQ(pages[1].mid(1, 3), QStringList({"Beszámolási kötelezettség", awkward, "Második sor"}));
    EXPECT_EQ(pages[2].value(1), "Könyvvezetési kötelezettség");
    // The cover counts as page 1 although it shows no number, so the page at index 1 has to read
    // 2.
    for (int i = 1; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].first(), "Merkavo Ő} Kft.");
        EXPECT_EQ(pages[i].last(), "Készítette: Könyvelő {Bt., Győr " + QString::number(i + 1));
    }
}

TEST_P(RtfOutput, TheNameIsProposedAndTheDocumentIsAnnouncedAndOpened)
{
    open({{"unev", "<A/B> Kft."}});
    EXPECT_EQ(user.text("hova"), folder.pathOf("RTF_DOK") + "/");
    // The folder is typed by its bare name in small letters, and the proposed path must still lead
    // to RTF_DOK as it is spelled on the disk.
    user.fill("hova", "rtf_dok");
    // No answer is queued, so the file dialog counts as cancelled and must be followed by no
    // message.
    user.click("document1");
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(user.desktop.asked.value(0).path,
              folder.pathOf(is2024() ? "RTF_DOK/AB Kft 2024 Száviteli politika" : "RTF_DOK/AB Kft 2020"));

    EXPECT_EQ(make(file.chopped(4)), "Az RTF fájl elkészül!|Fájlnév: x.rtf|Mappa: " + folder.pathOf("RTF_DOK") + "/");
    EXPECT_EQ(user.desktop.opened, QList{QUrl::fromLocalFile(file)});
    // The document is still made and announced, and the failure to open it comes as a second
    // message.
    user.desktop.canOpen = false;
    make(file);
    EXPECT_EQ(user.acknowledge(), "A dokumentumot nem sikerült megnyitni:|" + file);
    user.click("megnyit");
    make(file);
    // The failed attempt was recorded as the second opening; with the box unticked, the third
    // document must add none.
    EXPECT_EQ(user.desktop.opened.size(), 2);
}

TEST_P(RtfOutput, TheSectionsStandInOrderAndOnlyASimplifiedReportHasTheAppendix)
{
    open();
    // Each text is its table's name in angle brackets, so the markers found in the document spell
    // out the order of its sections.
    for (const char *table : {"beszkot", "konyvkot", "szsaj", "szrend11", "szrend2", "szrend3", "szrend4", "szrend5",
                              "szrend6", "szrend8", "szlelt"})
        store(table, {{"szov1", QString("<%1>").arg(table)}});
    store("szrend9", {{"szov2", "<szrend9>"}, {"szov19", "<appendix>"}});
    Table fokszam = dataSet().read("fokszam");
    fokszam.append({{"foknev", "<chart>"}});
    Commit(dataSet()).put(fokszam).run();

    const auto order = [this] {
        QStringList found;
        for (const QRegularExpressionMatch &marker : QRegularExpression("<(\\w+)>").globalMatch(policy()))
            found.append(marker.captured(1));
        return found.join(u' ');
    };
    const QString chapters = "beszkot konyvkot szsaj szrend11 szrend2 szrend3 szrend4 szrend5 szrend6 szrend8 szrend9";
    EXPECT_EQ(order(), chapters + " appendix chart szlelt");
    // The client's data change while the form stays open, and the next document must already lack
    // the appendix and nothing else.
    registerClient({{"bmod", 2}});
    EXPECT_EQ(order(), chapters + " chart szlelt");
}

TEST_P(RtfOutput, ChaptersWithoutTextsKeepOnlyTheirFixedWordsAndEachBeginsAPage)
{
    open();
    // With all memo fields emptied, what remains in these chapters is the wording that the program
    // itself supplies.
    for (const char *table : {"beszkot", "konyvkot", "ertsz", "szbiz"}) {
        Workspace data(dataSet());
        Record &record = data.table(table).record();
        for (const Field &field : record.fields()) {
            if (field.type == Field::Memo)
                record.set(field.name, "");
        }
        data.save();
    }
    // The 2020 edition's sentence on the simplified entrepreneurs' tax is for the print lines only.
    store("beszkot", {{"konyvv", 3}, {"ev", 1}, {"penz", 1}, {"mdat2", " 03.31. "}, {"eva", 1}});
    // Hedging is written only for the answer 2.
    store("ertsz", {{"v26", 1}, {"szov51", "Fedezeti szöveg"}});

    // These are the formats that open a paragraph. RTF gives font sizes in half points, so fs28 is
    // 14 points and fs24 is 12.
    const QString title = "\\s0\\qc\\fs28\\b \n";
    const QString left = "\\ql\\fs24\\b \n", centred = "\\qc\\fs24\\b \n", body = "\\qj\\fs24\\b0 \n";
    const QString page = "\\page \\par \n";
    // An empty text still leaves its group {} and the paragraph ends after it. The date stored as
    // " 03.31. " has to appear without its outer blanks.
    const QStringList sections{
        title + "{Beszámolási kötelezettség\\par }\\par\\par\n" + body
            + "{A társaság beszámolóját könyvvizsgálóval ellenőrizteti.\\par\\par "
              "A beszámolót a naptári évről december 31-i fordulónappal kell elkészíteni.\\par\\par "
              "A beszámolót világos és áttekinthető formában magyar nyelven kell elkészíteni, az adatokat ezer "
              "forintban kell megadni.\\par\\par A mérlegkészítés időpontja: 03.31.\\par\\par\\par }\\par\n"
            + page,
        title + "{Könyvvezetési kötelezettség\\par }\\par\\par\n" + body + "{}\\par\n" + page,
        title + "{Értékelési szabályok\\par }\\par\\par\n" + body + "{}\\par\\par\n" + centred
            + "{Mérlegtételek értékelésének általános szabályai\\par }\\par\\par\n\\par\n" + left
            + "{Eszközök bekerülési (beszerzési és előállítási) értéke\\par }\\par\\par\n" + body + "{}\\par\n\\par\n"
            + body + "{}\\par\n\\par\n" + centred
            + "{Egyes eszközökhöz és forrásokhoz tartozó értékelési szabályok\\par }\\par\\par\n" + body + "{}\\par\n"
            + body + "{}\\par\n" + body + "{}" + page,
        title + "{Bizonylati rend\\par }\\par\\par\n" + centred
            + "{Bizonylati elv és bizonylati fegyelem\\par }\\par\\par\n" + centred
            + "{Számviteli bizonylatok\\par }\\par\\par\n" + body + "{}\\par\n" + page,
    };
    // Putting the end of the footer in front proves that the first chapter follows it at once,
    // with nothing between.
    const QString footerEnd = "\\cell\\row }}\n";
    EXPECT_THAT(QString(policy()).replace("\r\n", "\n"), Holds(footerEnd + rtf_karkod(sections.join(""))));
}

TEST_P(RtfOutput, TheChartIsInOrderWithItsSummaryAccountsBoldUnlessItIsUnticked)
{
    open();
    // The accounts are added out of order, and 11 must still come before 1111. The one with "2" in
    // konyvel is the summary account and is set in bold.
    Table fokszam = dataSet().read("fokszam");
    fokszam.append({{"fokszam", "1111"}, {"foknev", "A"}, {"konyvel", "1"}});
    fokszam.append({{"fokszam", "11"}, {"foknev", "}"}, {"konyvel", "2"}});
    Commit(dataSet()).put(fokszam).run();

    // Numbers are filled up to 9 characters and names to 120: one letter and 119 blanks. The
    // backslash that escapes the brace in the first name is not counted.
    const QString padding(119, u' ');
    EXPECT_THAT(policy(), Holds("R\\par }\\par\\par\r\n\\ql\\fs22\\b \r\n{11       \\}" + padding
                                + "\\par }\\ql\\fs22\\b0 \r\n{1111     A" + padding + "\\par }\\page \\par \r\n"));
    user.click("szlt");
    // Accented letters are escaped in the file, so the heading is looked for by a run of its plain
    // letters.
    EXPECT_THAT(policy(), Not(Holds("MLAT")));
}

TEST_P(RtfOutput, TheFolderIsChecked)
{
    open();
    // No answer is queued for the folder dialog, and the field is expected to be empty afterwards.
    user.click("talloz");
    EXPECT_EQ(user.text("hova"), "");

    // The path has a blank, quotes and a doubled backslash, so a single click must bring one
    // message for each, after the one for the empty field.
    user.desktop.answers = {folder.pathOf(R"(a "b"\\c)")};
    user.click("document1");
    for (const char *message : {"Válassza ki az RTF fájl helyét!", "Az elérési út ne tartalmazzon szőközt!",
                                "Az elérési út ne tartalmazzon idézőjelet!", R"(Az elérési út ne tartalmazzon \\-t!)"})
        EXPECT_EQ(user.acknowledge(), message);
    // The 2020 edition goes on after its messages and cleans the path, so that a "b"\\c becomes a
    // b/c. The 2024 edition stops at one more message.
    if (!is2024()) {
        EXPECT_EQ(user.desktop.asked.last().path, folder.pathOf("a b/c/Minta Kft 2020"));
        return;
    }
    EXPECT_EQ(user.acknowledge(), "A mappa neve vagy elérési útja nem tartalmazhat szóközt!");
    user.fill("hova", "nincs");
    EXPECT_EQ(make(file), "A mappa nem létezik!");
    // The focus must return to the field that has to be corrected.
    EXPECT_EQ(user.focus(), "hova");
}

TEST_P(RtfOutput, AFailureIsToldAndLeavesTheOldFile)
{
    open();
    Commit(folder).put("RTF_DOK/x.rtf", "old").run();
    QString message;
    // The message is fetched while the limit holds, but it is compared only after the limit has
    // been lifted.
    onFullDisk([&] { message = make(file); });
    EXPECT_EQ(message, "File írási hiba!|(" + file + ")");

    // A table that cannot be read must be named in the message, and the old file has to survive
    // this failure as well.
    Commit(dataSet()).put("konyvkot.dbf", "damaged").run();
    EXPECT_THAT(make(file), Holds("konyvkot"));
    EXPECT_EQ(readFile(file), "old");
    EXPECT_THAT(user.desktop.opened, testing::IsEmpty());
}

TEST_P(RtfOutput, TheOpenFormFollowsAChangeOfClientAndThePreparerIsKept)
{
    open();
    // The preparer typed here has to outlast the closing of the form and the change of client, and
    // it is printed without its leading blank.
    user.fill("nev", " Iroda");
    user.press(Qt::Key_Escape);
    user.choose("rtfnyom");

    registerClient({{"ukod", "002"}, {"unev", "Masik Bt."}});
    // The button is looked up while its form is in front and pressed after cegvalt, when no client
    // is entered and the form can only ask for one.
    auto *button = user.control<QAbstractButton>("document1");
    user.choose("cegvalt");
    user.perform([button] { button->click(); });
    EXPECT_EQ(user.acknowledge(), "Előbb válasszon ügyfelet és évet!");
    user.enter("002", edition().year());
    // The same open form now has to write the second client's name, with no trace of the first
    // one's.
    EXPECT_THAT(policy(), AllOf(Holds("{Masik Bt.}"), Not(Holds("Minta")), Holds("tette: Iroda, }")));
}

} // namespace
