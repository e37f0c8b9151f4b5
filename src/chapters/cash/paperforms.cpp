/*
 * Shows two forms that hand out fixed documents, and saves all the attachments as PDF without a
 * form. Each of the four entry points at the end calls Papers::open first and goes no further when
 * that gives nothing. The forms take the opened Papers over by move and keep it as a member, so
 * their buttons work on the data read at opening. A button's action asks Papers for pages at the
 * click and passes them to preview or print, or has Papers save them; the Word buttons bypass
 * Papers and open template files.
 */
#include "paperforms.h"

#include "classes/buttons.h"
#include "classes/look.h"
#include "output/newdocument.h"
#include "output/preview.h"
#include "output/printing.h"
#include "papers.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QFile>

namespace {

using namespace ui;

// Each caption begins with the number by which Papers knows the attachment; the fifth, for
// instance, is the one Papers::attachment fills from a table of its own. The sixteen entries match
// Papers::attachmentCount, so a further entry needs that count raised too, or the calls without a
// form would leave it out.
const QStringList attachmentCaptions{
    " 1. Megbízás (minta) pénztárosi teendőkre",
    " 2. Megbízás (minta) pénztáros helyettesi teendők ellátására",
    " 3. Megbízás (minta) pénztár ellenőri tevékenység ellátására",
    " 4. Felelősség vállalási nyilatkozat a pénztárostól",
    " 5. Pénztáros munkaköri leírása. (minta)",
    " 6. Utalványozásra jogosultak nyilvántartása",
    " 7. Pénzszekrény kulcs kezelési nyilvántartás",
    " 8. Jegyzőkönyv a házipénztár átadás-átvételről",
    " 9. Jegyzőkönyv a hamis (hamisnap tűnő) bankjegy vagy érme visszatartásáról",
    "10. Elismervény hamis (hamisnak tűnő) bankjegy vagy érme átvételéről",
    "11. Minta az elszámolási előlegek nyilvántartására",
    "12. Kimutatás a házipénztárban elhelyezett letétekről",
    "13. Kimutatás a házipénztárban elhelyezett értékpapírokról",
    "14. Pénztár ellenőri jegyzőkönyv (minta)",
    "15. Nyilvántartás a pénztári ellenőrzésekről",
    "16. Átvételi elismervény elszámolási előleg felvételéről",
};

Button *previewButton(Action action)
{
    return ures("nykep", "Nyomt.kép", std::move(action))->withPicture("preview.bmp");
}

// The shared tooltip tells what the button makes, because the captions vary and one of them,
// "Nyomtat", is also the caption of the print button beside it.
Button *pdfButton(const QString &name, const QString &caption, Action action)
{
    return ures(name, caption, std::move(action))->withPicture("pdf.bmp")->withTooltip("PDF fájl készítése");
}

/// What the two forms share. The menu is locked for as long as one is open.
class PaperForm : public Kep1
{
protected:
    PaperForm(Program &program, Papers papers, const QString &name, const QString &caption)
        : Kep1(program.screen(), name, caption)
        , m_program(program)
        , m_papers(std::move(papers))
    {}

    // The given buttons come first, in their order, and the stretch after them keeps the button
    // that closes the form apart at the end of the row.
    Item buttonRow(const QList<Button *> &buttons)
    {
        Items row;
        for (Button *button : buttons)
            row.append(framed(button));
        return Row(row + Items{stretch(), gap(), framed(kilep([this] { reject(); }))}, 4);
    }

    bool closing() override
    {
        // Resetting the optional ends the lock right here, without waiting for the form object to
        // be destroyed. On an already empty optional it does nothing, so a second call is
        // harmless.
        m_menuLock.reset();
        return true;
    }

