#include "assembly.h"

#include "clients/cegvalt.h"
#include "clients/indexel.h"
#include "clients/tkugyf.h"

Forms commonForms()
{
    return {
        {"cegvalt", [](Program &program) { cegvalt(program); }},
        {"tkugyf", tkugyf},
        {"indexel", indexel},
        {"kilepes", kilepes},
    };
}

QString webServer()
{
    return MERKAVO_WEB_SERVER;
}
