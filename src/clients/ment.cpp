/*
 * Asks for a folder and an archiver, then writes a backup of one data set or, with an empty name,
 * of everything. The form keeps the settings table `beall` open to fill its fields and to store
 * the choices. `start` checks the folder, settles the archive's name, stores the choices, lets go
 * of `beall` and only then writes the backup.
 */
#include "ment.h"

#include "backupforms.h"
#include "backupname.h"
#include "classes/buttons.h"
#include "dataset.h"
#include "platform/desktop/desktop.h"
#include "shell/program.h"
#include "shell/register.h"
#include "shell/uzen.h"

#include <QDir>

namespace {

/// The backup form.
class Ment : public Sform
{
public:
    Ment(Program &program, TableFile beall, const QString &dataSet)
        : Sform(program.screen(), "ment")
        , m_program(program)
        , m_beall(std::move(beall))
        , m_dataSet(dataSet)
    {
        const Record &settings = m_beall->table().record();
        m_folder->setText(settings.text("mentm"));
        m_folder->selectAll();
        m_archivers = archiverOptions({"1. 7-zip", "2.  Winrar", "3. Winrar95"}, storedArchiver(settings));
        m_archivers->refusing(
            [this] { uzen1(m_program, "Adja meg a kiválasztott sor sorszámát! (1-3 számok közül választhat)"); });

        setContent(laidOut({
            .title = backupTitle(program, dataSet),
            .placeCaption = "Mentés helye: (Útvonal)",
            .place = ui::Row{m_folder, talloz([this] { browse(); })},
            .archivers = m_archivers,
            .notice = "Mentés csak akkor lehetséges, ha a mentendő adatokkal senki nem dolgozik!",
            .start = mentes([this] { start(); }),
            .leave = kilep([this] { reject(); }),
        }));
    }

private:
    void browse()
    {
        const QString chosen =
            m_program.desktop.chooseFolder("Mentés helye:", browsingStart(m_program, m_folder->text(), "C:\\MENTQVO"));
        // Leaving the folder dialog without a choice keeps what was typed.
        if (!chosen.isEmpty())
            m_folder->setText(chosen);
    }

    void start()
    {
        // The path as typed is what gets checked for blanks and stored; the resolved one is used
        // on the disk.
        const QString typed = m_folder->text().trimmed();
        const QString folder = typedPath(m_program, typed);
        if (!isUsable(typed, folder))
            return m_folder->setFocus();
        if (!reachesProgramFolder(m_program))
            return;

        const ArchiverChoice archiver = archiverChoice(m_archivers->value(), m_program.desktop);
        const BackupName name(m_dataSet, m_program.desktop.now(), m_program.edition);
        const QString archive = pathInAnyCase(folder, name.text() + u'.' + archiver.format->extension());
        // An existing archive is replaced only with consent. A refusal leaves the form open and
        // the settings as they were.
        if (QFileInfo::exists(archive) && !uzen22(m_program, "Törölhető a korábbi mentés?", archive))
            return;

        storeChoices(*m_beall, {{"mentm", typed}, {"mentpr", m_archivers->value()}});
        // A backup needs data that nobody is working with, and this form's own hold on `beall`
        // would count as use. The choices must be stored before it is given up.
        m_beall.reset();
        if (writeBackup(m_program, m_dataSet, archiver, archive))
            return accept();
        // After a failed backup the table is opened again for another try. If that does not
        // succeed the form closes, because `start` could no longer store the choices.
        m_beall = openBeall(m_program, Access::Shared);
        if (!m_beall)
            reject();
    }

    /// Offers to make a missing folder, and tells what is wrong with one that will not do.
    bool isUsable(const QString &typed, const QString &folder)
    {
        const auto refuse = [this](const QString &reason) {
            uzen1(m_program, reason);
            return false;
        };
        if (typed.isEmpty())
            return refuse("Adja meg a mentés helyét!");
        // The text is already trimmed, so only blanks inside the path are refused, as in `C:\My
        // Backup`.
        if (typed.contains(u' '))
            return refuse("A mentés helye ne tartalmazzon szóközt!");
        if (QFileInfo(folder).isDir())
            return true;
        // Declining gives false without a further message; a folder that cannot be made gives
        // false with one.
        return uzen22(m_program, "A megadott mappa nem létezik!", "Létrehozza azt?")
               && (QDir().mkpath(folder) || refuse("A mappát a program nem tudta létrehozni."));
    }

    Program &m_program;
    // Empty only while a backup is being written, or when reopening has failed and the form is
    // closing.
    std::optional<TableFile> m_beall;
    const QString m_dataSet;
    Entry *m_folder = (new Entry("mentm", 150))->showing(50);
    Csop *m_archivers;
};

void ment(Program &program, const QString &dataSet)
{
    // If `beall` cannot be opened, the error is reported and no form appears.
    nyithiba(program, [&] { Ment(program, {program.pakonyv, "beall", Access::Shared}, dataSet).run(); });
}

} // namespace

void mentCurrent(Program &program)
{
    // `value` throws when code and year make no valid name, so a client-year must have been
    // entered.
    ment(program, dataSetName(program.pvkod, program.pev).value());
}

void mentAll(Program &program)
{
    ment(program, {});
    // The program ends whether the backup was written or the form was left without one.
    program.end();
}