    Program &m_program;
    const Papers m_papers;

private:
    // Built from m_program, so it must stay declared after that member: members are initialised in
    // the order of their declaration. It is an optional so that closing() can end it before the
    // form's own end.
    std::optional<MenuLock> m_menuLock{std::in_place, m_program.window};
};

class Kerdesek : public PaperForm
{
public:
    Kerdesek(Program &program, Papers papers)
        : PaperForm(program, std::move(papers), "kerdesek", "Pénzkezelési szabályzat  -   Kérdések")
    {
        // The questionnaire is built anew at each click that needs it, and nothing is kept between
        // preview, print and PDF.
        const Item buttons = buttonRow({
            previewButton([this] { preview(m_program, m_papers.questionnaire(), true); }),
            nyomtat("nyomtat", "Nyomtat",
                    [this] { print(m_program, m_papers.questionnaire(), reports::Printer::Chosen); }),
            pdfButton("pdf", "Nyomtat", [this] { m_papers.saveQuestionnaire(); }),
            ures("word", "Word", [this] { newDocument(m_program, "kerdes.dotx"); }),
        });
        setContent(Column({formHeading("Kérdések a pénzkezelési szabályzat elkészítéséhez"), vonal(), buttons}, 14));
    }
};

class Mellekl : public PaperForm
{
public:
    Mellekl(Program &program, Papers papers)
        : PaperForm(program, std::move(papers), "mellekl", "Pénzkezelési szabályzat -   Mellékletek")
    {
        const Row ticking{ures("mind", "Mindet kijelöl", [this] { m_boxes.tickAll(true); }),
                          ures("torles", "Kijelölés törlése", [this] { m_boxes.tickAll(false); }), stretch()};
        // Every action here goes through withChosen, so the methods below can count on at least
        // one number.
        const Item buttons = buttonRow({
            previewButton(withChosen([this](const QList<int> &chosen) { previewEach(chosen); })),
            nyomtat("nyomtat", "Nyomtat", withChosen([this](const QList<int> &chosen) { printAll(chosen); })),
            pdfButton("pdfegy", "egy fájlba",
                      withChosen([this](const QList<int> &chosen) { m_papers.saveInOneFile(chosen); })),
            pdfButton("pdfkulon", "külön fájlba",
                      withChosen([this](const QList<int> &chosen) { m_papers.saveInFileEach(chosen, {}); })),
            ures("word", "Word", withChosen([this](const QList<int> &chosen) { openInWord("mell", chosen); })),
            ures("word2", "Word2", withChosen([this](const QList<int> &chosen) { openInWord("smell", chosen); })),
        });
        setContent(Column({formHeading("Pénzkezelési szabályzat - mellékletek"), Column(m_boxes.items(), 5), ticking,
                           vonal(), buttons},
                          14));
    }

private:
    /// Does the work with the numbers of the ticked attachments, if there is one.
    Action withChosen(const std::function<void(const QList<int> &)> &work)
    {
        // The ticks are read when the button is clicked, not when it is made. `work` is captured
        // by copy because the reference points to a temporary of the constructor, which is gone by
        // the time of a click.
        return [this, work] {
            const QList<int> chosen = m_boxes.ticked();
            if (chosen.isEmpty())
                uzen1(m_program, "Nincs kijelölve egyetlen melléklet sem!");
            else
                work(chosen);
        };
    }

    void previewEach(const QList<int> &chosen)
    {
        for (const int number : chosen)
            preview(m_program, m_papers.attachment(number), true);
    }

    // All the documents are built before printEach gets them in one call, so messages about an
    // attachment come before any printing. One that failed still has its place in the list, as an
    // entry without pages.
    void printAll(const QList<int> &chosen)
    {
        QList<reports::Pages> documents;
        for (const int number : chosen)
            documents.append(m_papers.attachment(number));
        printEach(m_program, documents);
    }

    // The template's name is put together from family and number: "smell" and 3 give
    // "smell3.dotx". A missing template is reported with its path, and the loop goes on with the
    // next number.
    void openInWord(const QString &family, const QList<int> &chosen)
    {
        // The question comes only for two or more attachments, since a single one opens a single
        // Word. Declining it opens none of them.
        if (chosen.size() > 1
            && !uzen22(m_program, "A dokumentumok mindegyikének külön Word alkalmazás nyílik.",
                       "Folytatja a kijelölt dokumentum megnyitását?"))
            return;
        for (const int number : chosen) {
            const QString name = family + QString::number(number) + ".dotx";
            if (const QString path = m_program.pmkonyv.pathOf(name); QFile::exists(path))
                newDocument(m_program, name);
            else
                uzen12(m_program, "A sablon fájlt nem található!", path);
        }
    }

    TickBoxes m_boxes{"mell", attachmentCaptions};
};

} // namespace

void kerdesek(Program &program)
{
    // The form, and with it the menu lock, is made only after the tables have opened, so a failed
    // opening leaves the menu as it was.
    if (std::optional<Papers> papers = Papers::open(program))
        (new Kerdesek(program, std::move(*papers)))->present();
}

void mellekl(Program &program)
{
    if (std::optional<Papers> papers = Papers::open(program))
        (new Mellekl(program, std::move(*papers)))->present();
}

void saveAttachmentsInOneFile(Program &program)
{
    if (const std::optional<Papers> papers = Papers::open(program))
        papers->saveInOneFile(Papers::allAttachments());
}

// Proposes a file name that ends in the client's name, whereas the form's button for separate
// files gives no ending.
void saveAttachmentsInFileEach(Program &program)
{
    if (const std::optional<Papers> papers = Papers::open(program))
        papers->saveInFileEach(Papers::allAttachments(), papers->clientName());
}
