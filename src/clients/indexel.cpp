/*
 * Runs the rebuild of a data set behind a progress form and reports a failure.
 * `rebuildWithProgress` does this for any data set handed to it, and the small form `Indexel`
 * calls it for the entered one after asking the other users to leave.
 */
#include "indexel.h"

#include "classes/buttons.h"
#include "progress.h"
#include "rebuild.h"
#include "shell/program.h"
#include "shell/uzen.h"

using namespace ui;

namespace {

class Indexel : public Sform
{
public:
    explicit Indexel(Program &program)
        : Sform(program.screen(), "indexel")
    {
        const auto rebuildAndClose = [this, &program] {
            // After a failure the form stays open, so the user can try again once the others have
            // left.
            if (rebuildWithProgress(program, program.pkonyv))
                accept();
        };
        setContent(Column{
            centred(cim("Állományok rendezése")),
            gap(4),
            centred(szov("Ehhez a művelethez az állományok kizárólagos használata szükséges!")),
            centred(szov("Minden más felhasználó lépjen ki a cégből!")),
            gap(),
            Row{stretch(), ures("rendez", "Rendezés", rebuildAndClose), kilep([this] { reject(); }), stretch()},
        });
    }
};

} // namespace

bool rebuildWithProgress(Program &program, const Folder &dataSet, const QString &title)
{
    return hiba1(program, [&] {
        // The progress form lives inside the guarded call. An error therefore removes it from the
        // screen before the message appears.
        ProgressForm form(program.screen(), title.isEmpty() ? "Á L L O M Á N Y O K   R E N D E Z É S E" : title);
        rebuild(dataSet, program.pakonyv, {program.edition, program.pmkonyv},
                [&](int percent) { form.reach(percent); });
    });
}

void indexel(Program &program)
{
    Indexel(program).run();
}
