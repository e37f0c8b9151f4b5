/*
 * Gathers what a conversion needs from the running program and calls `konv` while a notice without
 * a close box stands on the screen. The notice disappears when `konvert` returns or an error
 * passes through it.
 */
#include "konvert.h"

#include "classes/labels.h"
#include "konv.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

#include <QCoreApplication>

namespace {

/// Shown for as long as it lives.
class KonvertForm : public Sform
{
public:
    explicit KonvertForm(const Screen &screen)
        : Sform(screen, "konvert")
    {
        using namespace ui;

        removeCloseBox();
        setContent(Column{gap(), alcim("Programmódosítás miatt az állományok aktualizálása folyamatban!"), gap()});
        centre();
        show();
        // The conversion does not return to the event loop, so the notice is drawn here. User
        // input is left out, lest a click start something else meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    bool closing() override { return false; }
};

} // namespace

void konvert(Program &program, const Conversion::ChapterProposal &proposal)
{
    const KonvertForm form(program.screen());
    // The register is open only for this statement and `client` is a copy. `step422` can then
    // change the same table without meeting this hold.
    const Record client = currentClient(program, TableFile(program.pakonyv, "ceg", Access::Shared).table());
    konv({.origin = {program.edition, program.pmkonyv},
          .pakonyv = program.pakonyv,
          .client = client,
          .pev = program.pev,
          .data = Workspace(program.pkonyv),
          .proposal = proposal,
          .tell = [&](const FileError &error) { nyithiba(program, error); }});
}
