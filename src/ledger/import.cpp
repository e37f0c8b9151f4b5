/*
 * Tells the user what the sheet of accounts must look like and asks whether to go on; no file is
 * read here. The answer is the result of the form: the import button accepts, the other one
 * rejects, and askToImport() hands that on.
 */
#include "import.h"

#include "classes/buttons.h"
#include "classes/look.h"
#include "shell/program.h"

namespace {

QLabel *sampleSheet(double nagyitas)
{
    auto *label = new QLabel;
    label->setObjectName("minta");
    // The picture is drawn at 360 by 160 times the screen factor, so a factor of 1.5 gives 540 by
    // 240.
    label->setPixmap(picture("fokimp.svg").pixmap(QSize(360, 160) * nagyitas));
    return label;
}

class Import : public Kep1
{
public:
    explicit Import(Program &program)
        : Kep1(program.screen(), "import", "Importálás")
    {
        using namespace ui;

        // One width for the three boxes, so that they line up under each other.
        constexpr int width = 62;
        const Grid file{
            {"Import fájl neve:", new Leir("nev", width, importFileName)},
            {"Import fájl típusa:", new Leir("tipus1", width, "Microsoft Excel 5.0/95  vagy")},
            {gap(0), new Leir("tipus2", width, "LibreOffice, OpenOffice esetén: Microsoft Excel 97/2000/XP (XLS) ")}};
        // These rules describe what accountsIn() does with a sheet, so the two have to change
        // together. The first row is skipped as titles, and `N` in column C makes a summary
        // account. Other texts there, an empty cell included, make a posting account.
        const Grid legend({{alcim("OSZLOPOK")},
                           {"A :", "Főkönyvi szám"},
                           {"B :", "Megnevezés"},
                           {"C :", "Összesítő : N, Könyvelni lehet :I"},
                           {gap(6)},
                           {alcim("SOROK")},
                           {"Első sor :", "Oszlop megnevezése (tetszőleges szöveg, üresen nem maradhat)"},
                           {"További sorok:", "Adatok"}},
                          6);

        Button *go = ures("importal", "Importálás\n(Import fájl betallózása)", [this] { accept(); });
        Button *leave = ures("kilep", "Kilépés importálás nélkül", [this] { reject(); });
        leave->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred); // as tall as its neighbour

        setContent(
            Column({Row{file, stretch()},
                    Group{"Az import tábla tartalma:",
                          Row({Column{alcim("MINTA"), sampleSheet(program.nagyitas)}, Column{legend, stretch()}}, 20)},
                    Column({szov("(A fájlt az \"Importálás\" gomb kiválasztása után be tudja tallózni.)"),
                            sszov("Ha importálás közben a program lefagy, annak oka az, hogy az import fájl típusa nem "
                                  "megfelelő!")},
                           4),
                    Row{stretch(), go, leave}},
                   12));
    }
};

} // namespace

bool askToImport(Program &program)
{
    return Import(program).run();
}
