#include "classes/buttons.h"
#include "classes/szovegbe.h"
#include "classes/zoom.h"
#include "shell/uzen.h"
#include "support/shelltest.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>

namespace {

using namespace ui;

class Zoom : public ShellTest
{
protected:
    void startAt(double factor)
    {
        start();
        program().nagyitas = factor;
    }
};

TEST_F(Zoom, HalvesAreRoundedUp)
{
    startAt(1.5);
    QLabel *label = kisszov("Felirat");
    label->setFixedWidth(101);
    QLabel *plain = szov("Felirat");
    Button *button = kilep([] {});
    show(Row({gap(10), label, plain, button}, 5));

    EXPECT_EQ(label->font().pointSize(), 14);
    EXPECT_EQ(plain->font().pointSize(), 15);
    EXPECT_EQ(label->x(), 21 + 15);
    EXPECT_EQ(label->width(), 152);
    EXPECT_EQ(plain->x(), label->x() + 152 + 8);
    EXPECT_EQ(button->iconSize(), QSize(24, 24));
}

TEST_F(Zoom, AGridIsDoubledOnce)
{
    startAt(2);
    auto *grid = new QTableWidget(3, 2);
    grid->setColumnWidth(0, 40);
    grid->setColumnWidth(1, 150);
    grid->verticalHeader()->setDefaultSectionSize(21);
    const int headerHeight = grid->horizontalHeader()->sizeHint().height();
    show(grid);

    EXPECT_EQ(grid->columnWidth(0), 80);
    EXPECT_EQ(grid->columnWidth(1), 300);
    EXPECT_EQ(grid->rowHeight(2), 42);
    EXPECT_EQ(grid->horizontalHeader()->height(), 2 * headerHeight);
    EXPECT_EQ(grid->font().pointSize(), 20);
    EXPECT_EQ(grid->horizontalHeader()->font().pointSize(), 10);
    user.perform([&] { grid->edit(grid->model()->index(0, 0)); });
    EXPECT_EQ(grid->findChild<QLineEdit *>()->font().pointSize(), 10);
}

TEST_F(Zoom, AShrunkenHeaderStillHoldsItsCaptions)
{
    startAt(0.8);
    auto *grid = new QTableWidget(3, 2);
    grid->setHorizontalHeaderLabels({"Főkönyvi szám", "Megnevezés"});
    const int needed = grid->horizontalHeader()->sizeHint().height();
    show(grid);

    EXPECT_EQ(grid->horizontalHeader()->font().pointSize(), 10);
    EXPECT_EQ(grid->horizontalHeader()->height(), needed);
    user.perform([&] { meretez(grid->window(), 2.5); });
    EXPECT_NEAR(grid->horizontalHeader()->height(), 2 * needed, 1);
}

TEST_F(Zoom, PagesGrowButTheirTabsDoNot)
{
    startAt(1.2);
    auto *pages = new QTabWidget;
    auto *editor = new Szovegbe("editor");
    pages->addTab(Column{editor}.toWidget(), "1");
    SampleForm *form = show(pages);

    QLabel *later = szov("Később");
    QWidget *page = Column{later}.toWidget();
    pages->addTab(page, "2");
    form->adopt(page);

    EXPECT_EQ(pages->tabBar()->font().pointSize(), 10);
    EXPECT_EQ(editor->font().pointSize(), 12);
    EXPECT_EQ(later->font().pointSize(), 12);
}

TEST_F(Zoom, AFormIsEnlargedOnlyAsFarAsTheScreenHoldsIt)
{
    startAt(2);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QLabel *wide = szov("Széles");
    wide->setFixedWidth(screen.width() * 5 / 8);
    QLabel *narrow = szov("Keskeny");
    SampleForm *form = show(Column{wide, narrow});

    EXPECT_TRUE(screen.contains(form->frameGeometry()));
    EXPECT_GT(wide->width(), screen.width() * 5 / 8 * 3 / 2);
    const int unzoomed = QApplication::font().pointSize();
    EXPECT_EQ(narrow->font().pointSize(), std::lround(unzoomed * 1.5)); // the tenth that fits

    QLabel *later = szov("Később");
    form->adopt(later);
    EXPECT_EQ(later->font().pointSize(), narrow->font().pointSize());

    SampleForm *small = show(Column{szov("Kicsi")});
    EXPECT_EQ(small->findChild<QLabel *>()->font().pointSize(), 2 * unzoomed);
}

TEST_F(Zoom, ThereAndBack)
{
    SampleForm *form =
        show(Column{cim("Cím"), gap(), Group("Csoport", Row{"Név:", new Leir("nev", 20)}), kilep([] {})});
    const QSize designed = form->size();
    user.perform([&] { meretez(form, 2); });
    EXPECT_NEAR(form->width(), 2 * designed.width(), designed.width() / 5);
    user.perform([&] { meretez(form, 0.5); });
    EXPECT_EQ(form->size(), designed);
}

TEST_F(Zoom, ADialogIsCentredAndKeepsALongLineOnTheScreen)
{
    startAt(2);
    user.perform([&] { uzen1(program(), QString("hosszú üzenet ").repeated(12)); });
    const QRect screen = user.form()->screen()->geometry();
    EXPECT_EQ(user.control("line")->font().pointSize(), 20);
    EXPECT_TRUE(screen.contains(user.form()->geometry()));
    EXPECT_LT((user.form()->geometry().center() - screen.center()).manhattanLength(), 10);
}

} // namespace
