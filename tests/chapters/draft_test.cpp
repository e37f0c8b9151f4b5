/*
 * Follows a chapter's draft from opening to closing and reads back what reaches the tables: texts
 * in konyvkot, page flags in kesz and print lines in nyom. The tests prepare tables before open(),
 * change answers or texts through the draft, and then close it. Saving writes the texts but no
 * flags, which wait for close(), so the order of these calls decides what the tables hold.
 */
#include "chapters/accounting/accounting.h"
#include "platform/tables/fileerror.h"
#include "support/drafttest.h"

#include <QDir>

using namespace chapter;

namespace {

class Drafts : public DraftTest
{
protected:
    QStringList flagsSet() const
    {
        QStringList keys;
        for (const Record &row : data.read("kesz")) {
            if (row.flag("lkesz"))
                keys.append(row.text("lap"));
        }
        keys.sort();
        return keys;
    }
};

TEST_P(Drafts, ProposesBlankTextsOnlyUntilItIsFirstClosed)
{
    // Spaces alone count as blank and are replaced by the proposal, but a lone line break is kept
    // like own wording.
    store("konyvkot", {{"szov2", "  "}, {"szov3", "\r\n"}, {"szov4", "sajátom"}});
    open(kkonyvk());
    EXPECT_EQ(memo("szov2"), "<02.1>");
    EXPECT_EQ(memo("szov3"), "¶");
    EXPECT_EQ(memo("szov4"), "sajátom");

    draft().set("szov5", "");
    draft().close();
    open(kkonyvk());
    EXPECT_EQ(memo("szov5"), "");
}

TEST_P(Drafts, OwnWordingYieldsOnlyToAChangedProposalOrToTheButton)
{
    open(kkonyvk());
    answer("egy", 3);
    draft().set("szov3", "sajátom");
    // An empty ki1 leaves the proposal as it was, so the own wording survives, though the focus is
    // still sent to the text.
    type("ki1", "");
    EXPECT_EQ(memo("szov3"), "sajátom");
    EXPECT_EQ(draft().takeRequests().focus, "szov3");

    draft().close();
    open(kkonyvk());
    type("ki1", "");
    EXPECT_EQ(memo("szov3"), "sajátom");

    type("ki1", " hetente ");
    EXPECT_EQ(memo("szov3"), "<03.3> hetente kell rögzíteni.");
    draft().set("szov3", "sajátom");
    pressProposal("szov3");
    EXPECT_EQ(memo("szov3"), "<03.3> hetente kell rögzíteni.");

    answer("egy", 1);
    EXPECT_EQ(memo("szov3"), "<03.1>");
    EXPECT_EQ(memo("ki1"), "");
}

TEST_P(Drafts, AMissingTemplateLeavesTheText)
{
    Workspace templates(folder.subfolder(edition().templateFolder));
    templates.table("kkot").removeIf([](const Record &row) { return row.text("kod") == "04"; });
    templates.save();
    store("konyvkot", {{"szov4", "sajátom"}});

    open(kkonyvk());
    pressProposal("szov4");
    EXPECT_EQ(memo("szov4"), "sajátom");
}

TEST_P(Drafts, FlagsGoByKeyAndAMissingRowIsAdded)
{
    store("kesz", {});
    Workspace tables(data);
    // K02 is missing and K03 is set before the draft opens. Page 1 is then left undone and page 2
    // done, so closing has to add the K02 row, keep K03 and set K99.
    tables.table("kesz").removeIf([](const Record &row) { return row.text("lap") == "K02"; });
    tables.table("kesz").find("lap", "K03")->set("lkesz", true);
    tables.save();

    open(kkonyvk());
    EXPECT_FALSE(draft().isDone(2));
    EXPECT_EQ(memo("szov3"), "");
    draft().turnOn(false);
    draft().turnOn(true);
    draft().close();
    EXPECT_EQ(flagsSet(), QStringList({"K02", "K03", "K99"}));
}

TEST_P(Drafts, APageThatIsNotNeededIsSkippedAndCountsAsDone)
{
    Chapter declaration = kkonyvk();
    // The list counts from 0, so these are pages 2 and 6. Neither gets a flag, yet K00 is set; in
    // the test above, where page 1 stays undone, it is not.
    declaration.pages[1].neededIf = declaration.pages[5].neededIf = is("oriz", 2);
    open(declaration);

    QList<int> visited;
    for (; draft().aktlap() != draft().previewPage(); draft().turnOn(true))
        visited.append(draft().aktlap());
    draft().turnBack();
    draft().close();
    EXPECT_EQ(visited, QList({1, 3, 4, 5}));
    EXPECT_EQ(draft().aktlap(), 5);
    EXPECT_EQ(flagsSet(), QStringList({"K00", "K01", "K03", "K04", "K05", "K99"}));
}

TEST_P(Drafts, ClosingReplacesItsOwnPrintLinesHoweverManyTheyAre)
{
    open(kbeszkot()).close();
    const qsizetype others = data.read("nyom").size();

    open(kkonyvk());
    QStringList lines;
    for (int line = 0; line < 10'050; ++line)
        lines.append(QString::number(line));
    draft().set("szov6", lines.join("\r\n"));
    draft().print();
    draft().close();

    const Table nyom = data.read("nyom");
    EXPECT_EQ(nyom[others - 1].text("cskod"), "1101");
    EXPECT_EQ(nyom[others].number("sor"), 1);
    EXPECT_THAT(nyom[others].text("szov1"), Holds("             K Ö N Y V"));
    EXPECT_EQ(nyom[nyom.size() - lines.size()].text("szov1"), "0");
    EXPECT_EQ(nyom[nyom.size() - 1].text("szov1"), lines.last());
    // print() and close() both write the lines. Had the second appended to the first, there would
    // be over 20,000 here instead of 10,050 and a few for the headings.
    EXPECT_LT(nyom.size(), others + lines.size() + 20);

    const Table csopfej = data.read("csopfej");
    ASSERT_EQ(csopfej.size(), 2);
    EXPECT_EQ(csopfej[1].text("cskod") + csopfej[1].text("nylist"), "2101");
    EXPECT_EQ(data.read("szkkot").record().text("k100").replace("\r\n", "¶"), plain());
}

TEST_P(Drafts, AClosingThatFailsHasWrittenNoFlag)
{
    open(kkonyvk()).turnOn(true);
    const QString nyom = data.pathOf("nyom.dbf");
    QDir().rename(nyom, nyom + ".away");
    // A folder under the table's name makes the write fail. It is removed again before save(),
    // which then stores the texts and still no flag.
    QDir().mkdir(nyom);
    EXPECT_THROW(draft().close(), FileError);

    QDir().rmdir(nyom);
    draft().save();
    EXPECT_EQ(flagsSet(), QStringList());
    EXPECT_EQ(data.read("konyvkot").record().text("szov6"), "<06.1>");
}

FOR_BOTH_EDITIONS(Drafts);

} // namespace
