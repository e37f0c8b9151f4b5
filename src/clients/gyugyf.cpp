/*
 * Shows the client register as a searchable list and returns the code of the client picked. The
 * register is opened once in `gyugyf` and shared by reference with the form, which hands it on to
 * the editing, deleting and renumbering functions. After each of these `showRegister` puts the
 * table back into the list and finds the row to stand on. An edit may instead end the form with
 * `Rebuild`, upon which the loop in `gyugyf` makes another one on the same client.
 */
#include "gyugyf.h"

#include "atsor.h"
#include "classes/buttons.h"
#include "classes/keys.h"
#include "classes/searchlist.h"
#include "shell/keres.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"
#include "tkugyf.h"
#include "torles.h"

namespace {

SearchList::Design clientList()
{
    // Only "E" means single-entry; any other value, a blank one included, is shown as
    // double-entry.
    const auto bookkeepingKind = [](const Record &client) {
        return QString(client.text("attip") == u"E" ? "Egysz." : "Kettős");
    };
    const auto address = [](const Record &client) {
        return client.padded("irszam") + u' ' + client.text("varos").trimmed() + u' ' + client.text("cim");
    };
    return {.caption = "Ügyfélnév:",
            .boxWidth = 48,
            .searchOrder = cegByName,
            .columns = {{"Kód", 48, "ukod"},
                        {"Név", 340, "unev"},
                        {"Szvez.", 64, bookkeepingKind},
                        {"Könyvkod", 80, "atkod"},
                        {"Cím", 200, address}},
            .marksOnlyWhileSearching = true};
}

class Gyugyf : public Sform
{
public:
    /// A result beside Accepted and Rejected: a fresh picker is to take this one's place.
    static constexpr int Rebuild = 2;

    Gyugyf(Program &program, TableFile &ceg, const QString &code);

    /// The code of the current row; empty when there is none.
    QString code() const { return m_list->current().value_or(Record()).text("ukod"); }

private:
    void choose();
    void modify();
    void edit(const std::optional<Record> &client);
    void remove();
    void renumber();
    void findByCode();

    // Says whether the current row may be deleted or renumbered, and shows the fitting message if
    // not: `noRow` without a current row, `entered` for a client that is open.
    bool mayChange(const QString &noRow, const QString &entered);
    void showRegister(const QString &code);

