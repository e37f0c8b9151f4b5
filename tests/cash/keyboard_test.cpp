// A user fills in general rules 2 to 4 and the bank accounts, one screen after the other.

#include "platform/tables/workspace.h"
#include "support/programtest.h"

#include <QAction>
#include <QTabBar>

namespace {

/// Where the tills are, as the introduction was answered.
struct Tills
{
    // The answer to kerd.telhely. It also decides where the next field goes: to egytel for 2,
    // otherwise to tobbtel.
    int sites;
    int answer;
    // Says which fields the page of limits has. generalRules3() uses the value as an index into
    // its lists of keys, so both must keep the same order.
    enum Limits { One, Two, BySite } limits;
};

// Each chapter is one method that starts on the chapter's first control and ends on its preview.
// The focus is checked after each group of keys, so a method must be called with its form already
// open.
class CashByKeyboard : public ProgramTest
{
protected:
    /// Types the keys: ⏎ is Enter, ⇥ Tab and ↑ Up. Then this control has the focus.
    void keys(const QString &typed, const QString &focus)
    {
        const QHash<QChar, Qt::Key> named{{u'⏎', Qt::Key_Return}, {u'⇥', Qt::Key_Tab}, {u'↑', Qt::Key_Up}};
        for (const QChar key : typed)
            named.contains(key) ? user.press(named[key]) : user.type(key);
        // Thrown and not just expected, because the keys that follow would go into the wrong
        // controls. The exception ends the test from within the nested helpers, and its text names
        // the keys.
        if (user.focus() != focus)
            throw std::runtime_error((typed + " leads to " + user.focus() + ", not to " + focus).toStdString());
    }
    /// The keys lead to "Kész / Lapoz", which is pressed.
    void finishPage(const QString &typed, const QString &nextFocus)
    {
        // The typed keys have to end on the button. The Enter after that turns the page, and
        // nextFocus is the first control of the next one.
        keys(typed, "command1");
        keys("⏎", nextFocus);
    }
    /// The ticks of these chapters are no tab stops.
    void addOther(const QString &tick, const QString &list, const QString &item, const QString &focus = "command1")
    {
        // The click brings up the list, whose first row takes the item. Enter then goes to
        // command1, except where another question follows, as jogcimad does after pcsok.
        user.click(tick);
        keys(item, list + ".1.nev");
        user.press(Qt::Key_Home);
        keys("⏎", focus);
    }

    void enterWith(const Tills &tills)
    {
        enter();
        Workspace tables(dataSet());
        // The limits and the shop tills depend on these answers, so they are saved before a test
        // chooses its form.
        tables.table("kerd").record().set({{"telhely", tills.sites},
                                           {tills.sites == 2 ? "egytel" : "tobbtel", tills.answer},
                                           {"valutap", 2},
                                           {"bankkartya", 2},
                                           {"boltip", 2}});
        for (const QString site : {"Eger", "Pécs", "Győr"})
            tables.table("telhely").append({{"cim", site}, {"alpenzt", site != "Pécs"}});
        tables.save();
    }

    // In these keys a digit answers a question and moves on by itself, while Enter accepts a
    // control as it is.
    void generalRules2()
    {
        finishPage("⏎⏎", "pe3");
        keys("⏎2", "kerd.bizonylat");
        finishPage("⏎⏎", "pe5");
        // The 2 is the answer and 5000 the amount behind it, which is why the print has "5.000 Ft"
        // and not 25.000.
        keys("⏎25000⏎", "ertek2");
        finishPage("⏎⏎", "pe");
        finishPage("⏎", "kerd.jelentes");
        finishPage("3⏎⏎⏎⏎", "pker1");
        finishPage("⏎", "pker2");
        finishPage("3⏎", "pn4");
        // The sentence is left with Tab, where the short fields are left with Enter.
        finishPage("⏎2⏎Ügynök szedi be.⇥", "pk3");
        finishPage("⏎2⏎⏎⏎", "pj");
        finishPage("⏎⏎2⏎", "preview");
    }

