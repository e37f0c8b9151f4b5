/*
 * Lets the user tick titles and prints or previews a cover page for each of them. fedo() reads the
 * `cegall` record first and runs the form only when that succeeds. Both buttons go through
 * covers(), which gathers the ticked titles and runs the report once for each; printing joins the
 * pages into one job, while the preview shows cover after cover.
 */
#include "fedo.h"

#include "classes/buttons.h"
#include "classes/entry.h"
#include "preview.h"
#include "printing.h"
#include "printsource.h"
#include "shell/program.h"
#include "shell/uzen.h"

namespace {

// A row without a tag takes BothEditions. The constructor leaves out a row whose tag the edition
// lacks, so covers() never meets its title.
const struct
{
    const char *name;
    const char *title;
    EditionTag only = BothEditions;
} fixedCovers[] = {{"szamviteli", "SZÁMVITELI POLITIKA"},
                   {"bizonylati", "BIZONYLATI REND"},
                   {"leltarozasi", "LELTÁROZÁSI SZABÁLYZAT"},
                   {"penzkezelesi", "PÉNZKEZELÉSI SZABÁLYZAT", Only2024}};

const QString dateFormat = "yyyy.MM.dd";

class Fedo : public Sform
{
public:
    Fedo(Program &program, Record client, Record cegall)
        : Sform(program.screen(), "fedo", "Merkavo  -  Fedőlap")
        , m_program(program)
        , m_client(std::move(client))
        , m_cegall(std::move(cegall))
    {
        using namespace ui;

        Items titles;
        for (const auto &cover : fixedCovers) {
            if (program.edition.has(cover.only))
                titles.append(m_fixed.emplace_back(tick(cover.name, cover.title)));
        }
        // The free box and its entry come from the member initialisers, which have run before this
        // body, so they can be laid out here. They stay out of m_fixed, because the title is in
        // the entry and not in the caption of the box.
        titles.append(Row({m_free, m_cim->showing(44), stretch()}, 4));

        Button *close = kilep([this] { reject(); });
        // The mask's dots remain in the text, so an empty box reads `..`, and checkDate() relies
        // on that.
        m_datum->setInputMask("9999.99.99");
        // The first day of the business year, for example `2024.01.01`.
        m_datum->setText(QDate(program.pev, 1, 1).toString(dateFormat));
        m_datum->setCheck([this] { return checkDate(); }, close);

        setContent(Column(
            {Column({szov("Jelölje ki azokat a címeket, melyekkel fedőlapot szeretne kinyomtatni!"),
                     kisszov("Az utolsó sorban megadhat címet, ami a fedőlapra kerül.")},
                    4),
             Column(titles), Row{"Dátum:", m_datum, stretch()},
             Row{nyomtat("nyomtat", "Nyomtat", [this] { printCovers(); }),
                 ures("nykep", "Nykép", [this] { previewCovers(); })->withPicture("preview.bmp"), stretch(), close}},
            16));
    }

private:
    // Invalid for an empty or half-filled box as well as for a day such as 2023.02.30. checkDate()
    // tells the empty box from the others by its text.
    QDate datum() const { return QDate::fromString(m_datum->text(), dateFormat); }

    /// An empty box leaves the date to be written by hand.
    bool checkDate()
    {
        if (datum().isValid() || m_datum->text() == "..")
            return true;
        badInput(m_program, "Érvénytelen dátum!");
        return false;
    }

    /// A report for each ticked title.
    QList<reports::Pages> covers()
    {
        // The caption of a box doubles as the title on the cover. The titles keep the order of the
        // boxes, with the free one last; with none ticked the list stays empty and no report is
        // run.
        QStringList titles;
        for (const QCheckBox *box : std::as_const(m_fixed)) {
            if (box->isChecked())
                titles.append(box->text());
        }
        if (m_free->isChecked())
            titles.append(m_cim->text());

        QList<reports::Pages> covers;
        nyithiba(m_program, [&] {
            for (const QString &title : std::as_const(titles))
                covers.append(
                    newReport(m_program, m_client).run("fedolap2", {m_cegall}, coverValues(title, datum())).pages());
        });
        return covers;
    }

    void printCovers()
    {
        // The pages are joined before print() is called, so all covers go out as a single job.
        reports::Pages job;
        for (const reports::Pages &cover : covers())
            job += cover;
        print(m_program, job, reports::Printer::Default);
    }

    void previewCovers()
    {
        for (const reports::Pages &cover : covers())
            preview(m_program, cover, true);
    }

    Program &m_program;
    const Record m_client;
    const Record m_cegall;
    QList<QCheckBox *> m_fixed;
    QCheckBox *m_free = tick("egyeb", {});
    Entry *m_cim = new Entry("cim", 35);     ///< the free title
    Entry *m_datum = new Entry("datum", 10); ///< the date on the covers
};

} // namespace

void fedo(Program &program, const Record &client)
{
    Record cegall;
    if (nyithiba(program, [&] { cegall = program.pkonyv.read("cegall").record(); }))
        Fedo(program, client, cegall).run();
}
