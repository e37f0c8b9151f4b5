/*
 * Shows a small table in a search list and checks that the selection stays on the right row when
 * keys repeat and when rows are deleted. Typing in the box finds a row, arrows lead on into the
 * grid, and after each deletion the list gets the table again and has to choose a neighbour.
 */
#include "classes/searchlist.h"
#include "support/programtest.h"

namespace {

Table accounts(const QStringList &numbers)
{
    Table table("fokszam", {Field::text("fokszam", 8)});
    for (const QString &number : numbers)
        table.append({{"fokszam", number}});
    return table;
}

struct AccountList : Sform
{
    AccountList(const Screen &screen, const Table &table)
        : Sform(screen, "accounts")
        , list(new SearchList({.caption = "Szám:",
                               .boxWidth = 8,
                               .searchOrder = {"fokszam"},
                               .columns = {{"Szám", 80, "fokszam"}},
                               .arrowsLeadToGrid = true,
                               .deadInGrid = "0."},
                              table))
    {
        setContent(list);
    }

    SearchList *list;
};

using SearchLists = ProgramTest;

TEST_F(SearchLists, KeepsItsPlaceAmongRepeatedKeysAndOverADeletion)
{
    start();
    // As text the keys sort 121, 13, 13, 4, but currentRow gives the place in the table, so 121 is
    // row 1 and the later 13 is row 3.
    Table table = accounts({"13", "121", "4", "13"});
    auto *form = new AccountList(program().screen(), table);
    SearchList *list = form->list;
    user.perform([&] { form->present(); });
    const auto mark = [&] { return user.control("grid")->palette().highlight().color(); };

    user.type("12");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(mark(), QColor(0, 0, 128));
    user.press(Qt::Key_Down);
    EXPECT_EQ(user.focus(), "grid");
    EXPECT_NE(mark(), QColor(0, 0, 128));
    // Both characters are listed in deadInGrid, so they must not start a new search.
    user.type("0.");
    user.press(Qt::Key_Down);
    EXPECT_EQ(user.text("vkeres"), "13");
    EXPECT_EQ(list->currentRow(), 3);

    for (const char *next : {"4", "13"}) { // the one that follows, then the new last one
        // Removing row 3 leads to "4", now row 2; removing that leaves 13 and 121, of which "13"
        // sorts last.
        table.removeAt(list->currentRow().value());
        list->setTable(table);
        EXPECT_EQ(list->current().value().text("fokszam"), next);
    }
}

} // namespace
