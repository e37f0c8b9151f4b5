/*
 * Writes documents of the current client and year as RTF files. make() checks the folder, reads
 * the client, asks for a path, has docfile() build the whole document in memory, then stores it
 * and, if ticked, opens it. docfile() sends the outlines of the document's sections through one
 * RtfWriter. The form also keeps the preparer's name and town, which it stores after a pause in
 * typing, on leaving a box and on closing.
 */
#include "rtfnyom.h"

#include "classes/buttons.h"
#include "classes/entry.h"
#include "classes/keys.h"
#include "documentname.h"
#include "newdocument.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/documents.h"
#include "platform/desktop/paths.h"
#include "rtfwriter.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/text.h"
#include "shell/uzen.h"

#include <QDir>
#include <QTimer>

namespace {

/// Nothing when the register cannot be opened, which the user is told.
std::optional<Record> readClient(Program &program)
{
    const std::optional<TableFile> ceg = cegnyit(program);
    return ceg ? std::optional(currentClient(program, ceg->table())) : std::nullopt;
}

class Rtfnyom : public Kep1
{
public:
    Rtfnyom(Program &program, const QList<RtfDocument> &documents, const QList<FormButton> &attachmentButtons,
            const Keszito &keszito)
        : Kep1(program.screen(), "rtfnyom",
               "Dokumentum készítése RTF formátumban (minden szövegszerkesztőbe beolvasható)")
        , m_program(program)
        , m_stored(keszito)
    {
        using namespace ui;

        Items rows;
        if (!program.edition.rtfTitle.isEmpty())
            rows.append(centred(cim(program.edition.rtfTitle)));
        rows += {folderBox(), preparerBoxes(), vonal(), documentButtons(documents)};

        Items attachments;
        for (const FormButton &button : attachmentButtons)
            attachments.append(button.makeFor(program));
        if (!attachments.isEmpty())
            rows += {vonal(), Column(attachments)};

        rows += {vonal(), Row{kisszov("Az rtf formátumú dokumentumot minden szövegszerkesztővel meg lehet nyitni."),
                              stretch(), ures("kilep", "Kilépés", [this] { reject(); })}};
        setContent(Column(rows, 14));
    }

protected:
    bool closing() override
    {
        // A failure is reported here, unlike in storePreparerQuietly(), but the form closes all
        // the same.
        nyithiba(m_program, [this] { storePreparer(); });
        return true;
    }

private:
    ui::Item folderBox()
    {
        using namespace ui;

        m_hova->setObjectName("hova");
        m_hova->setMinimumWidth(480);
        onKey(m_hova, Qt::Key_Return, [this] { focusNextChild(); });
        Button *browse =
            ures("talloz", "Tallóz...", [this] { chooseFolder(); })->withTooltip("Mentés helyének megadása");
        return Column({Row{"RTF fájl mentésének mappája:", sszov("Szóközt ne tartalmazzon!"), stretch()},
                       Row{Item(m_hova).growing(), browse}},
                      4);
    }

    ui::Item preparerBoxes()
    {
        m_nev->setText(m_stored.nev);
        m_varos->setText(m_stored.varos);

        // Each edit starts the timer again, so the texts are stored half a second after the last
        // one: with edits at 0, 300 and 600 ms, at 1100 ms. Leaving a box stores them at once.
        m_typingPause.setSingleShot(true);
        m_typingPause.setInterval(500);
        m_typingPause.callOnTimeout(this, &Rtfnyom::storePreparerQuietly);
        for (const Entry *box : {m_nev, m_varos}) {
            connect(box, &Entry::textEdited, &m_typingPause, qOverload<>(&QTimer::start));
            connect(box, &Entry::left, this, &Rtfnyom::storePreparerQuietly);
        }
        return ui::Group("Készítette (az oldalak láblécébe kerül)",
                         ui::Row{"Név:", m_nev->showing(36), ui::stretch(), "Település:", m_varos->showing(20)});
    }

    ui::Item documentButtons(const QList<RtfDocument> &documents)
    {
        for (QCheckBox *box : {m_szlt, m_opens}) {
            box->setChecked(true);
            box->setFocusPolicy(Qt::StrongFocus);
        }

        ui::Items items;
        for (const RtfDocument &document : documents) {
            // The action keeps its own copy of the document, so the caller's list need not outlive
            // the form.
            Button *button = ures("document" + QString::number(items.size() + 1), document.buttonCaption,
                                  [this, document] { make(document); });
            // docfile() calls sections without testing it, so the button is disabled where there
            // is none.
            button->setEnabled(bool(document.sections));
            items.append(button);
        }
        items.append(ui::Row({m_szlt, m_opens, ui::stretch()}, 24));
        return ui::Column(items);
    }

    // The preparer

    Keszito preparer() const { return {withoutEdgeBlanks(m_nev->text()), withoutEdgeBlanks(m_varos->text())}; }

    void storePreparer()
    {
        // The timer can still fire after a box was left; an unchanged preparer is not written a
        // second time.
        if (preparer() == m_stored)
            return;
        preparer().write(m_program.pakonyv);
        // Reached only when write() has not thrown, so after a failure the texts still differ from
        // m_stored and the next call tries again.
        m_stored = preparer();
    }

    void storePreparerQuietly()
    {
        try {
            storePreparer();
        } catch (const FileError &) {
            // No message in the middle of typing: closing the form tries again, and tells.
        }
    }

    // The folder

