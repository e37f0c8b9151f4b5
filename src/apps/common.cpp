#include "assembly.h"

#include "clients/tkugyf.h"

Forms commonForms()
{
    return {
        {"tkugyf", tkugyf},
    };
}

QString webServer()
{
    return MERKAVO_WEB_SERVER;
}