    void generalRules3(const Tills &tills)
    {
        finishPage("2222", "szmod");
        finishPage("⏎", "elsz");
        finishPage("2⏎⏎", "elszf");
        finishPage("2⏎", "pszab.zaro1");
        keys("⏎2⏎⏎", "pszab.max1");
        // The amount stays open in its field. The Enter that begins each of the key lists below
        // completes it.
        keys("900000", "pszab.max1");
        // For Two, "17" is answer 1 and then 7 per cent, followed by the least amount, 60000. For
        // BySite the two amounts go to Eger and Győr, the sites with a sub-till.
        finishPage(QStringList{"⏎", "⏎17⏎60000⏎⏎", "⏎10000⏎20000⏎"}[tills.limits], "pszab.zaro2");
        finishPage("⏎2⏎Éjjeli trezor.⇥", "psz");

        // With a single site the pages with the list of shop tills do not come up. One amount,
        // 30000, is asked for instead, and the chapter ends sooner.
        if (tills.sites == 1) {
            finishPage("12⏎30000⏎⏎", "ko");
            finishPage("2⏎", "preview");
            return;
        }
        finishPage("2", "tbev");
        finishPage("23⏎", "valtop.1.penztar");
        keys("Büfé⏎15000⏎Bolt⏎30000⏎", "valtop.3.penztar");
        // The third row is left blank. The keys go back up two steps and leave the list from
        // there.
        finishPage("↑↑⏎⏎⏎", "ko");
        finishPage("2Büfé⇥⏎", "preview");
    }

    void generalRules4()
    {
        finishPage("1⏎200000⏎", "elo2");
        finishPage("⏎⏎", "command1");
        addOther("ej7", "elojog", "üzemanyag");
        addOther("el6", "elism", "nyugtával");
        finishPage("", "elo4");
        finishPage("⏎⏎⏎", "pszab2.pm1");
        addOther("np4", "pnov", "tagi kölcsönből");
        finishPage("", "jogcimad");
        // Unlike the other lists, this one is followed by a question on the same page, so the
        // focus goes there and not to the button.
        addOther("pcs8", "pcsok", "váltópénz pótlása", "jogcimad");
        finishPage("2", "kiell");
        finishPage("2⏎", "mikore");
        finishPage("2Kivonat alapján.⇥", "pszab2.egyebm");
        finishPage("⏎", "preview");
    }

    void bankAccounts()
    {
        finishPage("⏎", "bank");
        keys("⏎1111111122222222⏎Kis Éva⇥ ⇥", "bankok2.1.elektro");
        finishPage("⇥", "command1");
        addOther("r5", "rendk", "mobilbankban");
        addOther("f3", "kpfel", "postán");
        finishPage("", "bankk");
        // The first 2 is an answer. The sixteen digits after it are the account, printed as
        // "33333333-44444444-", and the card number follows.
        keys("⏎23333333344444444⏎4000 1234⏎Nagy Pál⏎", "bkartya.2.szszam");
        finishPage("↑⏎", "fel1");
        finishPage("⏎", "preview");
    }

