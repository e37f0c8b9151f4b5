/*
 * Makes a Word document of the accounting policy for the client-year that is entered. The entry
 * point reads the client's record and gives it to a form, which keeps its own copy. The form's
 * button leads to docfile(), which checks the place of saving, has written() build the document
 * from a template, and then saves it. The title part comes first and the sections after it, each
 * section with its own answer table. A document that the user does not want to save still goes
 * into a file, under a free name, and is opened from there.
 */
#include "docnyom.h"

#include "classes/buttons.h"
#include "classes/keys.h"
#include "clients/backupforms.h"
#include "output/documentname.h"
#include "platform/desktop/desktop.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/text.h"
#include "shell/uzen.h"
#include "wordsections.h"
#include "wordwriter.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

/// The document's name without its extension.
QString documentName(const Record &client)
{
    // The name becomes part of a path, so slashes of both kinds go: "A/B" turns into "AB". Blanks
    // are trimmed last, because cutting at 20 characters or removing a slash can leave one at the
    // end.
    return withoutEdgeBlanks(torol(client.text("unev").left(20)).remove(u'/').remove(u'\\'));
}

class Docnyom : public Kep1
{
public:
    Docnyom(Program &program, PolicySections sections, Record client)
        : Kep1(program.screen(), "docnyom", "Word dokumentum készítése")
        , m_program(program)
        , m_sections(sections)
        , m_client(std::move(client))
    {
        using namespace ui;

        // It is about the client-year that is entered now.
        connect(&program.window, &MainWindow::closingTables, this, &QDialog::reject);
        m_szlt->setChecked(true);
        m_szlt->setFocusPolicy(Qt::StrongFocus);
        m_lautosavefiles->setFocusPolicy(Qt::StrongFocus);

        setContent(
            Column({centred(cim("Merkavo szövegének nyomtatása Word dokumentumként")),
                    Column{m_szlt, m_lautosavefiles, saveLocation()},
                    sszov("Amíg a word dokumentumot készíti a program, ne használja az egeret és a billentyűzetet!"),
                    Row{ures("docfile", "Word dokumentum elkészítése", [this] { docfile(); }), Item(m_note).growing(),
                        framed(kilep([this] { reject(); })->withTooltip("Kilépés"))}},
                   14));
    }

private:
    // The row with the path and its browse button. It starts hidden and follows the automatic
    // saving box, which docfile() also asks, so the path counts just when it can be seen.
    QWidget *saveLocation()
    {
        m_hova->setObjectName("hova");
        m_hova->setText(m_program.pakonyv.pathOf(documentName(m_client) + ".doc"));
        onKey(m_hova, Qt::Key_Return, [this] { focusNextChild(); });
        m_browse->withTooltip("Mentés helyének megadása");

        QWidget *row = ui::Row{"Mentés helye:", ui::Item(m_hova).growing(), m_browse}.toWidget();
        // A hidden widget normally gives up its place in the layout. Keeping it means that the
        // form does not jump when the box is ticked.
        QSizePolicy keepsItsPlace = row->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        row->setSizePolicy(keepsItsPlace);
        row->hide();
        connect(m_lautosavefiles, &QCheckBox::toggled, row, &QWidget::setVisible);
        return row;
    }

    // The dialog starts in the folder of the path typed so far, or in the program folder when the
    // box is blank. What the dialog gives back replaces the text of the box.
    void browse()
    {
        const QString folder = QFileInfo(typedPath(m_program, m_hova->text())).path();
        m_hova->setText(m_program.desktop.openFile(
            {"Mentés helye:", isBlank(m_hova->text()) ? m_program.pakonyv.path() : folder, "doc"}));
    }

    void note(const QString &text)
    {
        m_note->setText(text);
        // Building the document keeps the event loop busy, so a mere update would show the text
        // too late. This draws it at once.
        m_note->repaint();
    }

    /// Makes the document, and saves or opens it.
    void docfile()
    {
        const bool saves = m_lautosavefiles->isChecked();
        if (saves && isBlank(m_hova->text())) {
            uzen1(m_program, "Adja meg a mentés helyét!");
            return m_browse->setFocus();
        }

        std::optional<Word> word;
        // The lines below use `word` unchecked, so they rely on nyithiba giving true only when
        // written() has come to its end.
        if (!nyithiba(m_program, [&] { word = written(); }))
            return;

        // A word processor can be handed only a file, so one that is not to be saved gets a name that nothing has.
        const QString path = saves ? savePath() : freePath(documentFolder(m_program), documentName(m_client), "doc");
        try {
            word->filesaveas(path);
        } catch (const FileError &) {
            return uzen12(m_program, "File írási hiba!", u'(' + path + u')');
        }
        // A file made just for opening is of no use when nothing can open it, so it is removed
        // again. After a successful opening it stays, since the other program works from it.
        if (!saves && !m_program.desktop.open(QUrl::fromLocalFile(path))) {
            QFile::remove(path);
            uzen1(m_program, "Nem található a számítógépen Microsoft Word program!");
        }
    }

    QString savePath() const
    {
        // Adds ".doc" when the typed name has no extension: "policy" becomes "policy.doc", while
        // "policy.rtf" stays. Whatever follows the last dot counts as an extension, and the path
        // of an existing folder is left as it is.
        const QFileInfo typed(typedPath(m_program, m_hova->text()));
        return typed.filePath() + (typed.suffix().isEmpty() && !typed.isDir() ? ".doc" : "");
    }

    /// Throws FileError.
    Word written()
    {
        // Clears the note also when an exception leaves the function, so that no message about
        // loading stays on the form.
        const QScopeGuard removesNote([this] { note({}); });
        note("Microsoft Word betöltése. Kérem várjon...");
        Word word = Word::filenew(m_program.pakonyv.pathOf("lodmira.dot"));
        note({});

        word.insert(u"\v");
        WordWriter writer(word, [this](const QString &text) { note(text); });
        writer.fedolap(m_client, m_program.desktop.now().date());
        Workspace tables(m_program.pkonyv);
        // The box for the chart of accounts is read here, when the document is made, not when the
        // form opens. The sections share one set of open tables, but their inputs are made anew
        // for each answer table.
        for (const auto &[answerTable, nodes] : wordSections(m_sections(m_szlt->isChecked())))
            outline::writeRichText(nodes, Inputs(m_program.edition, m_client, m_program.pev, tables, answerTable),
                                   writer);
        return word;
    }

    Program &m_program;
    const PolicySections m_sections;
    const Record m_client;
    QCheckBox *m_szlt = val("szlt", "Számlatükörrel együtt"); ///< with the chart of accounts
    QCheckBox *m_lautosavefiles = val("lautosavefiles", "Dokumentum automatikus mentése");
    QLineEdit *m_hova = new QLineEdit; ///< where it is saved
    Button *m_browse = ures("talloz", "...", [this] { browse(); });
    QLabel *m_note = kisszov({});
};

} // namespace

void docnyom(Program &program, PolicySections sections)
{
    // The table file lives only as long as this function, so the form gets the record itself and
    // needs no open table later. Without a table there is no form.
    if (const std::optional<TableFile> ceg = cegnyit(program))
        (new Docnyom(program, sections, currentClient(program, ceg->table())))->present();
}
