/*
 * Takes the user into a client-year, repairs a damaged one and leaves it again. belepes() runs one
 * Entering, which checks the year, locks the data set, creates or updates its tables and notes the
 * entry in the register and in cegall. The lock ends up in lodmira only when all of that has
 * succeeded, and kilepes() goes by lodmira to tell whether there is anything to leave. The counter
 * belep links the two ends: entry raises it, exit lowers it, and a value left above zero makes the
 * next entry rebuild the set.
 */
#include "belepes.h"

#include "createab.h"
#include "dataset.h"
#include "entryrules.h"
#include "indexel.h"
#include "rebuild.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

namespace {

const QString rebuildTitle = "Állományok rendezése!";

/// For the notes that entry can do without: one that another workstation's lock holds up is left out silently.
void unlessLocked(Program &program, const std::function<void()> &write)
{
    // Errors with another cause are shown, but they do not stop the entry either: the caller goes
    // on after both.
    try {
        write();
    } catch (const FileError &error) {
        if (error.cause() != FileError::InUse)
            nyithiba(program, error);
    }
}

// Opens cegall for this one change and closes it again, so that no table of the set stays open
// between steps. It works on pkonyv, which must already point to the data set.
void changeCegall(const Program &program, const std::function<void(Record &)> &edit)
{
    TableFile(program.pkonyv, "cegall", Access::Shared).change([&](Table &cegall) { edit(cegall.record()); });
}

/// One attempt to enter. A step that gives false has told the user why; one that throws FileError has not.
class Entering
{
public:
    Entering(Program &program, const QString &code, int year, const Konvert &konvert)
        : m_program(program)
        , m_code(code)
        , m_year(year)
        , m_konvert(konvert)
        , m_rules(entryRules(program.edition))
    {}

    EntryResult run();

private:
    bool yearIsLicensed() const;
    bool mayCreateYear() const;
    bool open(bool present) const;
    bool hasContainer() const;
    bool isAdmitted() const;
    bool create() const;
    bool bringUpToDate() const;
    bool convert() const;
    bool record() const;

    // Read afresh at each call, so isOlder() sees the version that a conversion has just written.
    Record cegall() const { return m_program.pkonyv.read("cegall").record(); }
    bool isOlder() const { return cegall().text("cverzio") < m_program.edition.pcver; }
    bool rebuild(const QString &title) const { return rebuildWithProgress(m_program, m_program.pkonyv, title); }