    /// The print lines, with single blanks between their words.
    QString printed() const
    {
        QString text;
        for (const Record &line : dataSet().read("nyom"))
            text += line.text("szov1") + u' ';
        // Collapses the padding of the columns and joins the lines, so a phrase is found even
        // where the print breaks it between two words.
        return text.simplified();
    }
};

TEST_F(CashByKeyboard, FillsInTheLastFourChapters)
{
    const Tills tills{3, 3, Tills::BySite};
    enterWith(tills);
    user.choose("p03szab");
    generalRules2();
    // From the preview these keys go on to the next chapter. The name is that chapter's first
    // control, which proves that it has opened.
    keys("⏎⇥⏎", "fuvvan");
    generalRules3(tills);
    keys("⏎⇥⏎", "evan");
    generalRules4();
    keys("⏎⇥⏎", "kpbank");
    bankAccounts();
    EXPECT_EQ(user.text("command2"), "Vége a szövegnek");
    user.press(Qt::Key_Return);
    user.press(Qt::Key_Tab);
    user.press(Qt::Key_Return);

    for (const QString form : {"p03szab", "p04fb", "p05szab", "p06szab"})
        EXPECT_TRUE(user.bar(form)->isChecked()) << form.toStdString();
    // Each phrase comes from something typed in one of the four chapters, so a lost input shows up
    // by its own words.
    const QString text = printed();
    for (const QString words :
         {"meghaladja a 5.000 Ft-ot.", "Ügynök szedi be.", "Éjjeli trezor.", "maximum 200.000 Ft.", "- üzemanyag",
          "- nyugtával", "- tagi kölcsönből", "- váltópénz pótlása", "Kivonat alapján.",
          "aláírásra jogosultak: 11111111-22222222- Kis Éva", "- mobilbankban", "- postán",
          "33333333-44444444- 4000 1234 Nagy Pál"})
        EXPECT_THAT(text, Holds(words));
}

// Runs the chapter with the limits once for each arrangement of the tills, since the arrangement
// decides which pages and fields the keys meet.
class EachArrangement : public CashByKeyboard, public testing::WithParamInterface<Tills>
{
};

TEST_P(EachArrangement, HasItsLimitsAndShopTillsFilledInByKeyboard)
{
    enterWith(GetParam());
    user.choose("p04fb");
    generalRules3(GetParam());
    keys("⏎⇥⏎", "evan");

    const QString text = printed();
    EXPECT_THAT(text, Holds("értéke 900.000 Ft."));
    // With one site there is a single amount for the shop till. With more there is a list, and its
    // two rows are printed one after the other.
    EXPECT_THAT(text, Holds(GetParam().sites == 1 ? "30.000 Ft a bolti pénztár váltópénze"
                                                  : "Büfé pénztár: 15.000 Bolt pénztár: 30.000"));
    // Compared with the arrangement in both directions: the sentence must be there for its own
    // kind of limits and missing for the others.
    EXPECT_EQ(text.contains("7%-a, de legalább 60.000 Ft."), GetParam().limits == Tills::Two);
    EXPECT_EQ(text.contains("Eger 10.000 Ft Győr 20.000 Ft"), GetParam().limits == Tills::BySite);
}

INSTANTIATE_TEST_SUITE_P(
    , EachArrangement,
    testing::Values(Tills{1, 1, Tills::One}, Tills{2, 1, Tills::Two}, Tills{2, 2, Tills::One}, Tills{2, 3, Tills::One},
                    Tills{2, 4, Tills::Two}, Tills{2, 5, Tills::Two}, Tills{3, 1, Tills::BySite},
                    Tills{3, 2, Tills::One}, Tills{3, 3, Tills::BySite}),
    [](const auto &tills) {
        // Names such as Sites2Tills3. The pairs of sites and answer differ from each other, as the
        // names of one suite must.
        return QString("Sites%1Tills%2").arg(tills.param.sites).arg(tills.param.answer).toStdString();
    });

using CashPages = ProgramTest;

TEST_F(CashPages, ThoseThatAreNotNeededAreSkippedAndAnAnswerBringsThemBack)
{
    // Takes page numbers from 1, while the tab bar counts from 0. The form is looked up at each
    // call, so after a change of chapter it reads the new form's tabs.
    const auto tab = [this](int page) { return user.form()->findChild<QTabBar *>()->tabText(page - 1); };
    enter();
    user.choose("p04fb");
    EXPECT_EQ(tab(2) + tab(4) + tab(7) + tab(10), QString("Nem kell").repeated(4));
    user.click("Kész / Lapoz");
    user.press(Qt::Key_Return);
    user.type("3");
    EXPECT_EQ(user.acknowledge(), "Válasszon a megadott pontok közül ( 1,2) !");
    user.type("1");
    user.click("Kész / Lapoz");
    user.click("Kész / Lapoz");
    // Going back must pass over the pages that are not needed, just as going forward does, and
    // land on the last page that was shown.
    user.click("Visszalép");
    EXPECT_EQ(user.focus(), "pszab.zaro2");

    user.click("Kész / Lapoz");
    user.click("Következő képernyő");
    EXPECT_TRUE(user.bar("p04fb")->isChecked());
    // This answers the first question of the next chapter, evan. Answer 2 makes page 3 needless,
    // and answer 1 gives the tab its caption back.
    user.type("2");
    EXPECT_EQ(tab(3), "Nem kell");
    user.fill("evan", "1");
    EXPECT_EQ(tab(3), "3. oldal");
}

} // namespace
