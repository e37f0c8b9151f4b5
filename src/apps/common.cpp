/*
 * Gathers the forms that both editions open by name, from the client and chart forms to saving,
 * restoring and the accounting policy's chapters, and gives the web server, which a macro fixes
 * when the program is built.
 */
#include "assembly.h"

#include "chapters.h"
#include "clients/cegvalt.h"
#include "clients/indexel.h"
#include "clients/konvert.h"
#include "clients/ment.h"
#include "clients/tkugyf.h"
#include "clients/visszat.h"
#include "ledger/fokszkep.h"
#include "ledger/gyfoksz.h"
#include "ledger/gymfoksz.h"
#include "shell/meret.h"
#include "shell/nevj.h"

namespace {

// Binds the chapters' proposals to the conversion, so that `cegvalt` gets a function that needs
// the program alone.
void convertWithChapters(Program &program)
{
    konvert(program, chapterProposal);
}

} // namespace

Forms commonForms()
{
    Forms forms{
        {"cegvalt", [](Program &program) { cegvalt(program, convertWithChapters); }},
        {"meret", meret},
        {"nevj", nevj},
        {"tkugyf", tkugyf},
        {"fokszkep", fokszkep},
        {"gymfoksz", gymfoksz},
        {"gyfoksz", gyfoksz},
        {"indexel", indexel},
        {"ment A", mentCurrent},
        {"ment T", mentAll},
        {"visszat", visszat},
        {"kilepes", kilepes},
    };
    forms.insert(editorsOf(policyChapters()));
    return forms;
}

QString webServer()
{
    return MERKAVO_WEB_SERVER;
}
