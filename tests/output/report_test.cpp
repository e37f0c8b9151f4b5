/*
 * Runs small layouts through reports::Report and examines the resulting pages, either read back
 * from PDFs or straight from their drawings. Each test first commits its XML to the test folder,
 * where the report finds a layout by its file name without the ending.
 */
#include "outputtest.h"
#include "platform/reports/paper.h"
#include "platform/reports/report.h"

namespace {

using Report = ProgramTest;

TEST_F(Report, EachRunKeepsItsOrientationAndLongTextsFlowOn)
{
    // "lying" takes margins and content from "upright" and changes only the size. The page breaks
    // at both ends of the content must not produce blank pages, or there would be more than three.
    Commit(folder)
        .put("upright.xml", "<layout margins='20 20 20 20'><page/><text>{szo}</text><page/></layout>")
        .put("lying.xml", "<layout base='upright' width='297' height='210'/>")
        .run();
    const QStringList words(2000, "fiók");
    reports::Report report(folder.path(), {{"szo", "rövid"}}, 1);
    // A value given to a run goes before the report's own: the first run prints "rövid", the
    // second the 2000 words.
    report.run("lying", {Record()}).run("upright", {Record()}, {{"szo", words.join(u' ')}});

    reports::writePdf(report.pages(), {}, folder.pathOf("x.pdf"));
    ASSERT_TRUE(reports::print(report.pages(), reports::Printer::Default, user.desktop));
    for (const QString &file : {folder.pathOf("x.pdf"), user.desktop.printed.value(0)}) {
        const QList<QStringList> pages = pdfPages(file);
        ASSERT_EQ(pages.size(), 3);
        EXPECT_EQ(pages[0], QStringList{"rövid"});
        EXPECT_EQ((pages[1] + pages[2]).join(u' '), words.join(u' '));
        // 297 x 210 mm is 842 x 595 points, so each page must keep the size of its own run.
        EXPECT_THAT(pdfInfo(file), testing::AllOf(Holds("Page 1 size: 842 x 595"), Holds("Page 2 size: 595 x 842")));
    }
}

TEST_F(Report, WhatIsKeptTogetherMovesToTheNextPageUnlessNoPageHoldsIt)
{
    const auto pagesOf = [this](const QString &content) {
        // A page holds four lines.
        Commit(folder)
            .put("x.xml", ("<layout height='62' margins='20 20 20 20'>" + content + "</layout>").toUtf8())
            .run();
        QStringList pages;
        for (const reports::Page &page :
             reports::Pages(reports::Report(folder.path(), {}, 1).run("x", {Record()}).pages())) {
            QString &texts = pages.emplace_back();
            for (const reports::Drawing::Text &text : page.drawing.texts)
                texts += text.text;
        }
        return pages.join(u'|');
    };
    const QString two = "<text>a</text><text>b</text>";
    const QString kept = "<group keep='yes'>" + two + "</group>";
    EXPECT_EQ(pagesOf(two + two + "<text>c</text>"), "abab|c");
    // c would be the fifth line on the first page, and the kept group before it has to move with
    // it, across the space.
    EXPECT_EQ(pagesOf(two + kept + "<space height='1'/><text>c</text>"), "ab|abc");
    // The three groups and c make seven lines, more than a page's four, so the chain is split:
    // three lines stay and four go on.
    EXPECT_EQ(pagesOf(kept + kept + kept + "<text>c</text>"), "aba|babc");
}

TEST_F(Report, PlaceholdersAreFilledInAndAnythingElseInBracesStands)
{
    // {a:2-1} takes two digits, a dash and one digit of 12345, giving 12-3, and the unknown {zz}
    // gives nothing. Of {{a}} only the inner part is filled in.
    Commit(folder)
        .put("x.xml", "<layout wrap='no'><text>{a}|{a:2-1}|{b.c_9}|{zz}|x{{a}}|{}|{a:}|{a:x}|{é}|{a |{a:1</text>"
                      "</layout>")
        .run();
    const reports::Report report =
        reports::Report(folder.path(), {{"a", "12345"}, {"b.c_9", "v"}}, 1).run("x", {Record()});
    ASSERT_EQ(report.pages().size(), 1);
    ASSERT_EQ(report.pages()[0].drawing.texts.size(), 1);
    EXPECT_EQ(report.pages()[0].drawing.texts[0].text, "12345|12-3|v||x{12345}|{}|{a:}|{a:x}|{é}|{a |{a:1");
}

} // namespace
