/*
 * Shows the chart `fokszam` in a searchable list, either to maintain it or to pick one account
 * from it. One form class serves both uses, and its mode decides which button a chosen row clicks
 * and whether deletion is enabled. Adding and changing go through tkfok(), deleting through
 * changeChart(), and after each success the list is given the table again. The form keeps only
 * references to the program and the opened chart, so both entry points hold the TableFile in a
 * local that outlives the form.
 */
#include "gyfoksz.h"

#include "accountlist.h"
#include "classes/buttons.h"
#include "classes/keys.h"
#include "foktolt.h"
#include "shell/keres.h"
#include "shell/program.h"
#include "shell/uzen.h"
#include "tkfok.h"

namespace {

class Gyfoksz : public Sform
{
public:
    enum Mode { Maintenance, Picker };

    Gyfoksz(Program &program, TableFile &fokszam, Mode mode, const QString &start = {});

    std::optional<Record> current() const { return m_list->current(); }

private:
    Button *command(const QString &name, const QString &caption, Qt::Key key, const Action &action);
    void modify();
    // Without a row the editor starts a new account.
    void edit(std::optional<qsizetype> row);
    void remove();

    Program &m_program;
    TableFile &m_fokszam;
    SearchList *m_list;
};

Gyfoksz::Gyfoksz(Program &program, TableFile &fokszam, Mode mode, const QString &start)
    : Sform(program.screen(), "gyfoksz", "Főkönyvi számlák")
    , m_program(program)
    , m_fokszam(fokszam)
    , m_list(accountList(fokszam.table(), fokszamByNumber, {{"Főkönyvi szám", 120, "fokszam"}, {"Név", 400, "foknev"}}))
{
    using namespace ui;

    const bool picks = mode == Picker;
    Button *change =
        command("modosit", picks ? "Módosítás (Alt+M)" : "Módosítás (ENTER)", Qt::Key_M, [this] { modify(); });
    Button *erase = command("torol", "Törlés (Alt+T)", Qt::Key_T, [this] { remove(); });
    // Deleting is off while picking, though accounts can still be added and changed from the
    // picker.
    erase->setEnabled(!picks);
    // Stays null in maintenance, where there is nothing to hand back; the connection below uses it
    // only when picking.
    Button *choose = picks ? ures("valaszt", "Kiválaszt (Enter)", [this] { accept(); }) : nullptr;

    setContent(Column{Item(m_list).growing(),
                      Row{change, erase, command("uj", "Uj adat(Alt+U)", Qt::Key_U, [this] { edit({}); }),
                          command("keres", "Keresés főkönyvi szám szerint (Alt+K)", Qt::Key_K,
                                  [this] { keres(m_program, KeresKind::Ccs, *m_list); })},
                      Row{Item(hosszusz("A főkönyvi számok az Előkészítés/Főkönyvi számok feltöltése menüpontban a "
                                        "könyvelőprogramból vagy Excel táblából feltölthetőek."))
                              .growing(),
                          choose, ures("kilep", "Kilépés (ESC)", [this] { reject(); })}},
               Resizable);
    setDesignedSize({780, 560});

    // Choosing a row means "take it" in the picker and "change it" in maintenance, which is why
    // the caption of the change button names Enter only in maintenance.
    connect(m_list, &SearchList::chosen, picks ? choose : change, &Button::click);
    m_list->seek(start.toUpper());
}

Button *Gyfoksz::command(const QString &name, const QString &caption, Qt::Key key, const Action &action)
{
    Button *button = ures(name, caption, action)->outOfTabOrder();
    // The key clicks the button instead of running the action itself, so keyboard and mouse take
    // one path.
    onKey(this, Qt::ALT | key, [button] { button->click(); });
    return button;
}

void Gyfoksz::modify()
{
    if (m_list->currentRow())
        edit(m_list->currentRow());
    else
        uzen1(m_program, "Válassza ki a módosítandó főkönyvi számot!");
}

void Gyfoksz::edit(std::optional<qsizetype> row)
{
    std::optional<qsizetype> saved;
    hideDuring([&] { saved = tkfok(m_program, m_fokszam, row); });
    // After a cancelled edit the grid gets the focus only if it has a current row.
    if (saved || m_list->currentRow())
        m_list->focusGrid();
    if (saved) {
        // The new table has to be set before the row is sought: in a chart of 5 accounts a new one
        // is saved as row 5, which the list's earlier table does not have.
        m_list->setTable(m_fokszam.table());
        m_list->goToRow(*saved);
    }
}

void Gyfoksz::remove()
{
    const std::optional<qsizetype> row = m_list->currentRow();
    if (!row)
        return uzen1(m_program, "Válassza ki a törlendő adatot!");

    m_list->focusGrid();
    // The row was read before the question, and the `&&` keeps the chart untouched unless the
    // answer is yes; the list is refreshed only if the change succeeded.
    if (uzen22(m_program, "Biztosan törölni szeretné a " + current()->text("fokszam").trimmed() + " kódú adatot?")
        && changeChart(m_program, m_fokszam, [&](Table &chart) { chart.removeAt(*row); }))
        m_list->setTable(m_fokszam.table());
}

} // namespace

void gyfoksz(Program &program)
{
    if (std::optional<TableFile> fokszam = openChart(program, "fokszam", Access::Shared))
        Gyfoksz(program, *fokszam, Gyfoksz::Maintenance).run();
}

std::optional<Record> pickAccount(Program &program, const QString &start)
{
    std::optional<TableFile> fokszam = openChart(program, "fokszam", Access::Shared);
    if (!fokszam)
        return {};
    // A named object, because the chosen row is read from the form after run() has returned.
    Gyfoksz picker(program, *fokszam, Gyfoksz::Picker, start);
    return picker.run() ? picker.current() : std::nullopt;
}
