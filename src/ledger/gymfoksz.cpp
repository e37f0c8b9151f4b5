/*
 * Lists the sample chart `mfokszam` with the client's own number and name beside each sample
 * account, and opens tkmfok() on the selected row. The button, Alt+M and the list's own signal all
 * end in modify(). Rows are changed here but not added or deleted.
 */
#include "gymfoksz.h"

#include "accountlist.h"
#include "classes/buttons.h"
#include "classes/keys.h"
#include "foktolt.h"
#include "shell/program.h"
#include "shell/uzen.h"
#include "tkmfok.h"

namespace {

class Gymfoksz : public Sform
{
public:
    Gymfoksz(Program &program, TableFile &mfokszam)
        : Sform(program.screen(), "gymfoksz", "Főkönyvi számlák")
        , m_program(program)
        , m_mfokszam(mfokszam)
        , m_list(accountList(mfokszam.table(), mfokszamByNumber,
                             {{"Minta fők.szám", 110, "mfok"},
                              {"Minta megnevezés", 420, "mfoknev"},
                              {"Használt fők.szám", 130, "ffok"},
                              {"Mintától eltérő, cég által használt megnevezés", 300, "ffoknev"}}))
    {
        using namespace ui;

        setContent(Column{Item(m_list).growing(),
                          Row{ures("modosit", "Módosítás (ENTER)", [this] { modify(); })->outOfTabOrder(), stretch(),
                              ures("kilep", "Kilépés (ESC)", [this] { reject(); })}},
                   Resizable);
        setDesignedSize({1060, 560});

        onKey(this, Qt::ALT | Qt::Key_M, [this] { modify(); });
        connect(m_list, &SearchList::chosen, this, &Gymfoksz::modify);
    }

private:
    void modify()
    {
        const std::optional<qsizetype> row = m_list->currentRow();
        if (!row)
            return uzen1(m_program, "Válassza ki a módosítandó sort!");

        // The editor is given the row by its number and reports nothing back, so the steps after
        // it run whether the user saved or cancelled.
        hideDuring([&] { tkmfok(m_program, m_mfokszam, *row); });
        m_list->focusGrid();
        // Needed after a save to show the new number and name; after a cancel it does no more than
        // set the table again.
        m_list->setTable(m_mfokszam.table());
    }

    Program &m_program;
    TableFile &m_mfokszam;
    SearchList *m_list;
};

} // namespace

void gymfoksz(Program &program)
{
    // The opened file lives until the end of this statement, longer than the form that refers to
    // it.
    if (std::optional<TableFile> mfokszam = openChart(program, "mfokszam", Access::Shared))
        Gymfoksz(program, *mfokszam).run();
}
