#include "assembly.h"

Forms commonForms()
{
    return {};
}

QString webServer()
{
    return MERKAVO_WEB_SERVER;
}
