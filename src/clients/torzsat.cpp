#include "torzsat.h"

#include "classes/buttons.h"
#include "ledger/accountlist.h"
#include "ledger/ownchart.h"
#include "shell/bookkeeping.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

namespace {

/// `read` gives nothing when the file at the path is missing. When the chart stays as it was, the user is told why.
bool takeChart(Program &program, TableFile &fokszam, const QString &path,
               const std::function<std::optional<Table>()> &read)
{
    QList<Account> accounts;
    try {
        const std::optional<Table> source = read();
        if (!source) {
            uzen12(program, "A könyvelőprogramban levő adatok hiányoznak a főkönyvi számlákról!", path);
            return false;
        }
        accounts = accountsIn(*source);
    } catch (const FileError &) {
        uzen12(program, "Az állományok foglaltak, más felhasználó használja őket!", "Az átvétel sikertelen!");
        return false;
    }
    return nyithiba(program, [&] { replaceChart(fokszam, accounts); });
}

class Torzsat : public Sform
{
public:
    Torzsat(Program &program, TableFile &fokszam, const Record &client)
        : Sform(program.screen(), "torzsat")
    {
        using namespace ui;

        QCheckBox *wanted = val("fokszam", "Főkönyvi számlák:");
        Button *atvesz = ures("atvesz", "Átvesz", [=, this, &program, &fokszam] {
            const QString stored = program.atkonyv + "fokszam.dbf";
            const auto read = [&] { return readBookkeepingTable(program, client, stored); };
            if (!wanted->isChecked() || takeChart(program, fokszam, onThisWorkstation(program, stored), read))
                accept();
        });

        const bool isKeptThere = !program.atkonyv.isEmpty();
        wanted->setFocusPolicy(Qt::StrongFocus);
        wanted->setChecked(isKeptThere);
        wanted->setEnabled(isKeptThere);
        atvesz->setEnabled(isKeptThere);

        setContent(Column{
            centred(cim("Adatátvétel a könyvelőprogramból")),
            gap(4),
            centred(wanted),
            gap(),
            Row{stretch(), atvesz, ures("tovabb", "Tovább átvétel nélkül", [this] { reject(); }), stretch()},
        });
    }
};

} // namespace

void torzsat(Program &program)
{
    std::optional<TableFile> fokszam = openChart(program, "fokszam", Access::Exclusive);
    if (const std::optional<TableFile> ceg = fokszam ? cegnyit(program) : std::nullopt)
        Torzsat(program, *fokszam, currentClient(program, ceg->table())).run();
}

void athoz(Program &program, TableFile &fokszam)
{
    const Folder &pmkonyv = program.pmkonyv;
    const QString model = "fokszam2";
    takeChart(program, fokszam, pmkonyv.pathOf(model + ".dbf"), [&]() -> std::optional<Table> {
        if (!pmkonyv.hasTable(model))
            return {};
        return TableFile(pmkonyv, model, Access::Shared).table();
    });
}
