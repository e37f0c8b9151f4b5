/*
 * Finds a function in the library of the same name, in the modules folder beside the program.
 */
#include "module.h"

#include "platform/tables/fileerror.h"

#include <QCoreApplication>
#include <QLibrary>

QFunctionPointer moduleCall(const char *name)
{
    QLibrary module(QCoreApplication::applicationDirPath() + "/modules/" + name + ".so"); // it stays loaded
    // resolve() loads the library first, so a missing file and a missing function both end in the
    // error below.
    const QFunctionPointer call = module.resolve(name);
    if (!call)
        throw FileError(FileError::Unreadable, module.fileName(), module.errorString());
    return call;
}
