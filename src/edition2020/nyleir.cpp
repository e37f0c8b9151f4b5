/*
 * Shows instructions for setting the printer up, for one of two kinds of paper, and prints them on
 * request. The chosen help text is joined into one string, broken into justified lines once, and
 * those same lines serve both the screen and the report. The form is modal and lives only during
 * the call.
 */
#include "nyleir.h"

#include "classes/buttons.h"
#include "classes/look.h"
#include "classes/szovegbe.h"
#include "output/printing.h"
#include "shell/program.h"
#include "shell/text.h"
#include "shell/uzen.h"

namespace {

// Ends in the middle of a sentence: each help text adds its own paper size and the full stop.
const QString stepsToPaperSize =
    "A Windows képernyőjén válassza a \"Sajátgép\", majd azon belül a \"Nyomtatók\" ikont. Jelölje ki (kék színnel "
    "kiemelve) azt a nyomtatót, amelyikre nyomtatni szeretne. A nyomtatók ablakának első sorából válassza a \"Fájl\" "
    "menüt, abból pedig a \"Tulajdonságok\" pontot. Válassza a \"Papír\" fület, és papírméretként jelölje meg ";
// Begins with a blank because it is put straight after a finished sentence.
const QString leaving = " Az OK gombokkal lépjen ki a beállításból.";

QStringList a4Help()
{
    // Each item is a paragraph, and an empty one makes a blank line once the items are joined with
    // line ends.
    return {
        "Nyomtató beállítása A4-es lapra való nyomtatáshoz:",
        "",
        "A nyomtatás a Windows alapbeállításaival működik. A beállításra csak akkor van szükség, ha az "
        "alapbeállítást megváltoztatták.",
        "",
        stepsToPaperSize + "az A4-es lapot." + leaving,
    };
}

QStringList fanfoldHelp()
{
    // Neighbouring literals without a comma between them form one paragraph, so a comma added or
    // lost changes where the lines break.
    return {
        "Nyomtató beállítása leporellóra való nyomtatáshoz:",
        "A beállításokat egyszer kell elvégezni!",
        "",
        stepsToPaperSize + "a \"FANFOLD2 (210mm x 12in)\" lapot.",
        "Papírforrás: befűzött",
        "A \"Nem nyomtatható terület\" beállítása:",
        "Ha a nyomtató nem tudja az első lap legtetején kezdeni a nyomtatást (az ilyen nyomtatók általában nem "
        "tudják), mérje le a lap tetején üresen maradó sávot, és ezt adja meg a nem nyomtatható terület \"Felső\" "
        "méreteként. Ez körülbelül 2000 századmilliméter."
            + leaving,
        "",
        "Ellenőrizze, hogy a program valóban erre a papírméretre nyomtat-e:",
        "A nyomtatás indításakor (a nyomtató ikonjával, amely ezen a képernyőn is megtalálható) megnyílik a "
        "nyomtatóbeállító ablak. Keresse meg itt is a papírméretet. Ha ez Fanfold2, a beállítás jó. Ha nem, akkor "
        "ennél a nyomtatónál a programból indított minden nyomtatáskor ebben az ablakban kell kiválasztani a Fanfold2 "
        "méretet; a Windows beállítását nem kell megismételni.",
        "",
        "Ha a nyomtató nem kínál Fanfold2 méretet, válassza a Windowsban az egyéni méretet, állítsa be a lap valódi "
        "méretére, és minden nyomtatáskor ezt az egyéni méretet válassza.",
    };
}

class Nyleir : public Kep1
{
public:
    Nyleir(Program &program, const QString &help)
        : Kep1(program.screen(), "nyleir", "A nyomtató beállítása")
        , m_program(program)
        , m_lines(justifiedLines(help))
    {
        using namespace ui;

        auto *text = new Szovegbe("szoveg");
        // The lines are laid out by counting characters, so their right edge is even only when all
        // characters are equally wide.
        text->setFont(fixedPitchFont());
        text->setReadOnly(true);
        // The text is broken into lines already. Wrapping in a narrow window would break them a
        // second time.
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setMemo(m_lines.join(crlf));
        // With room for the margins and the scroll bar.
        const QFontMetrics metrics(text->font());
        // Wide enough for lapsz + 5 characters and high enough for 20 lines. Any character would
        // do for measuring, as the font has a fixed pitch.
        text->setMinimumSize(metrics.horizontalAdvance(QString(lapsz + 5, u'0')), 20 * metrics.lineSpacing());

        setContent(Column{text, Row{stretch(), nyomtat("nyomtat", "Szöveg kinyomtatása", [this] { printText(); }),
                                    kilep([this] { reject(); })}});
    }

private:
    // Hands the lines to the report as a table made in memory, one row for each line, so no table
    // file is needed. Pages are printed only when the report has run without an error.
    void printText()
    {
        // The field is as wide as a justified line. Its name must stay the same here, in the rows
        // below and in the report's layout.
        Table rows("nyszov", {Field::text("szov1", lapsz)});
        for (const QString &line : m_lines)
            rows.append({{"szov1", line}});

        reports::Report report(m_program.pakonyv.pathOf("reports"), {}, 1);
        if (nyithiba(m_program, [&] { report.run("nyszov", {rows.begin(), rows.end()}); }))
            print(m_program, report.pages(), reports::Printer::Chosen);
    }

    Program &m_program;
    // Made once in the constructor and never changed, so the paper shows the same line breaks as
    // the screen.
    const QStringList m_lines;
};

} // namespace

void nyleir(Program &program, const QString &paper)
{
    // Whatever is not "A" gets the fanfold text; there is no error for an unknown paper.
    Nyleir(program, (paper == u"A" ? a4Help() : fanfoldHelp()).join(crlf)).run();
}