    Program &m_program;
    TableFile &m_ceg;
    SearchList *m_list;
};

Gyugyf::Gyugyf(Program &program, TableFile &ceg, const QString &code)
    : Sform(program.screen(), "gyugyf", "Merkavo    -   Ügyfél keresése")
    , m_program(program)
    , m_ceg(ceg)
    , m_list(new SearchList(clientList(), ceg.table()))
{
    using namespace ui;

    Entry *secondBox = m_list->addBox("vkeres2");
    // Focus by click only, so the Tab key passes this box by.
    secondBox->setFocusPolicy(Qt::ClickFocus);
    // Builds a button together with its Alt key, so both run the same action. The second box gets
    // an action that does nothing for that key.
    const auto command = [&](const QString &name, const QString &caption, Qt::Key key, const Action &action) {
        onKey(this, Qt::ALT | key, action);
        onKey(secondBox, Qt::ALT | key, [] {});
        return ures(name, caption, action);
    };

    setContent(Column{Item(m_list).growing(),
                      Row{command("uj", "Uj ügyfél (Alt+U)", Qt::Key_U, [this] { edit({}); }),
                          command("modosit", "Módosítás (Alt+M)", Qt::Key_M, [this] { modify(); }),
                          command("torol", "Törlés (Alt+T)", Qt::Key_T, [this] { remove(); }),
                          ures("atszamoz", "Átsorszámozás", [this] { renumber(); }),
                          command("keres", "Keresés ügyfélkód szerint (Alt+K)", Qt::Key_K, [this] { findByCode(); })},
                      Row{"Név:", secondBox, stretch(), ures("valaszt", "Kiválaszt (Enter)", [this] { choose(); }),
                          ures("kilep", "Kilépés választás nélkül (ESC)", [this] { reject(); })}},
               Resizable);
    setDesignedSize({900, 540});

    connect(m_list, &SearchList::chosen, this, &Gyugyf::choose);
    // The list starts out in name order. Seeking a code needs code order, so the order is changed
    // first.
    m_list->setOrder(cegByCode);
    m_list->seek(code.toUpper());
}

void Gyugyf::choose()
{
    // Enter or a double click on an empty list has nothing to choose, and closes the form as if it
    // had been left.
    done(m_list->current() ? Accepted : Rejected);
}

void Gyugyf::modify()
{
    // The three actions that start from here in code order leave the list in that order
    // afterwards.
    m_list->setOrder(cegByCode);
    if (!m_list->current())
        return uzen1(m_program, "Válassza ki a módosítandó ügyfelet!");

    // The form saves all that it shows, so it must not show what another workstation has changed since.
    const QString wanted = code();
    if (!nyithiba(m_program, [this] { m_ceg.reload(); }))
        return;
    showRegister(wanted);
    // If another workstation has deleted the client, `showRegister` has fallen back to the first
    // row, so a differing code tells that the client is gone. Without this check the wrong client
    // would be opened for editing.
    if (code() != wanted)
        return uzen1(m_program, "Ilyen kódú ügyfél nincs!");
    edit(m_list->current());
}

// Without a client the form makes a new one. Afterwards the list stands on the code that was
// saved, or stays on the current row if nothing was.
void Gyugyf::edit(const std::optional<Record> &client)
{
    m_list->setOrder(cegByCode);
    ClientEdit outcome;
    hideDuring([&] { outcome = editClient(m_program, m_ceg, client); });
    showRegister(outcome.saved.value_or(code()));
    // The list is refreshed before this, so `code()` already gives the saved client when `gyugyf`
    // asks for the place to start the next picker.
    if (outcome.patvalt)
        done(Rebuild);
}

void Gyugyf::remove()
{
    // After a deletion the code is gone, so the empty one sends the list to its first row;
    // otherwise the row stays.
    if (mayChange("Válassza ki a törlendő ügyfelet!", "A megnyitott ügyfél adatai nem törölhetők!"))
        showRegister(torles(m_program, m_ceg, code()) ? QString() : code());
}

void Gyugyf::renumber()
{
    // `atsor` returns the code to stand on afterwards, which may differ from the one passed in.
    if (mayChange("Válassza ki az átsorszámozandó ügyfelet!", "A megnyitott ügyfél nem sorszámozható át!"))
        showRegister(atsor(m_program, m_ceg, code()));
}

void Gyugyf::findByCode()
{
    m_list->setOrder(cegByCode);
    keres(m_program, KeresKind::Ukod, *m_list);
}

bool Gyugyf::mayChange(const QString &noRow, const QString &entered)
{
    // The row is tested first, because without one `code()` is empty and asking whether it is
    // entered would mean nothing.
    if (!m_list->current())
        uzen1(m_program, noRow);
    else if (m_program.hasEntered(code()))
        uzen1(m_program, entered);
    else
        return true;
    return false;
}

/// Shows the register as it is now, on the client of this code or, without one, on its first row.
void Gyugyf::showRegister(const QString &code)
{
    const Table &clients = m_ceg.table();
    if (!clients.isEmpty())
        m_list->focusGrid();
    m_list->setTable(clients);

    // Looks for exactly this code. A seek could stop on the code that follows it, and `modify`
    // relies on not being given a neighbour.
    const auto row = std::ranges::find(clients, code, [](const Record &client) { return client.text("ukod"); });
    if (row == clients.end())
        m_list->seek({});
    else
        m_list->goToRow(row - clients.begin());
}

} // namespace

std::optional<QString> gyugyf(Program &program, const QString &code)
{
    std::optional<TableFile> ceg = cegnyit(program);
    if (!ceg)
        return {};

    // Each turn destroys the old picker before the next is built, while the register stays open
    // throughout.
    for (QString start = code;;) {
        Gyugyf picker(program, *ceg, start);
        if (picker.run())
            return picker.code();
        if (picker.result() != Gyugyf::Rebuild)
            return {};
        start = picker.code();
    }
}
