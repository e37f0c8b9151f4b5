#include "outputtest.h"
#include "platform/reports/paper.h"
#include "platform/reports/report.h"

namespace {

using Report = ProgramTest;

TEST_F(Report, EachRunKeepsItsOrientationAndLongTextsFlowOn)
{
    Commit(folder)
        .put("upright.xml", "<layout margins='20 20 20 20'><page/><text>{szo}</text><page/></layout>")
        .put("lying.xml", "<layout base='upright' width='297' height='210'/>")
        .run();
    const QStringList words(2000, "fiók");
    reports::Report report(folder.path(), {{"szo", "rövid"}}, 1);
    report.run("lying", {Record()}).run("upright", {Record()}, {{"szo", words.join(u' ')}});

    reports::writePdf(report.pages(), {}, folder.pathOf("x.pdf"));
    ASSERT_TRUE(reports::print(report.pages(), reports::Printer::Default, user.desktop));
    for (const QString &file : {folder.pathOf("x.pdf"), user.desktop.printed.value(0)}) {
        const QList<QStringList> pages = pdfPages(file);
        ASSERT_EQ(pages.size(), 3);
        EXPECT_EQ(pages[0], QStringList{"rövid"});
        EXPECT_EQ((pages[1] + pages[2]).join(u' '), words.join(u' '));
        EXPECT_THAT(pdfInfo(file), testing::AllOf(Holds("Page 1 size: 842 x 595"), Holds("Page 2 size: 595 x 842")));
    }
}

} // namespace
