#include "start.h"

#include "classes/look.h"
#include "platform/desktop/desktop.h"
#include "register.h"
#include "uzen.h"

#include <QApplication>
#include <QDir>

int foprog(Program &program, const QList<Pad> &menu)
{
    if (!program.pmkonyv.exists()) {
        uzen12(program, "Hiányzik a mintaszövegeket tartalmazó mappa:", program.pmkonyv.path() + u'/');
        return EXIT_FAILURE;
    }

    program.window.setWindowTitle("Merkavo szerkesztő program   " + program.edition.pverzio);
    program.window.showMaximized();
    try {
        createbe(program.pakonyv, program.edition);
    } catch (const FileError &error) {
        uzen12(program, "A program nem tud elindulni.", error.message());
        return EXIT_FAILURE;
    }

    program.window.menu(menu, program.edition, [&](const QString &form) { return program.forms.contains(form); });
    // The selection form holds the menu locked until a client is entered.
    program.open("cegvalt");
    program.run();
    return EXIT_SUCCESS;
}

int runInCurrentFolder(int argc, char **argv, const Assembly &assembly)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Folder folder(QDir::currentPath());
    applyLook(folder.path());

    Desktop desktop;
    Program program(assembly, folder, desktop);
    return foprog(program, assembly.menu);
}
