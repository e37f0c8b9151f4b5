/*
 * Points a printer at the system's default one by name; an empty name leaves the printer
 * untouched.
 */
#include "platform/desktop/modulecalls.h"

#include <QPrinter>
#include <QPrinterInfo>

bool findDefaultPrinter(QPrinter &printer)
{
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        return false;
    printer.setPrinterName(name);
    return true;
}
