/*
 * Edits the client's own number and name for one row of the sample chart, with the sample's number
 * and name shown for comparison. F1 in either box opens the client's chart through pickAccount()
 * and copies one column of the chosen account into that box. Saving writes both boxes into the row
 * in one change.
 */
#include "tkmfok.h"

#include "accountlist.h"
#include "classes/buttons.h"
#include "classes/keys.h"
#include "gyfoksz.h"
#include "shell/program.h"
#include "shell/text.h"

namespace {

ui::Item hints()
{
    using ui::Column;
    return Column{
        Column({szov("Az elkészített számviteli politika szövegében a minta főkönyvi szám és megnevezés helyén az Ön "
                     "által megadott"),
                szov("saját főkönyvi szám és megnevezés fog megjelenni.  (Csak akkor kell kitölteni, ha eltér a "
                     "mintától.)")},
               2),
        Column({szov("A saját főkönyvi számát kiválaszthatja F1  billentyűvel."),
                szov("A megnevezést is átveheti F1 billentyűvel."),
                kisszov("(Az elkészített szöveg külalakja miatt célszerű a felajánlott megnevezést megtartani, vagy a "
                        "mintához hasonlóan (kisbetű-nagybetű) felvinni).")},
               2)};
}

class Tkmfok : public Kep1
{
public:
    Tkmfok(Program &program, TableFile &mfokszam, qsizetype row)
        : Kep1(program.screen(), "tkmfok", "Merkavo")
        , m_program(program)
        , m_mfokszam(mfokszam)
        , m_row(row)
    {
        using namespace ui;

        const Record &account = mfokszam.table()[row];
        m_vmfok->display(account.text("mfok"));
        m_vffok->setText(account.text("ffok"));
        m_vffok->selectAll();
        m_vfnev->setText(account.text("ffoknev"));

        constexpr int nameWidth = 104; // the longest sample name fits
        setContent(Column({Grid{{"Minta főkönyvi szám:", Row{m_vmfok, stretch()}},
                                {"Minta megnevezés:", new Leir("vmnev", nameWidth, account.text("mfoknev"))},
                                {gap(4)},
                                {alcim("Mintától eltérő, cég által használt")},
                                {"főkönyvi szám:", Row{m_vffok, f3(m_vffok), stretch()}},
                                {"megnevezés:", m_vfnev->showing(nameWidth)}},
                           vonal(), hints(), Row{stretch(), m_save, kilep([this] { reject(); })}},
                          12));

        // The picker opens at the own number, or at the sample's when that box is blank: with
        // sample "381" and nothing typed it starts from "381". The chosen number goes into the box
        // and the focus moves on to the name.
        onKey(m_vffok, Qt::Key_F1, [this] {
            pick(isBlank(m_vffok->text()) ? m_vmfok->text() : m_vffok->text(), "fokszam", m_vffok, m_vfnev);
        });
        // Starts from the own number, takes only the name, and goes on to the save button. The
        // number box keeps its text even if a different account is picked.
        onKey(m_vfnev, Qt::Key_F1, [this] { pick(m_vffok->text(), "foknev", m_vfnev, m_save); });
    }

private:
    void pick(const QString &start, const QString &column, Entry *box, QWidget *next)
    {
        // When nothing is chosen, the box and the focus stay as they are.
        if (const std::optional<Record> account = pickAccount(m_program, start)) {
            box->setText(account->text(column));
            next->setFocus();
        }
    }

    void save()
    {
        // Both texts are stored as typed, and either may be blank. A blank one counts as not given
        // when the placeholders are filled, so the sample's text can take its place.
        const Cells own{{"ffok", m_vffok->text()}, {"ffoknev", m_vfnev->text()}};
        // The form closes only if the change succeeded; otherwise it stays open with what was
        // typed.
        if (changeChart(m_program, m_mfokszam, [&](Table &chart) { chart[m_row].set(own); }))
            accept();
    }

    Program &m_program;
    TableFile &m_mfokszam;
    // Row number in `mfokszam`, fixed while the form is open; the constructor reads this row and
    // save() writes to it.
    const qsizetype m_row;

    // These widgets are built before the constructor's body runs, which then fills them and lays
    // them out.
    Leir *m_vmfok = new Leir("vmfok", 8);     ///< the sample's number
    Entry *m_vffok = new Entry("vffok", 8);   ///< the client's own number
    Entry *m_vfnev = new Entry("vfnev", 200); ///< the client's own name
    Button *m_save = mentes([this] { save(); });
};

} // namespace

void tkmfok(Program &program, TableFile &mfokszam, qsizetype row)
{
    // The form's result is dropped, so the caller cannot tell a save from a cancel.
    Tkmfok(program, mfokszam, row).run();
}
