/*
 * The form for the client's own chart of accounts, which can be typed in, taken over from the
 * bookkeeping program or imported from a sheet. Hand edits change the grid's copy and reach the
 * table file through save, after a short delay or at once when rows are removed or the form
 * closes. The other two ways gather the accounts first, replace the stored chart in one step and
 * then reload the grid from it.
 */
#include "fokszkep.h"

#include "accountlist.h"
#include "chartgrid.h"
#include "classes/buttons.h"
#include "import.h"
#include "ownchart.h"
#include "platform/desktop/desktop.h"
#include "shell/bookkeeping.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

#include <QFileInfo>
#include <QTimer>

namespace {

/// What is typed is on the disk so soon, without a write for each key.
constexpr std::chrono::milliseconds savingDelay{700};

const QString importDone = "Az importálás befejeződött!";

class Fokszkep : public Kep1
{
public:
    Fokszkep(Program &program, TableFile fokszam, Record client);

protected:
    bool closing() override;

private:
    void editByHand();
    void setOrder(ChartGrid::Order order);
    void removeRow();
    void removeAllRows();
    bool save();

    void takeOver();
    void importSheet();
    std::optional<Sheet> chooseSheet();
    bool replaceWith(const QList<Account> &accounts);

    Program &m_program;
    const MenuLock m_menuLock;
    TableFile m_fokszam;
    const Record m_client;
    // Built from the table of m_fokszam, so it must stay declared after it: members are
    // initialised in the order of declaration.
    ChartGrid *m_grid;
    QTimer m_saving;
};

Fokszkep::Fokszkep(Program &program, TableFile fokszam, Record client)
    : Kep1(program.screen(), "fokszkep", "Főkönyvi számlák")
    , m_program(program)
    , m_menuLock(program.window)
    , m_fokszam(std::move(fokszam))
    , m_client(std::move(client))
    , m_grid(new ChartGrid(m_fokszam.table(),
                           [this] { uzen1(m_program, "Csak 1 vagy 2 lehet: 1: könyvelhet rá, 2: összesítő számla"); }))
{
    using namespace ui;

    // Makes one of the three large buttons, which share the width of their row.
    const auto way = [this](const QString &name, const QString &caption, int columns, void (Fokszkep::*fill)()) {
        Button *button = ures(name, wrapped(caption, columns), [this, fill] { (this->*fill)(); });
        button->setMinimumHeight(48);
        return Item(button).growing();
    };
    setContent(
        Column(
            {Row({way("kezi", "Adatok kézi felvitele, módosítása", 24, &Fokszkep::editByHand), "vagy",
                  way("atvetel", "Főkönyvi számlák átvétele a könyvelőprogramból (DELMORA, FENTORAX)", 46,
                      &Fokszkep::takeOver),
                  "vagy", way("excel", "Főkönyvi számlák importálás Excel fájlból", 28, &Fokszkep::importSheet)},
                 12),
             Item(Column({Item(m_grid).growing(),
                          Row({stretch(), kisszov("Könyvelhet rá: 1"), kisszov("Összesítő sor: 2")}, 16)},
                         4))
                 .growing(),
             Row{ures("sortorol", "Sor törlése", [this] { removeRow(); }),
                 ures("tablatorol", "Táblázat törlése", [this] { removeAllRows(); }), gap(),
                 ures("felvitel", "Sorrend: Felvitel szerint (kézi rögz)", [this] { setOrder(ChartGrid::AsEntered); }),
                 ures("szamrend", "Sorrend: Főkönyvi szám szerint", [this] { setOrder(ChartGrid::ByNumber); }),
                 stretch(), kilep([this] { reject(); })}},
            12),
        Resizable);
    setDesignedSize({940, 620});

    m_saving.setSingleShot(true);
    m_saving.callOnTimeout(this, &Fokszkep::save);
    connect(m_grid, &ChartGrid::edited, this, [this] {
        // A running timer is not started again, so steady typing cannot put off the write. Keys at
        // 0, 300 and 600 ms lead to one write at 700 ms.
        if (!m_saving.isActive())
            m_saving.start(savingDelay);
    });
}

bool Fokszkep::closing()
{
    // Gives a number that was just typed its kind before the chart is compared and written. A
    // failed save makes the answer false.
    m_grid->finishCell();
    return save();
}

void Fokszkep::editByHand()
{
    m_grid->startEditing();
    // The grid hands the focus on to the box of the current cell.
    m_grid->setFocus();
}

void Fokszkep::setOrder(ChartGrid::Order order)
{
    m_grid->setOrder(order);
    m_grid->setFocus();
}

void Fokszkep::removeRow()
{
    // The number is that of the current row, the same row that removeCurrentRow takes out.
    if (uzen22(m_program, "Biztos ki akarja törölni a táblázatból a " + m_grid->currentNumber().trimmed(),
               "főkönyvi számú sort?")) {
        m_grid->removeCurrentRow();
        // Writes without waiting for the delay, and stops the timer that the grid's signal has
        // just started.
        save();
    }
}

void Fokszkep::removeAllRows()
{
    if (uzen22(m_program, "Biztos ki akarja törölni a táblázat összes sorát?")) {
        m_grid->removeAllRows();
        save();
    }
}

bool Fokszkep::save()
{
    // This call does the work of a write that is still waiting.
    m_saving.stop();
    const Table chart = m_grid->chart();
    // An unchanged chart counts as saved without touching the file. Rows still lacking a number
    // are not in the grid's chart, so adding an empty row causes no write.
    return chart == m_fokszam.table()
           || nyithiba(m_program, [&] { m_fokszam.change([&](Table &stored) { stored = chart; }); });
}

void Fokszkep::takeOver()
{
    const QString failed = "Az átvétel sikertelen!";
    // The code is the beginning of the source table's file name, so without it there is nothing to
    // look for.
    if (m_program.atkonyv.isEmpty()) {
        return uzen12(m_program, "Nics megadva az ügyfélnek a könyvelőprogrambeli kódja.",
                      "Adja meg az ügyfelek karbantaró képernyőjén azt.");
    }

    // Filled completely before the chart is touched, so a failed reading leaves the old accounts
    // in place.
    QList<Account> accounts;
    try {
        const std::optional<Table> source =
            readBookkeepingTable(m_program, m_client, m_program.atkonyv + "fokszam.dbf");
        if (!source)
            return uzen12(m_program, "A könyvelőprogramban nincs meg a keresett adat.", failed);
        accounts = accountsIn(*source);
    } catch (const FileError &) {
        return uzen12(m_program, "Az állományok foglaltak, más felhasználó használja őket!", failed);
    }

    if (replaceWith(accounts)) {
        m_grid->setNumberHeader("Főkönyvi számlák");
        uzen1(m_program, importDone);
    }
}

void Fokszkep::importSheet()
{
    // No file is asked for when the user declines the import.
    std::optional<Sheet> sheet = askToImport(m_program) ? chooseSheet() : std::nullopt;
    if (!sheet)
        return;

    const std::optional<QList<Account>> accounts = accountsIn(*sheet);
    // With 10,000 accounts the sheet holds a few MiB, which are better free while the old and the new chart are both
    // in memory.
    sheet.reset();
    // Accounts that are missing altogether mean that the sheet does not have the needed columns;
    // the chart is then left alone.
    if (!accounts)
        uzen1(m_program, "A fokimp.xls táblát C szlopig fel kell tölteni!");
    else if (replaceWith(*accounts))
        uzen1(m_program, importDone);
}

/// Nothing when the user chooses no file, or has been told why the chosen one will not do.
std::optional<Sheet> Fokszkep::chooseSheet()
{
    const FileQuestion question{.title = "fokimp.xls fájl megkeresése",
                                .path = m_program.pkonyv.path(),
                                .extension = "xls",
                                .kind = "Dokumentum",
                                .button = "Választ"};
    const QString path = m_program.desktop.openFile(question).trimmed();
    if (path.isEmpty())
        return {};

    // The name is put in lower case before it is compared, so FOKIMP.XLS is accepted too.
    if (QFileInfo(path).fileName().toLower() != importFileName) {
        uzen1(m_program, "Az import fájl neve   fokimp.xls   legyen!");
    } else if (path.contains(u' ')) {
        // The file name has passed the check above, so a blank found here is in the folders.
        uzen12(m_program, "Az elérési útban nem lehet olyan mappa, ami szőközt tartalmaz!",
               "Rossz elérési út: " + path);
    } else {
        try {
            // Reading happens here, so a file that is in use or has another format is reported
            // with its path, and the caller just stops.
            return readSheet(path);
        } catch (const FileError &) {
            uzen12(m_program, "A " + path + " fájl nem lehet megynyitni!",
                   "Használatban van, vagy nem megfelelő formátumú.");
        }
    }
    return {};
}

bool Fokszkep::replaceWith(const QList<Account> &accounts)
{
    return nyithiba(m_program, [&] {
        // If this throws, the next line is skipped and the grid goes on showing what it had. On
        // success the grid is filled from the stored table, so the two agree.
        replaceChart(m_fokszam, accounts);
        m_grid->setChart(m_fokszam.table());
    });
}

} // namespace

void fokszkep(Program &program)
{
    // Opened for exclusive use and then moved into the form, which holds it from then on.
    std::optional<TableFile> fokszam = openChart(program, "fokszam", Access::Exclusive);
    if (!fokszam)
        return;
    // The register is open only while the client's row is fetched and the form is set up. When it
    // cannot be opened no form appears, and the chart is closed again on return.
    if (const std::optional<TableFile> ceg = cegnyit(program))
        (new Fokszkep(program, std::move(*fokszam), currentClient(program, ceg->table())))->present();
}
