/*
 * Asks for a source client and year and replaces tables of the entered client-year with theirs.
 * Leaving the code box and choosing from the list both end in `lookUp`, which shows the client's
 * name. The button runs `atvesz`, which checks the input again and hands over to `takeOverFrom`.
 * That opens the own tables exclusively before it holds the source and copies. The form closes
 * itself only after a finished copy; after a refusal it stays open for another try.
 */
#include "nyito1.h"

#include "belepes.h"
#include "classes/buttons.h"
#include "classes/keys.h"
#include "codebox.h"
#include "dataset.h"
#include "entryrules.h"
#include "gyugyf.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"
#include "takeover.h"

namespace {

class Nyito1 : public Kep1
{
public:
    explicit Nyito1(Program &program);

private:
    void leaveCode();
    void pick();
    bool lookUp();
    void atvesz();
    bool takeOverFrom(const QString &name, int year);

    Program &m_program;
    // Taken when the form is constructed and kept for as long as it lives.
    const MenuLock m_menuLock;

    CodeBox *m_vckod = new CodeBox("vckod");
    Leir *m_vcnev = new Leir("vcnev", 44);
    Entry *m_vev = new Entry("vev", 4, Entry::Digits);
    QCheckBox *m_vt = val("vt", "Számlatükröt is átveszi a cégtől?");
};

Nyito1::Nyito1(Program &program)
    : Kep1(program.screen(), "nyito1", "Adatátvétel")
    , m_program(program)
    , m_menuLock(program.window)
{
    using namespace ui;

    // Starts from the entered year, so that taking from another client in the same year needs only
    // a code.
    m_vev->setText(QString::number(program.pev));
    m_vt->setFocusPolicy(Qt::StrongFocus);
    setContent(Column{
        centred(cim("Adatátvétel")),
        gap(4),
        szov("Az ügyfél, akitől az adatokat át kell venni:"),
        Grid{
            {"Kódja:", Row{m_vckod, m_vcnev}},
            {"Év:", Row{m_vev, stretch(), f3(m_vckod)}},
        },
        m_vt,
        gap(4),
        centred(sszov("Adatátvételkor az állományok jelenlegi tartalma törlődik!")),
        gap(4),
        Row{stretch(), kilep([this] { reject(); }), ures("atvesz", "Átvesz", [this] { atvesz(); }), stretch()},
    });

    onKey(m_vckod, Qt::Key_F1, [this] { pick(); });
    // Queued, because it may show a message, which cannot be done while the focus is on its way.
    connect(m_vckod, &Entry::left, this, &Nyito1::leaveCode, Qt::QueuedConnection);
    m_vckod->setFocus();
}

void Nyito1::leaveCode()
{
    // The queued call can arrive after the form has been closed, and a message about the code
    // would then be out of place.
    if (isVisible())
        lookUp();
}

void Nyito1::pick()
{
    if (const std::optional<QString> chosen = gyugyf(m_program, m_vckod->code())) {
        m_vckod->setText(*chosen);
        // Goes on to the year only for a client that was found; the selected text is replaced by
        // the first digit typed.
        if (lookUp()) {
            m_vev->setFocus();
            m_vev->selectAll();
        }
    }
}

/// Shows the name that belongs to the code, from the register as it is now. False when there is none.
bool Nyito1::lookUp()
{
    // Cleared first, so that no earlier name stays beside a code that is empty or unknown.
    m_vcnev->clear();
    const QString code = m_vckod->pad();
    const std::optional<TableFile> ceg = code.isEmpty() ? std::nullopt : cegnyit(m_program);
    if (!ceg)
        return false;

    // Points into the table that `ceg` holds, so it must not outlive this call; callers get only
    // whether it was found.
    const Record *client = ceg->table().find("ukod", code);
    if (client)
        m_vcnev->display(client->text("unev"));
    else
        uzen1(m_program, "Ilyen ügyfél nincs!");
    return client;
}

/// The take-over.
void Nyito1::atvesz()
{
    const QString code = m_vckod->code();
    // Text that is no number, such as an empty box, gives 0.
    const int year = m_vev->text().toInt();
    // `lookUp` gives false for an empty code without a message, so the user has to be told here.
    if (code.isEmpty())
        return uzen1(m_program, "Adja meg az ügyfelet, akitől át szeretne venni!");
    if (!lookUp())
        return;
    // Refused only when both match: the same client in another year is a valid source.
    if (code == m_program.pvkod && year == m_program.pev)
        return uzen1(m_program, "Saját magától nem tud adatot átvenni?!");

    // A failure in here skips `accept`, so the form stays open.
    nyithiba(m_program, [&] {
        const std::optional<QString> name = dataSetName(code, year);
        if (!name || !m_program.pakonyv.subfolder(*name).hasFile(containerName + ".dct"))
            uzen1(m_program, QString("A %1 kódú ügyfélnek nincs adata a %2 évben!").arg(code).arg(year));
        else if (takeOverFrom(*name, year))
            accept();
    });
}

/// When it gives false it has told the user why; when it throws FileError it has not.
bool Nyito1::takeOverFrom(const QString &name, int year)
{
    const Folder source = m_program.pakonyv.subfolder(name);
    // Checked before any table is opened, so a refused source costs no exclusive access.
    if (admission(source.read("cegall").record(), year, m_program.edition).verdict == Admission::MadeByNewer) {
        refuseNewerDataSet(m_program);
        return false;
    }

    // Built inside the closure but needed after it: the object keeps the own tables open until the
    // copy is done.
    std::optional<TakeOver> takeOver;
    if (!nyithiba(m_program, [&] { takeOver.emplace(m_program.pkonyv, m_program.edition, m_vt->isChecked()); })) {
        uzen12(m_program, "Ehhez a művelethez az állományok kizárólagos használata szüséges!",
               "Jelenleg más felhasználó dolgozik a programban!");
        return false;
    }

    // Nobody may change the source between one of its tables and the next.
    const Lock held = holdDataSet(m_program.pakonyv, name);
    takeOver->from(source);
    return true;
}

} // namespace

void nyito1(Program &program)
{
    if (cegnyit(program))
        (new Nyito1(program))->present();
}
