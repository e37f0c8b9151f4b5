// The whole accounting policy, from the first chapter's form to its documents.

#include "platform/tables/files.h"
#include "support/pdf.h"
#include "support/programtest.h"

#include <QAction>
#include <QRegularExpression>

namespace {

// Every name ends with a space, so the lists can be added together and compared directly with what
// goThroughTheChain and chaptersIn build.
const QString accounting = "kbeszkot kkonyvk kertsz1 kertsz2 kertsz3 bizrend ";
const QString accounts = "szr11 szr12 szr21 szr31 szr32 szr41 szr42 szr51 szr61 szr81 szr82 szr91 ";

class WholePolicy : public EditionsTest
{
protected:
    /// Marks every page of every form done, and writes the form's name into its first text. Gives the forms met.
    QString goThroughTheChain()
    {
        QString met;
        user.choose("kbeszkot");
        // The next form is read from the screen and not from a list, so the result shows the
        // program's own order. The walk ends at foprog.
        for (QString form = user.formName(); form != "foprog"; form = user.formName()) {
            met += form + " ";
            for (bool signedIt = false; user.text("command1") == "Kész / Lapoz"; user.click("command1")) {
                // The flag changes only when a szov text has the focus, so a first page without
                // one leaves the mark to a later page of the same form.
                if (user.focus().startsWith("szov") && !std::exchange(signedIt, true))
                    user.type("#" + form + " ");
            }
            user.click(user.sees("Következő képernyő") ? "command2" : "kilep");
            EXPECT_TRUE(user.bar(form)->isChecked()) << form.toStdString();
        }
        return met;
    }

    /// Makes the policy on this form, and gives its path.
    QString make(const QString &form, const QString &name)
    {
        const QString file = folder.pathOf("RTF_DOK/" + name);
        user.choose(form);
        // The path has to be waiting before the click that asks for it.
        user.desktop.answers = {file};
        user.click("document1");
        user.acknowledge();
        user.press(Qt::Key_Escape);
        return file;
    }

    static QString chaptersIn(const QString &document)
    {
        // The space typed after each mark ends the \w+ match, so "#szrf " gives "szrf" even with
        // other text behind it.
        QString found;
        for (const QRegularExpressionMatch &match : QRegularExpression("#(\\w+)").globalMatch(document))
            found += match.captured(1) + " ";
        return found;
    }

    void expectWholePolicy(const QString &appendix)
    {
        ASSERT_EQ(goThroughTheChain(), accounting + accounts + appendix + "szlelt1 sajat ");
        EXPECT_FALSE(program().window.menutilt());

        // The RTF has sajat before the accounts and the PDF has it after them, while the chain
        // visits it last.
        EXPECT_EQ(chaptersIn(readFile(make("rtfnyom", "x.rtf"))),
                  accounting + "sajat " + accounts + appendix + "szlelt1 ");
        if (is2024()) {
            QStringList lines;
            for (const QStringList &page : pdfPages(make("pdfnyom", "x.pdf")))
                lines += page;
            // Joining with a space keeps a mark at a line's end apart from the next line.
            EXPECT_EQ(chaptersIn(lines.join(u' ')), accounting + accounts + "sajat " + appendix + "szlelt1 ");
        }
    }
};

TEST_P(WholePolicy, OfASimplifiedReportHasTheAppendix)
{
    enter();
    expectWholePolicy("szrf ");
}

TEST_P(WholePolicy, OfAnAnnualReportHasNoAppendixEvenIfOneWasOnceWritten)
{
    // The appendix is written while its form can still be opened. After bmod becomes 2, the empty
    // argument demands that the stored text is neither visited nor printed.
    enter();
    user.choose("szrf");
    user.type("#szrf ");
    user.click("kilep");

    registerClient({{"bmod", 2}});
    expectWholePolicy("");
}

FOR_BOTH_EDITIONS(WholePolicy);

} // namespace
