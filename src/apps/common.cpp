#include "assembly.h"

#include "clients/cegvalt.h"
#include "clients/indexel.h"
#include "clients/tkugyf.h"
#include "shell/meret.h"
#include "shell/nevj.h"

Forms commonForms()
{
    return {
        {"cegvalt", [](Program &program) { cegvalt(program); }},
        {"meret", meret},
        {"nevj", nevj},
        {"tkugyf", tkugyf},
        {"indexel", indexel},
        {"kilepes", kilepes},
    };
}

QString webServer()
{
    return MERKAVO_WEB_SERVER;
}