    QString typedFolder() const { return withoutEdgeBlanks(m_hova->text()); }

    // The folder chooser, the existence check and the saving all go through here, so they resolve
    // a path in the same way.
    QString resolved(const QString &folder) const
    {
        return resolvePath(folder, m_program.desktop.home(), m_program.pakonyv.path());
    }

    void chooseFolder()
    {
        m_hova->setText(m_program.desktop.chooseFolder("Mentés helye:", nearestFolder(resolved(typedFolder()))));

        // These only warn: the folder stays in the box, and one path can bring several messages.
        // The last entry is a raw string of two backslashes, so a single backslash passes.
        const std::pair<const char *, const char *> warnings[] = {
            {" ", "Az elérési út ne tartalmazzon szőközt!"},
            {"\"", "Az elérési út ne tartalmazzon idézőjelet!"},
            {R"(\\)", R"(Az elérési út ne tartalmazzon \\-t!)"},
        };
        for (const auto &[unwanted, warning] : warnings) {
            if (typedFolder().contains(unwanted))
                uzen1(m_program, warning);
        }
    }

    bool checkFolder()
    {
        if (typedFolder().isEmpty()) {
            uzen1(m_program, "Válassza ki az RTF fájl helyét!");
            // The chooser is offered once; if the box is still empty after it, the document is
            // given up.
            chooseFolder();
            if (typedFolder().isEmpty())
                return false;
        }
        // In an edition without this check, any text that is not empty is accepted as the folder.
        if (!m_program.edition.checksRtfFolder)
            return true;

        if (typedFolder().contains(u' '))
            uzen1(m_program, "A mappa neve vagy elérési útja nem tartalmazhat szóközt!");
        else if (!QDir(resolved(typedFolder())).exists())
            uzen1(m_program, "A mappa nem létezik!");
        else
            return true;
        m_hova->setFocus();
        return false;
    }

    // The document

    void make(const RtfDocument &document)
    {
        // The selection form may be open beside this one, between two clients.
        if (!m_program.lodmira)
            return uzen1(m_program, "Előbb válasszon ügyfelet és évet!");

        // The register is opened only when the folder has passed. It is read for each document,
        // because the client may have changed since the form was opened.
        const std::optional<Record> client = checkFolder() ? readClient(m_program) : std::nullopt;
        if (!client)
            return;
        const QString name = nameInFileName(*client) + u' ' + QString::number(m_program.pev) + document.nameEnding;
        const QString path = askDocumentPath(m_program, resolved(torol(typedFolder())), name, "rtf");

        QByteArray content;
        // An empty path ends here before a table is read. The content is complete before
        // putDocument() runs, so a failure in building it does not touch a file at the path.
        if (path.isEmpty() || !nyithiba(m_program, [&] { content = docfile(document, *client); }))
            return;
        try {
            putDocument(path, content);
        } catch (const FileError &) {
            return uzen12(m_program, "File írási hiba!", u'(' + path + u')');
        }

        // Splits behind the last slash: in /home/a/b.rtf that slash is at 7, so the name is b.rtf
        // and the folder /home/a/. Without a slash, -1 + 1 gives 0 and the whole path is the name.
        const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
        uzen3(m_program, "Az RTF fájl elkészül!", "Fájlnév: " + path.sliced(nameStart),
              "Mappa: " + path.first(nameStart));
        if (m_opens->isChecked())
            openDocument(m_program, path);
    }

    /// The document's file, from the tables of the client-year that is entered now. Throws FileError.
    QByteArray docfile(const RtfDocument &document, const Record &client)
    {
        // Set before the writer is made, which is given this date, and renewed for each document,
        // so a form left open overnight does not use the day before.
        m_program.nydat = m_program.desktop.now().date();
        RtfWriter writer({document.title, document.coverTitle, client, m_program.nydat, preparer()});
        Workspace tables(m_program.pkonyv);
        const QList<Section> sections = document.sections(m_szlt->isChecked());
        // The sections share one Workspace and one writer, so their order in the list is their
        // order in the file. Each brings its own answer table and nodes.
        for (const auto &[answerTable, nodes] : sections)
            outline::writeRichText(nodes, Inputs(m_program.edition, client, m_program.pev, tables, answerTable),
                                   writer);
        return writer.document();
    }

    Program &m_program;
    Keszito m_stored;
    QTimer m_typingPause;
    /// The output folder. Not an Entry, which would replace the characters of a path that no table can store.
    QLineEdit *m_hova = new QLineEdit(documentFolder(m_program) + u'/');
    Entry *m_nev = new Entry("nev", Keszito::nevWidth);
    Entry *m_varos = new Entry("varos", Keszito::varosWidth);
    QCheckBox *m_szlt = val("szlt", "Számlatükörrel együtt"); ///< with the chart of accounts
    QCheckBox *m_opens = val("megnyit", "Dokumentum automatikus megnyitása");
};

} // namespace

void rtfnyom(Program &program, const QList<RtfDocument> &documents, const QList<FormButton> &attachmentButtons)
{
    // Only tests that the client can be read, before a form is shown; make() reads the record
    // again.
    if (!readClient(program))
        return;
    // A preparer that cannot be read is typed again; that is no reason to refuse the documents.
    Keszito keszito;
    nyithiba(program, [&] { keszito = Keszito::read(program.pakonyv); });
    (new Rtfnyom(program, documents, attachmentButtons, keszito))->present();
}
