/*
 * Shows a list of printable parts and, for each kind of paper, buttons that print or preview the
 * selected one. send() finds the part by the current row, builds a report from the held
 * PrintSource and passes its pages on. The start page travels through program.oldal: the entry box
 * writes it, send() reads it and closing() sets it back to 1.
 */
#include "resznyom.h"

#include "classes/buttons.h"
#include "classes/entry.h"
#include "classes/keys.h"
#include "fedo.h"
#include "lines.h"
#include "preview.h"
#include "printing.h"
#include "printsource.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QListWidget>

namespace {

/// Choosing one of the first so many rows sets the start page back to 1.
constexpr int rowsThatRestartNumbering = 10;

class Resznyom : public Kep1
{
public:
    Resznyom(Program &program, PrintSource source, const QList<PrintablePart> &parts, const QList<PaperKind> &papers)
        : Kep1(program.screen(), "resznyom", "Nyomtatás")
        , m_program(program)
        , m_menuLock(program.window)
        , m_source(std::move(source))
        , m_parts(parts)
    {
        using namespace ui;

        // Has to come before fillList(): the rows and m_parts share their indexes, so a part
        // removed later would make send() pick the wrong one.
        m_parts.removeIf([&](const PrintablePart &part) { return !program.edition.has(part.only); });
        fillList();
        connect(m_oldal, &Entry::textChanged, this, [&program](const QString &text) { program.oldal = text.toInt(); });
        connect(m_list, &QListWidget::currentRowChanged, this, &Resznyom::rowChosen);
        // Clicking the row that is already current does not emit currentRowChanged; this
        // connection restarts the numbering in that case too.
        connect(m_list, &QListWidget::clicked, this, [this] { rowChosen(m_list->currentRow()); });
        onKey(m_list, Qt::Key_Return, [this] { m_oldal->setFocus(); });
        // Comes after the connections, so that the first selection already runs rowChosen(), which
        // puts 1 into the box and through it into oldal.
        m_list->setCurrentRow(0);

        Items side{Row{"Kezdő oldalszám:", m_oldal, stretch()}};
        for (const PaperKind &paper : papers)
            side.append(buttonsFor(paper));
        side += {stretch(), framed(kilep([this] { reject(); }))};
        setContent(Column{szov("Válassza ki a listából a nyomtatandó részt!"), Row({m_list, Column(side, 14)}, 14)});

        // Only now is the list's font zoomed.
        const int rowHeight = m_list->sizeHintForRow(0) + 2 * m_list->spacing();
        // Tall enough to show the rows without scrolling, taking the first row's height for each.
        // With 12 rows of 20 pixels and a spacing of 2, a row takes 24 and the list 12 * 24 + 2 =
        // 290, plus the frame at top and bottom.
        m_list->setMinimumHeight(m_list->count() * rowHeight + m_list->spacing() + 2 * m_list->frameWidth());
    }

protected:
    bool closing() override
    {
        // previewLines() reads oldal as well, so a start page typed here must not outlast the
        // form.
        m_program.oldal = 1;
        return true;
    }

private:
    enum Destination { ToPrinter, ToPreview };

    void fillList()
    {
        m_list->setObjectName("fej");
        m_list->setMinimumWidth(380);
        m_list->setSpacing(2);
        for (const PrintablePart &part : std::as_const(m_parts))
            (new QListWidgetItem(part.caption, m_list))->setTextAlignment(Qt::AlignCenter);
    }

    ui::Item buttonsFor(const PaperKind &paper)
    {
        // The actions run after this call has returned, so they hold copies of the layout and the
        // destination.
        const auto to = [this, layout = paper.layout](Destination destination) {
            return [=, this] { send(layout, destination); };
        };
        const ui::Items pair{framed(nyomtat("nyomtat_" + paper.layout, "Nyomtat", to(ToPrinter))),
                             framed(ures("nykep_" + paper.layout, "Nykép", to(ToPreview))->withPicture("preview.bmp"))};
        if (paper.label.isEmpty())
            return ui::Column(pair, 4);

        Button *help = ures("nyleir_" + paper.layout, "Hogyan állítsuk be a nyomtatót?",
                            [this, form = paper.helpForm] { m_program.open(form); });
        help->setEnabled(m_program.forms.contains(paper.helpForm));
        return ui::Group(paper.label, ui::Column{ui::Row(pair), help});
    }

    void rowChosen(int row)
    {
        // Rows 0 to 9 start at 1 again. From row 10 on, a number in the box, say 37, stays, so the
        // numbering can go on from another part.
        if (row < rowsThatRestartNumbering)
            m_oldal->setText("1");
    }

    void send(const QString &layout, Destination destination)
    {
        const PrintablePart &part = m_parts.at(m_list->currentRow());
        // fedo() takes over the covers, whichever of the two buttons was pressed, and no report is
        // built here.
        if (part.kind == PrintablePart::Covers)
            return fedo(m_program, m_source.client());

        reports::Report report = newReport(m_program, m_source.client(), m_program.oldal);
        nyithiba(m_program, [&] {
            if (part.kind == PrintablePart::Chart)
                runChart(report, m_program.pkonyv);
            else
                report.run(layout, linesOf(m_source.lines(), part.codePrefixes));
        });
        if (destination == ToPrinter)
            print(m_program, report.pages(), reports::Printer::Chosen);
        else
            preview(m_program, report.pages(), true);
    }

    Program &m_program;
    const MenuLock m_menuLock;
    const PrintSource m_source;
    QList<PrintablePart> m_parts;
    QListWidget *m_list = new QListWidget;
    Entry *m_oldal = new Entry("oldal", 3, Entry::Digits);
};

} // namespace

void resznyom(Program &program, const QList<PrintablePart> &parts, const QList<PaperKind> &papers)
{
    if (std::optional<PrintSource> source = PrintSource::open(program))
        (new Resznyom(program, std::move(*source), parts, papers))->present();
}
