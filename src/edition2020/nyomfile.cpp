/*
 * Writes the texts of the current client-year into a text file in its own folder, by one of two
 * methods. Both use the same form, which gets a Method with its number, captions and the function
 * that collects the text. The text is collected completely before the file is touched, so a
 * failure in reading leaves an earlier file as it was.
 */
#include "nyomfile.h"

#include "classes/buttons.h"
#include "output/lines.h"
#include "platform/tables/commit.h"
#include "shell/program.h"
#include "shell/text.h"
#include "shell/uzen.h"

namespace {

// The first line is the name of the field, and each print line follows at its full padded width,
// so blanks at the ends of lines are kept.
QString printLines(const Folder &pkonyv)
{
    QString text = "SZOV1" + crlf;
    for (const Record &line : linesOf(pkonyv.read("nyom"), {""}))
        text += line.padded("szov1") + crlf;
    return text;
}

QString previewTexts(const Folder &pkonyv)
{
    const QStringList one{"s100"};
    const QStringList two{"s100", "s200"};
    // Pairs each preview table with its memo fields. The order here is the order of the texts in
    // the file, so a new chapter must be put in its place, not just at the end.
    const std::pair<QString, QStringList> previews[] = {
        {"szbkot", {"b100"}}, {"szkkot", {"k100"}}, {"szert", {"e100", "e200", "e300"}},
        {"szszb", one},       {"szszr11", two},     {"szszr2", one},
        {"szszr3", two},      {"szszr4", two},      {"szszr5", one},
        {"szszr6", one},      {"szszr8", two},      {"szszr9", two},
        {"szszl", one},       {"szszp1", one},      {"szszp2", two},
        {"szszsaj", one},
    };

    QString text;
    for (const auto &[table, memos] : previews) {
        const Record preview = pkonyv.read(table).record();
        // Nothing is put between two texts; line ends come only from the memos themselves. A memo
        // that does not end with one runs on into the next.
        for (const QString &memo : memos)
            text += preview.text(memo);
    }
    return text;
}

// What differs between the two forms. The number also goes into the file name, so the two methods
// do not overwrite each other's file.
struct Method
{
    int number;
    QString form;
    QString caption;
    QString (*text)(const Folder &pkonyv); ///< throws FileError
};

class Nyomfile : public Kep1
{
public:
    Nyomfile(Program &program, const Method &method)
        : Kep1(program.screen(), method.form, method.caption)
        , m_program(program)
        , m_method(method)
        , m_fileName(
              QString("%1_%2_%3.txt").arg(program.pvkod, QString::number(program.pev).right(2)).arg(method.number))
    {
        using namespace ui;

        // It is about the client-year that is entered now.
        connect(&program.window, &MainWindow::closingTables, this, &QDialog::reject);
        setContent(Column({Column{Row{"A szövegfile", new Leir("fajl", 14, m_fileName),
                                      "néven mentődik a program könyvtárába.", stretch()},
                                  "Ha ilyen néven van file a könyvtárban, az felülíródik."},
                           Column({kisszov("( Szövegszerkesztőbe való beolvasáskor válassza a "),
                                   kisszov("Courier New betűtípust és legalább 17 cm-es lapszélességet! )")},
                                  2),
                           centred(Row{ures("folytatas", "Folytatás", [this] { write(); }),
                                       ures("kilep", "Kilépés", [this] { reject(); })})},
                          14));
    }

private:
    void write()
    {
        const Folder &pkonyv = m_program.pkonyv;
        QString text;
        // Both functions read tables and can throw FileError. The form then stays open and nothing
        // is written.
        if (!nyithiba(m_program, [&] { text = m_method.text(pkonyv); }))
            return;
        try {
            Commit(pkonyv).put(m_fileName, text.toUtf8()).run();
        } catch (const FileError &) {
            // The form stays open after this message too, so the user can try again, for example
            // after closing the file elsewhere.
            return uzen12(m_program, "File írási hiba!", u'(' + pkonyv.pathOf(m_fileName) + u')');
        }
        accept();
    }

    Program &m_program;
    // A copy, because the callers pass a temporary that is gone once the form is shown.
    const Method m_method;
    const QString m_fileName;
};

} // namespace

void nyomfile(Program &program)
{
    (new Nyomfile(program, {1, "nyomfile", "Nyomtatás file-ba   1.módszerrel", printLines}))->present();
}

void nyomfile2(Program &program)
{
    (new Nyomfile(program, {2, "nyomfile2", "Nyomtatás file-ba   2. módszerrel", previewTexts}))->present();
}
