// What has to hold of every chapter's declaration.

#include "apps/chapters.h"
#include "support/drafttest.h"

#include <QAction>
#include <QRegularExpression>
#include <QTabBar>

using namespace chapter;

namespace {

// Runs one check against the declaration of each chapter in the edition under test. The cash
// chapters join the policy chapters only when is2024() holds.
class EveryChapter : public DraftTest
{
protected:
    // The trace puts the form's name into a failure raised inside the check. A fatal assertion in
    // the callback leaves only that callback, so the loop goes on to the next chapter; the
    // ASSERT_EQ here ends the whole loop.
    void forEach(const std::function<void(const Chapter &)> &check)
    {
        for (const ChapterEntry &entry : policyChapters() + (is2024() ? cashChapters() : QList<ChapterEntry>())) {
            SCOPED_TRACE(entry.form.toStdString());
            const Chapter declaration = entry.declare();
            ASSERT_EQ(declaration.form, entry.form);
            check(declaration);
        }
    }
};

TEST_P(EveryChapter, ProposesOnlyShippedTextsAndLeavesNoPlaceholder)
{
    // Each chapter is opened afresh for each type. Since bmod is capped, type 4 runs with bmod 3
    // and with merleg, ermod16 and ermod at 4.
    for (const int type : {1, 2, 3, 4}) {
        forEach([&](const Chapter &declaration) {
            open(declaration, {{"bmod", std::min(type, 3)}, {"merleg", type}, {"ermod16", type}, {"ermod", type}},
                 Shipped);
            varyAnswers([&] {
                for (const Text *text : allOf<Text>(draft().chapter())) {
                    // A missing template throws here, where the editor would pass it over.
                    const QString proposal = text->proposal ? text->proposal(draft().in()).value_or("") : "";
                    // An & left in a proposal means that a placeholder was not filled in. A text
                    // without a proposal, or one whose proposal returns no value, counts as empty
                    // and passes.
                    ASSERT_FALSE(proposal.contains(u'&')) << text->field.toStdString();
                }
            });
        });
    }
}

TEST_P(EveryChapter, PrintsEachOfItsTextsOnceInBothRenderings)
{
    forEach([&](const Chapter &declaration) {
        open(declaration);
        // nameEveryText() makes each text hold its own field name, so counting the name in a
        // rendering counts how often the text is printed. The highest count over the answers tried
        // is kept because a text may be left out under some of them; a name not yet seen starts at
        // 0.
        QHash<QString, int> mostPlain, mostRich;
        const auto count = [&] {
            nameEveryText();
            const QString asPlain = plain(), asRich = rich();
            for (const Text *text : allOf<Text>(draft().chapter())) {
                // The word boundaries keep szov1 from being counted inside szov10. With Unicode
                // properties an accented letter next to the name is a word character too.
                const QRegularExpression name("\\b" + text->field + "\\b",
                                              QRegularExpression::UseUnicodePropertiesOption);
                mostPlain[text->field] = std::max(mostPlain[text->field], int(asPlain.count(name)));
                mostRich[text->field] = std::max(mostRich[text->field], int(asRich.count(name)));
            }
        };
        varyAnswers(count);
        // Some texts of the cash-management policy wait for an answer that another chapter asks for.
        for (int option = 2; option <= 3 && declaration.flags.startsWith(u'P'); ++option) {
            for (const Field &field : draft().table("kerd").fields())
                draft().set("kerd." + field.name, option);
            varyAnswers(count);
        }
        for (const Text *text : allOf<Text>(draft().chapter())) {
            // The text for a Hungarian branch is kept for the user to copy from; no document prints it.
            const int times = declaration.form == "szr31" && text->field == "szov4" ? 0 : 1;
            EXPECT_EQ(mostPlain[text->field], times) << text->field.toStdString();
            EXPECT_EQ(mostRich[text->field], times) << text->field.toStdString();
        }
    });
}

TEST_P(EveryChapter, HasAFlagRowForEachPageAndNamesOnlyItsOwnControls)
{
    forEach([&](const Chapter &declaration) {
        open(declaration);
        const Table kesz = data.read("kesz");
        for (int number = 1; number <= draft().pageCount(); ++number) {
            EXPECT_TRUE(kesz.find("lap", draft().flagKey(number))) << number;

            const Page &page = draft().page(number);
            // The empty name belongs to the known controls because a page without a first control
            // adds an empty target, which must pass.
            QStringList controls{"", doneButton};
            QStringList targets{page.first.value_or("")};
            for (const Text *text : all<Text>(page.elements)) {
                controls += {text->field, text->field + ".alap1"};
                targets +=
                    {text->escapeTarget, text->enterTarget, text->upTarget, text->proposalTarget, text->clearingTarget};
            }
            for (const List *list : all<List>(page.elements)) {
                controls += list->table;
                targets += {list->upTarget, list->enterTarget};
            }
            // boxesOf() takes a chapter, so the page is wrapped in one of its own to get this
            // page's boxes alone.
            const Chapter onePage{.pages = {page}};
            for (const Box *box : boxesOf(onePage)) {
                controls += box->field;
                EXPECT_NO_THROW(type(box->field, "1"));
            }
            for (const Choice *choice : all<Choice>(page.elements))
                controls += choice->field;
            for (const Ticks *group : all<Ticks>(page.elements))
                std::ranges::transform(group->ticks, std::back_inserter(controls), &Tick::field);
            // The matcher pairs each target with a control of its own, so the targets pass through
            // a set first: two texts leading to the same control would otherwise need it twice in
            // the list.
            EXPECT_THAT(controls, testing::IsSupersetOf(QSet(targets.begin(), targets.end()).values())) << number;
        }
    });
}

TEST_P(EveryChapter, FitsALaptopsScreenAndIsDoneWhenEveryPageIs)
{
    enter();
    forEach([&](const Chapter &declaration) {
        user.choose(declaration.form);
        ASSERT_EQ(user.formName(), declaration.form);
        const auto *tabs = user.form()->findChild<QTabBar *>();
        EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width());

        // On the preview the button carries another caption, which ends the loop, so each page
        // passed on the way is marked done.
        while (user.text("command1") == "Kész / Lapoz") {
            // What the page needs, and the window as the user has it: one that has grown stays so.
            const QSize needed = user.form()->minimumSizeHint(), shown = user.form()->size();
            EXPECT_TRUE(needed.width() <= 1290 && needed.height() <= 680)
                << "page " << tabs->currentIndex() + 1 << ": " << needed.width() << "x" << needed.height();
            EXPECT_EQ(shown, QSize(1290, 680))
                << "page " << tabs->currentIndex() + 1 << ": " << shown.width() << "x" << shown.height();
            user.click("command1");
            ASSERT_EQ(user.message(), "");
        }
        // With its pages all done, leaving the chapter must show its menu entry checked.
        user.click("kilep");
        EXPECT_TRUE(user.bar(declaration.form)->isChecked());
    });
}

FOR_BOTH_EDITIONS(EveryChapter);

} // namespace
