/*
 * Backs up one client-year or the whole program folder into a folder that the user names, in the
 * older scheme of an archive with a marker beside it. start() checks the folder and looks for a
 * marker that is already there, asking before it goes on. backUp() then packs the data and writes
 * the new marker. The settings table stays open from the opening of the form until just before
 * packing, when the choices are stored in it.
 */
#include "mentr.h"

#include "classes/buttons.h"
#include "clients/dataset.h"
#include "marker.h"
#include "olderforms.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/documents.h"
#include "platform/tables/files.h"
#include "platform/tables/tablefile.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QFileInfo>

namespace {

constexpr int arj = 1;
constexpr int sevenZip = 2;
constexpr int winrar95 = 4;

class Mentr : public Sform
{
public:
    Mentr(Program &program, TableFile beall, const QString &dataSet)
        : Sform(program.screen(), "mentr")
        , m_program(program)
        , m_beall(std::move(beall))
        , m_dataSet(dataSet)
        , m_folder(new FolderBox(program))
    {
        // Only 2 to 4 are taken over from the settings. A stored 1, which is switched off on this
        // form, or a number out of range becomes 2, so the form starts with a choice that can be
        // used.
        const int stored = m_beall->table().record().number("mentpr");
        m_archivers = archiverOptions({"1.  Arj (csak 32 bit)", "2. 7-zip", "3.  Winrar", "4. Winrar95"},
                                      stored > arj && stored <= winrar95 ? stored : sevenZip);
        m_archivers->option(arj)->setEnabled(false);
        m_archivers->refusing(
            [this] { uzen1(m_program, "Adja meg a kiválasztott sor sorszámát! (2-4 számok közül választhat)"); });

        setContent(laidOut({
            .title = backupTitle(program, dataSet),
            .placeCaption = "Mentés helye: (Útvonal)",
            .place = m_folder->withButton([] { return "C:\\MENTQVO"; }),
            .archivers = m_archivers,
            .notice = "Mentés csak akkor lehetséges, ha a mentendő adatokkal senki nem dolgozik!",
            .start = mentes([this] { start(); }),
            .leave = kilep([this] { reject(); }),
        }));
    }

private:
    // Nothing is written before the folder and the marker in it have been checked. Up to that
    // point a refusal leaves the form open for another try.
    void start()
    {
        const std::optional<QString> folder = m_folder->checkedFolder(
            {.empty = "Adja meg a mentés helyét!", .blank = "A mentés helye ne tartalmazzon szóközt!"});
        if (!folder)
            return;

        const Marker marker(m_dataSet, m_program.desktop.now().date());
        // Becomes true only when a marker was read that names the same client and year. Its date
        // and its program do not count.
        bool mayOverwrite = false;
        if (QFileInfo::exists(Marker::pathIn(*folder))) {
            try {
                const Marker found = Marker::readIn(*folder);
                mayOverwrite = found.client() == marker.client() && found.year() == marker.year();
                if (!goesOnDespite(found, mayOverwrite))
                    return;
            } catch (const FileError &) {
                // With an unreadable marker it cannot be told what would be overwritten, so the
                // backup does not start.
                return uzen1(m_program, "Olvasási hiba!");
            }
        }
        backUp(*folder, marker, mayOverwrite);
        accept();
    }

    // Says what the marker found there tells, and asks either about overwriting or about going on
    // beside another backup. A product code that is not known leaves out the program's name but
    // not the date.
    bool goesOnDespite(const Marker &found, bool isSameBackup)
    {
        const QString client =
            found.hasEveryClient() ? " az összes ügyfél " : " a " + found.client() + " sorszámú ügyfél ";
        const QString year = (found.hasEveryYear() ? "összes" : found.year()) + " évi adatainak mentése található.";
        const QString writer = found.programText().isEmpty() ? "" : found.programText() + u' ';
        const QString question = isSameBackup ? "Felülírható a megadott helyen (%1) lévő mentés?"
                                              : "Folytatja az adatok mentését a (%1) mappába?";
        return uzen23h(m_program, "A mentés helyén" + client + year, writer + found.dateText(),
                       question.arg(m_folder->typed()));
    }

    void backUp(const QString &folder, const Marker &marker, bool mayOverwrite)
    {
        if (!reachesProgramFolder(m_program))
            return;
        const ArchiverChoice archiver = olderArchiver(m_archivers->value(), m_program.desktop);
        const QString archive = pathInAnyCase(folder, marker.archiveName() + u'.' + archiver.format->extension());
        // A marker of the same client-year has already led to the question of overwriting, so it
        // is not asked twice. The question comes, for example, when the folder holds an archive of
        // client 001 but its marker tells of client 002.
        if (QFileInfo::exists(archive) && !mayOverwrite && !uzen22(m_program, "Törölhető a korábbi mentés?", archive))
            return;
        // The marker is written last, so that it never tells of an archive that is not there.
        if (!canPutDocument(Marker::pathIn(folder)))
            return tellMarkerFailed();

        storeChoices(*m_beall, {{"meghajt", "A"}, {"mentm", m_folder->text()}, {"mentpr", m_archivers->value()}});
        // Lets go of the settings table before the packing, so that the form itself does not hold
        // open a table of the program folder. From here on m_beall is empty; start() closes the
        // form after this call, so nothing uses it again.
        m_beall.reset();
        if (!writeBackup(m_program, m_dataSet, archiver, archive))
            return;
        try {
            // When this fails the archive is already complete and stays where it is; only the
            // marker is missing or old.
            marker.writeIn(folder);
        } catch (const FileError &) {
            tellMarkerFailed();
        }
    }

    void tellMarkerFailed()
    {
        uzen12(m_program, "A mentett fájl létrehozása nem sikerült.",
               "A fájl használatban van, vagy más hiba miatt nem lehet létrehozni azt.");
    }

    Program &m_program;
    std::optional<TableFile> m_beall;
    const QString m_dataSet;
    FolderBox *m_folder;
    Csop *m_archivers;
};

} // namespace

void mentr(Program &program, const QString &scope)
{
    // An empty name stands for the whole program folder, in the marker as well as in the packing.
    // With scope "A" the name is taken without a check, so a client-year must be entered by then.
    const QString dataSet = scope == u"A" ? dataSetName(program.pvkod, program.pev).value() : QString();
    // Opening the table and running the form are both inside nyithiba, so the form appears only if
    // the table could be opened.
    nyithiba(program, [&] { Mentr(program, {program.pakonyv, "beall", Access::Shared}, dataSet).run(); });
}