    Program &m_program;
    const QString m_code;
    const int m_year;
    // Only a reference: the conversion has to outlive this object, which belepes() ensures by
    // running it within one expression.
    const Konvert &m_konvert;
    const EntryRules m_rules;
};

// The checks that need no lock come first, and the Program is changed only after them. pvkod, pev
// and pkonyv must be set before open(), because the later steps and the conversion read them from
// the Program. They stay set after a refusal; it is lodmira that marks an entered set.
EntryResult Entering::run()
{
    if (!yearIsLicensed())
        return EntryResult::YearRefused;

    const QString noData = QString("A %1 kódú ügyfélnek nincsenek adatállományai a %2 évben!").arg(m_code).arg(m_year);
    const std::optional<QString> name = dataSetName(m_code, m_year);
    if (!name) {
        uzen12(m_program, noData);
        return EntryResult::YearRefused;
    }

    const Folder dataSet = m_program.pakonyv.subfolder(*name);
    // The table kesz stands for a complete set. Without it the set counts as absent, even if other
    // tables of it are there; open() deals with such remains.
    const bool present = dataSet.hasTable("kesz");
    if (!present && !uzen22(m_program, noData, "Szeretné létrehozni?"))
        return EntryResult::AnotherClient;
    if (!present && !mayCreateYear())
        return EntryResult::YearRefused;

    m_program.pvkod = m_code;
    m_program.pev = m_year;
    m_program.pkonyv = dataSet;
    // A local lock, so each refusal below releases it on return. Only success moves it into the
    // Program.
    Lock held = holdDataSet(m_program.pakonyv, *name);
    if (!open(present) || !record())
        return EntryResult::Refused;
    m_program.lodmira = std::move(held);
    return EntryResult::Entered;
}

bool Entering::yearIsLicensed() const
{
    const int own = m_program.edition.year();
    // With a 2024 edition that limits the year, 2025 passes and 2026 is refused.
    if (!m_rules.limitsYear || m_year <= own + 1)
        return true;
    uzen3f(
        m_program, QString("Ön a program %1 évi verzióját használja.").arg(own),
        QString("Ezzel a verzióval a %1 évi és a %2 évi számviteli politikát tudja elkészíteni.").arg(own).arg(own + 1),
        QString("A %1 évi számviteli politika elkészítéséhez vásárolja meg a program frissítését!").arg(m_year));
    return false;
}

bool Entering::mayCreateYear() const
{
    if (m_year >= m_rules.firstCreatedYear)
        return true;
    uzen12(m_program, m_rules.tooEarlyToCreate, "Korábbi évekre használja a program megfelelő verzióját!");
    return false;
}

// Three cases: a complete set is checked and updated, an empty folder gets new tables, and remains
// that still have cegall are checked, completed and then updated. A wholly new set needs no
// update, since this edition has just made it.
bool Entering::open(bool present) const
{
    if (present)
        return hasContainer() && isAdmitted() && bringUpToDate();
    if (!m_program.pkonyv.hasTable("cegall"))
        return create();
    // What is left of an earlier set is completed, but not with the tables of an edition that may not enter it.
    return isAdmitted() && create() && bringUpToDate();
}

bool Entering::hasContainer() const
{
    // Another program's container is left alone until the set has been admitted: that program may still need it.
    const QString file = containerName + ".dbc";
    if (m_program.pkonyv.hasFile(file) || rebuild(m_rules.missingContainerTitle))
        return true;
    nyithiba(m_program, FileError(FileError::Missing, m_program.pkonyv.pathOf(file)));
    return false;
}

// Admission may depend on the user's answer: for OnRequest the reply to the question is the
// result. Otherwise only Admitted lets the entry go on, though lines may be shown with any
// verdict. The lines must be none or at least three, as they are read by index.
bool Entering::isAdmitted() const
{
    const auto [verdict, lines] = admission(cegall(), m_year, m_program.edition);
    if (verdict == Admission::OnRequest) {
        const QStringList &note = m_rules.previousEditionNote;
        const QStringList &question = m_rules.conversionQuestion;
        uzen3(m_program, note[0], note[1], note[2]);
        return uzen23h(m_program, question[0], question[1], question[2]);
    }
    if (verdict == Admission::MadeByNewer)
        refuseNewerDataSet(m_program);
    if (!lines.isEmpty())
        uzen3(m_program, lines[0], lines[1], lines[2]);
    return verdict == Admission::Admitted;
}

bool Entering::create() const
{
    // Caught here so that the message can say that creation failed; belepes() would show only its
    // general one.
    try {
        createab(m_program.pkonyv, {m_program.edition, m_program.pmkonyv});
        return true;
    } catch (const FileError &error) {
        uzen12(m_program, "Az adatállományok létrehozása nem sikerült!", error.message());
        return false;
    }
}

// Entry raises belep and kilepes() lowers it, so a session that was cut off leaves it at 1. The
// next entry then rebuilds, sets it to 0, and record() raises it to 1 again.
bool Entering::bringUpToDate() const
{
    if (cegall().number("belep") > 0) {
        if (!rebuild(rebuildTitle))
            return false;
        // Cleared only after a successful rebuild. A failed one leaves the counter raised, and the
        // next entry tries again.
        unlessLocked(m_program, [&] { changeCegall(m_program, [](Record &cegall) { cegall.set("belep", 0); }); });
    }
    // A converted set is always rebuilt, so needsRebuild() is asked only when the version is up to
    // date.
    if (isOlder())
        return convert() && rebuild("Programmódosítás miatt az állományok rendezése!");
    return !needsRebuild(m_program.pkonyv, m_program.edition) || rebuild(rebuildTitle);
}

// Success is judged by the version in cegall and not by the call's return. An empty m_konvert
// therefore leaves an older set older and ends in the failure message, with no cause given.
bool Entering::convert() const
{
    QString cause;
    try {
        if (m_konvert)
            m_konvert(m_program);
        if (!isOlder())
            return true;
    } catch (const FileError &error) {
        cause = causeOf(error);
    }
    uzen12(m_program, "Az állományok programmódosítás miatti konvertálása nem sikerült!", cause);
    return false;
}

bool Entering::record() const
{
    TableFile ceg(m_program.pakonyv, "ceg", Access::Shared);
    // Another workstation may have deleted the client while a question was waiting here.
    if (!ceg.table().find("ukod", m_code)) {
        uzen1(m_program, "Ilyen kódú ügyfél nincs!");
        return false;
    }
    menuall(m_program);

    // Both notes share one guard: if the register's change throws, the one in beall is skipped
    // too.
    unlessLocked(m_program, [&] {
        ceg.change([&](Table &table) {
            // Looked up again inside the change, so a row that has gone meanwhile is simply not
            // written.
            if (Record *client = table.find("ukod", m_code))
                client->set("aktev", m_year);
        });
        if (std::optional<TableFile> beall = openBeall(m_program, Access::Shared))
            beall->change([&](Table &table) { table.record().set("cegkod", m_code); });
    });

    const Record client = currentClient(m_program, ceg.table());
    m_program.window.setWindowTitle(enteredCaption(m_program.edition, client, m_year));
    m_program.atkonyv = atkonyv(client, m_year);
    unlessLocked(m_program, [&] {
        // Counter, date and the client's data go into cegall in one change. If a lock prevents it,
        // the entry still succeeds, but the counter is not raised.
        changeCegall(m_program, [&](Record &cegall) {
            cegall.set({{"belep", cegall.number("belep") + 1}, {"bdat", QDate::currentDate()}});
            cegadat(client, cegall, m_program.edition);
        });
    });
    return true;
}

bool repairIsConfirmed(Program &program, const QString &code, int year)
{
    // The second question appears only after a yes to the first, and a no to either ends the
    // repair.
    if (!uzen23h(
            program,
            QString("Biztosan helyre akarja állítani a %1 kódú ügyfélnek a %2 évi adatállományát!").arg(code).arg(year),
            "Csak akkor végezze el a műveletet, ha senki nincs a cégben, különben megsérülnek az adatok!", "Folytatja?")
        || !uzen23h(program, "SENKI NEM LEHET A CÉG ADATAIBAN!!!!!", "", "Folytatja?"))
        return false;
    uzen12(program, "A helyreállítás során előfordulhat, hogy angol nyelvű hibaüzenetet ír ki a program. (sokszor)",
           "Ha DELETE nyomógomb megjelenik, akkor azt válassza, ellenkező esetben az IGNORE gombot.");
    return true;
}

} // namespace

