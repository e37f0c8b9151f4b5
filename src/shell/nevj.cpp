/*
 * Builds the form with the program's version text, a link to its home page, a download link and an
 * OK button. The strings that differ between editions come from program.edition. A download ends
 * the program through Program::end(), which only asks the event loop to stop, so the handler still
 * returns normally.
 */
#include "nevj.h"

#include "program.h"
#include "weblink.h"

namespace {

class Nevj : public Sform
{
public:
    explicit Nevj(Program &program)
        : Sform(program.screen(), "nevj")
    {
        using namespace ui;
        const Edition &edition = program.edition;

        auto *version = new Leir("pverzio", 22, edition.pverzio);
        version->setAlignment(Qt::AlignCenter);
        auto *site = new WebLink(program, "honlap", "A program honlapja", {});
        // The installer cannot replace a running program.
        auto *download = new WebLink(program, "letoltes", edition.downloadCaption, edition.installerPath,
                                     [&program] { program.end(); });
        Button *ok = ures("ok", "OK", [this] { accept(); });

        setContent(Column(
            {
                Column{centred(cim("Merkavo szerkesztő program")), centred(version)},
                vonal(),
                Column({centred(alcim("Ügyfélszolgálat")), centred("Kérdéseivel forduljon a program forgalmazójához.")},
                       4),
                Column({centred(site), centred(download)}, 0),
                vonal(),
                centred(ok),
            },
            12));
        // Comes after setContent, when the button has its place in the form, so that Enter or the
        // space bar can close the box at once.
        ok->setFocus();
    }
};

} // namespace

void nevj(Program &program)
{
    (new Nevj(program))->present();
}
