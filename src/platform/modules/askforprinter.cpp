#include "platform/desktop/modulecalls.h"

#include <QApplication>
#include <QPrintDialog>

bool askForPrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // Every page is sent, and the print system picks the chosen ones.
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}
