#include "assembly.h"

#include "chapters.h"
#include "clients/cegvalt.h"
#include "clients/indexel.h"
#include "clients/tkugyf.h"
#include "shell/meret.h"
#include "shell/nevj.h"

Forms commonForms()
{
    Forms forms{
        {"cegvalt", [](Program &program) { cegvalt(program); }},
        {"meret", meret},
        {"nevj", nevj},
        {"tkugyf", tkugyf},
        {"indexel", indexel},
        {"kilepes", kilepes},
    };
    forms.insert(editorsOf(policyChapters()));
    return forms;
}

QString webServer()
{
    return MERKAVO_WEB_SERVER;
}