EntryResult belepes(Program &program, const QString &code, int year, const Konvert &konvert)
{
    // Stays Refused when a step throws FileError, because the assignment is then never reached;
    // nyithiba() tells the user.
    EntryResult result = EntryResult::Refused;
    nyithiba(program, [&] { result = Entering(program, code, year, konvert).run(); });
    return result;
}

void refuseNewerDataSet(Program &program)
{
    uzen12(program, "Az állományok nem ezzel a programverzióval, hanem egy ennél frissebbel lettek létrehozva.",
           "Lépjen be a megfelelő programba!");
}

void helyreallitas(Program &program, const QString &code, int year)
{
    nyithiba(program, [&] {
        const std::optional<QString> name = dataSetName(code, year);
        if (!name || !program.pakonyv.subfolder(*name).hasTable("beszkot"))
            return uzen12(program, QString("A %1 kódú ügyfélnek nincsenek adatai a %2 évben!").arg(code).arg(year));
        if (!repairIsConfirmed(program, code, year))
            return;

        // Taken before the tables are touched and kept to the end of the block. The folder is
        // found from code and year, not from pkonyv, so the repair does not depend on an entry.
        const Lock held = holdDataSet(program.pakonyv, *name);
        const Folder dataSet = program.pakonyv.subfolder(*name);
        freetable(dataSet);
        rebuildWithProgress(program, dataSet, rebuildTitle);
        uzen1(program, "Indítsa újra a programot!");
        program.end();
    });
}

void kilepes(Program &program)
{
    const QString backup = "ment A";
    if (program.lodmira) {
        try {
            // The lower bound keeps the counter from going negative: 1 becomes 0, and 0 stays 0.
            // This happens while the lock is still held.
            changeCegall(program, [](Record &cegall) { cegall.set("belep", std::max(cegall.number("belep") - 1, 0)); });
        } catch (const FileError &) {
            // The counter stays raised, which costs no more than a rebuild at the next entry.
        }
        const bool wantsBackup =
            program.forms.contains(backup)
            && uzen22(program, QString("%1 kódú ügyfél %2 évi adatainak mentése?").arg(program.pvkod).arg(program.pev));
        // Released after the question but before the backup form opens. From here on backupOf()
        // names no entered set, so a backup takes the lock itself.
        program.lodmira.reset();
        if (wantsBackup)
            program.open(backup);
    }
    program.end();
}
