/*
 * Shows a form that turns documents of the current client into PDF files. A document is started by
 * its own button, or by pressing its toggle and then the print button, and both ways end in
 * make(). That asks for a path, has pagesOf() build the cover and the runs in memory, and only
 * then writes the file. The PrintSource is opened first and must outlive the form, which keeps
 * references to it and to the document list.
 */
#include "pdfnyom.h"

#include "classes/buttons.h"
#include "classes/keys.h"
#include "classes/look.h"
#include "documentname.h"
#include "lines.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/documents.h"
#include "printing.h"
#include "printsource.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QFile>

namespace {

constexpr QColor pressedBlue{0, 0, 255};

class Pdfnyom : public Kep1
{
public:
    Pdfnyom(Program &program, const PrintSource &source, const QList<PdfDocument> &documents,
            const QList<FormButton> &attachmentButtons)
        : Kep1(program.screen(), "pdfnyom", "Merkavo  -  PDF fájl készítése")
        , m_program(program)
        , m_source(source)
        , m_documents(documents)
        , m_folder(documentFolder(program))
    {
        using namespace ui;

        Leir *heading = formHeading("Dokumentumok nyomtatása PDF fájlként");
        m_szlt->setChecked(true);
        m_szlt->setFocusPolicy(Qt::StrongFocus);

        Items direct;
        Items chosen;
        for (const PdfDocument &document : documents) {
            const QString number = QString::number(m_toggles.size() + 1);
            // The action refers to the element of the caller's list, not to a copy, so that list
            // must live as long as the button.
            direct.append(ures("document" + number, document.buttonCaption, [&, this] { make(document, false); }));
            chosen.append(Item(toggle("toggle" + number, document.title)).growing());
        }
        direct.append(m_szlt);
        chosen += {gap(), framed(nyomtat("nyomtat", "Nyomtat", [this] { makeChosen(); }))};

        Items attachments;
        for (const FormButton &button : attachmentButtons)
            attachments.append(button.makeFor(program));

        setContent(Column({heading, Column(direct), vonal(), Row(chosen), vonal(), Column(attachments)}, 14));
    }

private:
    QPushButton *toggle(const QString &name, const QString &caption)
    {
        auto *button = m_toggles.emplace_back(new QPushButton(caption));
        button->setObjectName(name);
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        onKey(button, Qt::Key_Return, [button] { button->click(); });
        // At most one toggle stays pressed. Pressing the second while the first is down unchecks
        // the first, whose own handler then colours it black and, with pressed false, changes no
        // other. Clicking a pressed toggle again leaves none pressed.
        connect(button, &QPushButton::toggled, this, [this, button](bool pressed) {
            setTextColour(button, pressed ? pressedBlue : colours::black);
            for (QPushButton *other : std::as_const(m_toggles)) {
                if (pressed && other != button)
                    other->setChecked(false);
            }
        });
        return button;
    }

    void makeChosen()
    {
        // The toggles were added in the order of m_documents, so the distance from the beginning
        // is the document's index: the third toggle gives 2.
        const auto pressed = std::ranges::find_if(m_toggles, &QPushButton::isChecked);
        if (pressed == m_toggles.end())
            uzen1(m_program, "Kattintással jelölje ki a nyomtatandó dokumentumot!");
        else
            make(m_documents[pressed - m_toggles.begin()], true);
    }

    void make(const PdfDocument &document, bool checksOldFile)
    {
        const QString name =
            document.title + u' ' + nameInFileName(m_source.client()) + u' ' + QString::number(m_program.pev);
        const QString path = askDocumentPath(m_program, m_folder, name, "pdf");
        if (path.isEmpty())
            return;
        // Only the toggled way tests an existing file beforehand; the direct buttons learn that it
        // is in use when writePdf() throws.
        if (checksOldFile && QFile::exists(path) && !canPutDocument(path))
            return uzen1(m_program, "A fájl használatban van!");
        if (!document.notice.isEmpty())
            uzen1(m_program, document.notice);

        reports::Pages pages;
        // The pages are complete before writePdf() is called, so a failure in building them does
        // not touch a file at the path.
        if (!nyithiba(m_program, [&] { pages = pagesOf(document); }))
            return;
        try {
            reports::writePdf(pages, {document.title, pdfAuthor}, path);
        } catch (const FileError &) {
            uzen1(m_program, "A fájl meg van nyitva, nem lehet módosítani!");
        }
    }

    reports::Pages pagesOf(const PdfDocument &document) const
    {
        const Record &client = m_source.client();
        reports::Report report = newReport(m_program, client);
        report.run("fedo_pdf", {client}, coverValues(document.coverTitle, m_datum));
        for (const PdfRun &run : document.runs) {
            // The tick is tested inside this branch, not beside the kind. Joined to it with &&, an
            // unticked Chart would go on to the next condition and, for a client with bmod 1, be
            // run as print lines.
            if (run.kind == PdfRun::Chart) {
                if (m_szlt->isChecked())
                    runChart(report, m_program.pkonyv);
            } else if (run.kind == PdfRun::Lines || client.number("bmod") == 1) {
                report.run("nyom1", linesOf(m_source.lines(), run.codePrefixes));
            }
        }
        return report.pages();
    }

    Program &m_program;
    const PrintSource &m_source;
    const QList<PdfDocument> &m_documents;
    const QString m_folder;
    // Taken once, when the form is built, so the documents made from one form carry the same date.
    // It needs m_program, which is declared and therefore initialised before it.
    const QDate m_datum = m_program.desktop.now().date();     ///< the date on the covers
    QCheckBox *m_szlt = val("szlt", "Számlatükörrel együtt"); ///< with the chart of accounts
    QList<QPushButton *> m_toggles;                           ///< one for each document
};

} // namespace

void pdfnyom(Program &program, const QList<PdfDocument> &documents, const QList<FormButton> &attachmentButtons)
{
    const MenuLock menuLock(program.window);
    if (const std::optional<PrintSource> source = PrintSource::open(program)) {
        program.oldal = 1;
        Pdfnyom(program, *source, documents, attachmentButtons).run();
    }
}
