/*
 * Shows the version in use beside the newest one, and under them a link either to download the
 * update or to order the newest release, as the offer decides. Each link is given the form's
 * accept as its callback. A further button turns off the search for updates in the settings table.
 * The caller learns nothing of what the user chose.
 */
#include "letolt.h"

#include "platform/tables/tablefile.h"
#include "program.h"
#include "release.h"
#include "uzen.h"
#include "weblink.h"

using namespace ui;

namespace {

class Letolt : public Sform
{
public:
    Letolt(Program &program, const Offer &offer)
        : Sform(program.screen().unzoomed(), "letolt")
        , m_program(program)
        , m_switch(framed(
              ures("kikapcsol", "Frissítések keresésének kikapcsolása", [this] { switchOff(); })->outOfTabOrder()))
    {
        // The other buttons stay where they are when this one goes.
        QSizePolicy keepsItsPlace = m_switch->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        m_switch->setSizePolicy(keepsItsPlace);

        Button *ok = ures("ok", "OK", [this] { accept(); });
        setContent(Column(
            {
                centred(cim("Frissítések keresése")),
                centred(Grid{{"Az Ön által használt verzió:", new Leir("pverzio", 22, program.edition.pverzio)},
                             {"A legfrissebb verzió:", new Leir("vujver", 22, offer.ujver)}}),
                vonal(),
                offer.friss ? download() : order(),
                vonal(),
                Row{m_switch, gap(24), stretch(), ok, kilep([this] { reject(); })},
            },
            12));
        // The first key press thus meets OK rather than the link or the switch.
        ok->setFocus();
    }

private:
    // Shown when the offer is `friss`; it adds the warning that all users must leave the program
    // before installing.
    Item download()
    {
        return Column({centred(alcim("Töltse le a frissítést!")),
                       link("letoltes", "A program frissítésének letöltése", m_program.edition.installerPath),
                       centred(sszov("Telepítés előtt minden felhasználó lépjen ki a programból!"))},
                      4);
    }

    Item order()
    {
        return Column({centred(alcim("Telepítse vagy rendelje meg a program legfrissebb verzióját!")),
                       link("megrendeles", "A program legújabb verziójának megrendelése", m_program.edition.orderPath)},
                      4);
    }

    Item link(const QString &name, const QString &caption, const QString &path)
    {
        return centred(new WebLink(m_program, name, caption, path, [this] { accept(); }));
    }

    // Clears the flag `figyel` in the settings. The button goes only when that has succeeded, so
    // after a failure it can be pressed again.
    void switchOff()
    {
        const bool isOff = nyithiba(m_program, [&] {
            // The temporary holds the table exclusively for this one statement, not for as long as
            // the form is open.
            TableFile(m_program.pakonyv, "beall", Access::Exclusive).change([](Table &beall) {
                beall.record().set("figyel", false);
            });
        });
        if (isOff)
            m_switch->hide();
    }

    Program &m_program;
    // The frame together with its button, so that hiding it takes both away.
    Container *m_switch;
};

} // namespace

void letolt(Program &program, const Offer &offer)
{
    Letolt(program, offer).run();
}
