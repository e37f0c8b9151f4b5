/*
 * Restores a backup of the older scheme from a folder that the user names. start() checks the
 * folder and the archiver, reads the marker, has isAccepted() show it and ask, and only then calls
 * vissza(), which finds the archive by the marker's client and year. After a completed restore the
 * form closes with success and the program ends, since the user is told to start it again.
 */
#include "visszatr.h"

#include "classes/buttons.h"
#include "marker.h"
#include "olderforms.h"
#include "platform/tables/files.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QFileInfo>

namespace {

const QString readError = "Olvasási hiba!";

/// Shows what the backup is, and asks whether to go on when it is this program's.
bool isAccepted(Program &program, const Marker &marker)
{
    // Must come before anything is built from the marker, because its client and year later name
    // the archive and the folder. A product code that is not known is refused here as well.
    if (!marker.isWellFormed() || marker.programText().isEmpty()) {
        uzen1(program, "A mentés nem ebből a programból készült!");
        return false;
    }

    const QString every = "összes";
    const QString content = "A visszatöltendő ügyfél: " + (marker.hasEveryClient() ? every : marker.client())
                            + " Év: " + (marker.hasEveryYear() ? every : marker.year());
    const QString origin = marker.programText() + "  " + marker.dateText();
    // A marker of another known program gets this far so that the user can see what the backup is,
    // but it cannot be restored.
    if (marker.isOurs())
        return uzen23h(program, content, origin, "Visszatöltés indítása?");
    uzen12(program, content + "  " + origin, "A mentés nem ebből a programból készült, nem lehet visszatölteni!");
    return false;
}

class Visszatr : public Sform
{
public:
    Visszatr(Program &program, const Record &beall)
        : Sform(program.screen(), "visszatr")
        , m_program(program)
        , m_folder(new FolderBox(program))
        , m_archivers(archiverOptions({"1.  Arj (csak 32 bit)", "2.  7-zip", "3.  Winrar", "4. Winrar95"},
                                      beall.number("mentpr")))
    {
        // showPath rather than setText, as a stored path may be longer than the typing limit.
        m_folder->showPath(beall.text("mentm"));
        m_archivers->refusing([this] { askForArchiver(); });
        setContent(laidOut({
            .title = "Visszatöltés korábbi verziójú programból készült mentésből",
            .placeCaption = "Visszatöltendő adatok (mentes.par; pl. 00115.arj) mappája:",
            .place = m_folder->withButton([this] { return m_folder->text(); }),
            .archivers = m_archivers,
            .notice = "Csak akkor lehetséges, ha senki más nem használja a programot!",
            .start = ures("vissza", "Visszatöltés", [this] { start(); })->withPicture("import.bmp"),
            .leave = kilep([this] { reject(); }),
        }));
    }

private:
    // Used for a wrong entry in the box as well as for a wrong number from the settings, and puts
    // the focus where it can be corrected.
    void askForArchiver()
    {
        uzen1(m_program, "Válasszon a felsoroltak közül (1-4)");
        m_archivers->tx()->setFocus();
    }

    void start()
    {
        const std::optional<QString> folder =
            m_folder->checkedFolder({.empty = "Adja meg a visszatöltendő mentés helyét!",
                                     .blank = "A visszatöltendő adatok helye ne tartalmazzon szóközt!"});
        if (!folder)
            return;
        // The settings may hold any number.
        if (m_archivers->value() < 1 || m_archivers->value() > 4)
            return askForArchiver();
        if (!QFileInfo::exists(Marker::pathIn(*folder)))
            return uzen1(m_program, "A megadott helyen nincs mentett adat!");

        // Optional because a Marker cannot be made empty, and it is needed after the try block.
        std::optional<Marker> marker;
        try {
            marker = Marker::readIn(*folder);
        } catch (const FileError &) {
            return uzen1(m_program, readError);
        }
        // The order matters: vissza() relies on a marker that isAccepted() has found well formed.
        // Both tell the user why they stop, so nothing more is said here.
        if (!isAccepted(m_program, *marker) || !vissza(*folder, *marker))
            return;

        // Only a backup of a single client-year has a data set name. One with every client or
        // every year goes straight to the closing message.
        if (!marker->dataSet().isEmpty()) {
            waitWindow(m_program, "    Adatok visszatöltésének befejezéséhez nyomjon le egy billentyűt, vagy "
                                  "kattintson az egérrel!     ");
        }
        uzen12(m_program, "Visszatöltés befejeződött.", "Indítsa újra a programot");
        accept();
    }

    /// Takes the archive over. When it cannot, says why and gives false.
    bool vissza(const QString &folder, const Marker &marker)
    {
        if (!reachesProgramFolder(m_program))
            return false;
        const ArchiverChoice archiver = olderArchiver(m_archivers->value(), m_program.desktop);
        const QString archive = pathInAnyCase(folder, marker.archiveName() + u'.' + archiver.format->extension());
        // The extension comes from the chosen archiver, so a wrong choice also ends here: with
        // 7-zip chosen, a folder that holds only "00115.arj" has no match.
        if (!QFileInfo(archive).isFile()) {
            uzen1(m_program, "Nincs mentett file, vagy nem ezzel a tömörítővel lett a file mentve!");
            return false;
        }
        // An empty data set name stands for a backup that is not of one client-year.
        return restoreBackup(m_program, marker.dataSet(), archiver, archive,
                             {.failed = readError, .oldestHeader = "410"});
    }

    Program &m_program;
    FolderBox *m_folder;
    Csop *m_archivers;
};

} // namespace

void visszatr(Program &program)
{
    // The settings are read before the form opens, and without them there is no form. run() gives
    // true only after accept(), so leaving the form or a failed restore keeps the program running.
    if (const std::optional<Record> beall = settingsForRestore(program); beall && Visszatr(program, *beall).run())
        program.end();
}
