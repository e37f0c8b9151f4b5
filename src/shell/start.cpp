#include "start.h"

#include "classes/look.h"
#include "letolt.h"
#include "platform/desktop/desktop.h"
#include "register.h"
#include "release.h"
#include "upgrade.h"
#include "uzen.h"
#include "uzenh.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <thread>

namespace {

/// Upgrades the program folder's tables and gives the settings record. While another workstation holds that, it tells
/// the user and gives a record in which everything reads as empty. Throws FileError.
Record upgradedSettings(Program &program)
{
    std::optional<TableFile> beall;
    try {
        beall.emplace(program.pakonyv, "beall", Access::Exclusive);
    } catch (const FileError &error) {
        if (error.cause() != FileError::InUse)
            throw;
        nyithiba(program, error);
        return {};
    }

    markChangesDue(*beall, program.edition);
    if (beall->table().record().flag("modkell") && uzenh(program))
        beall->change([](Table &settings) { settings.record().set("modkell", false); });
    upgrade(program.pakonyv, *beall, program.edition);
    return beall->table().record();
}

void openClientSelection(Program &program, const QList<Pad> &menu)
{
    // The form takes the lock over, and holds it until a client is entered.
    const MenuLock locked(program.window);
    program.window.menu(menu, program.edition, [&](const QString &form) { return program.forms.contains(form); });
    program.open("cegvalt");
}

} // namespace

int foprog(Program &program, const QList<Pad> &menu, const std::function<void()> &fontsRead)
{
    // The large buffers of a day's work (a sheet, a document, an archive's dictionary) live only while they are
    // written. Left to itself, the allocator raises this bar to the largest buffer freed so far, and the next ones
    // stay in its heap after they are freed, which then holds the peak for the rest of the day.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    if (!program.pmkonyv.exists()) {
        uzen12(program, "Hiányzik a mintaszövegeket tartalmazó mappa:", program.pmkonyv.path() + u'/');
        return EXIT_FAILURE;
    }

    program.window.setWindowTitle("Merkavo szerkesztő program   " + program.edition.pverzio);
    program.window.showMaximized();

    Record settings;
    try {
        createbe(program.pakonyv, program.edition);
        completeCeg(program.pakonyv, program.edition);
        settings = upgradedSettings(program);
    } catch (const FileError &error) {
        uzen12(program, "A program nem tud elindulni.", error.message());
        return EXIT_FAILURE;
    }

    program.nagyitas = storedZoom(settings);
    if (fontsRead) {
        // The maximised window's first paint needs no text and is the largest of the start, since it is the first to
        // touch the whole of its backing store. Done while the font settings are still being read, it keeps the first
        // form from waiting for it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        fontsRead();
    }
    if (settings.flag("figyel")) {
        if (const std::optional<Offer> offer = httpletolt(program.edition))
            letolt(program, *offer);
    }

    openClientSelection(program, menu);
    program.run();
    return EXIT_SUCCESS;
}

int runInCurrentFolder(int argc, char **argv, const Assembly &assembly)
{
    // Reading the desktop's font settings takes a fifth of the start. Qt gets ready and the program folder's tables are
    // read meanwhile, and the menu, the first text, waits for them: had Qt asked as well, they would have been read
    // twice. A message before it reads them again, which costs only time.
    std::jthread fontSettings(FcInit);
    QApplication application(argc, argv);
    useUtf8FileNames();
    QApplication::setQuitOnLastWindowClosed(false);
    const Folder folder(QDir::currentPath());
    applyLook(folder.path());
    // The first picture makes Qt load all its image plug-ins, which the first form need not wait for.
    QTimer::singleShot(std::chrono::milliseconds(100), &application, [&] { applyIcon(folder.path()); });

    Desktop desktop;
    Program program(assembly, folder, desktop);
    return foprog(program, assembly.menu, [&] { fontSettings.join(); });
}
