#include "visszat.h"

#include "backupforms.h"
#include "backupname.h"
#include "classes/buttons.h"
#include "dataset.h"
#include "platform/desktop/desktop.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QFileInfo>

namespace {

/// Shows what the backup is, warns when it is not of this release, and asks whether to go on.
bool versionIsAccepted(Program &program, const BackupName &name)
{
    const QString client = "A visszatöltendő ügyfél: " + name.client() + "  Év: " + name.year();
    const QString time = "Mentés időpontja: " + name.time();
    const QString question = "Visszatöltés indítása?";
    if (!program.edition.namesBackupRelease)
        return uzen23h(program, client, time, question);

    const QString year = name.editionYear();
    if (year.isEmpty()) {
        uzen12(program,
               "A mentés nem a 2024 évi adatállományból készült, a program korábbi verzójában nem volt pénzkezelési "
               "szabályzat.",
               "A mentést a program korábbi verziójába töltse vissza!");
        return false;
    }

    const QString version = "Mentés verziója: " + year + u'.' + name.release();
    const QString ownYear = QString::number(program.edition.year());
    if (year != ownYear) {
        uzen12(program, client, time + "    " + version);
        return uzen23h(program,
                       QString("A mentés a program %1 évi verziójában készült, jelenleg a %2 évi verziót hasznánlja.")
                           .arg(year, ownYear),
                       QString("A mentést a program %1 évi verziójába töltse vissza!").arg(year),
                       "Visszatöltés indítása ebbe a verzióba? (adatvesztéssel járhat)");
    }

    const QString made = time + "      " + version;
    if (name.release() <= releaseOf(program.edition))
        return uzen23h(program, client, made, question);
    uzen12(program, client, made);
    return uzen23h(program, "A visszatöltendő adat verziója frissebb az Ön által használt verziónál!",
                   "Telepítse le a program legfrisebb verzióját",
                   "Visszatöltis ebbe a verzióba a mentést? (adatvesztéssel járhat)");
}

/// Everything may be overwritten on request, but of the client-years only the current one.
bool targetIsAccepted(Program &program, const BackupName &name)
{
    if (name.isWhole()) {
        return uzen23h(program, "",
                       "Biztosan felül akarja írni az összes ügfél összes évi adatait a mentésben található adatokkal?",
                       "");
    }
    if (name.dataSet() == dataSetName(program.pvkod, program.pev))
        return true;
    uzen12(program,
           QString("A mentés nem az aktuális ügyfél adataiból készült. Visszatölteni itt csak a %1 kódú ügyfél %2 évi "
                   "adatait tudja.")
               .arg(program.pvkod)
               .arg(program.pev),
           "Mentett ügyfél: " + name.client() + " mentés éve: " + name.year());
    return false;
}

/// The restore form.
class Visszat : public Sform
{
public:
    Visszat(Program &program, const Record &beall)
        : Sform(program.screen(), "visszat")
        , m_program(program)
        , m_mentm(beall.text("mentm"))
        , m_archivers(archiverOptions({"1.  7-zip", "2.  Winrar", "3. Winrar95"}, storedArchiver(beall)))
    {
        m_file->setText(m_mentm);
        m_file->selectAll();
        setContent(laidOut({
            .title = "Visszatöltés",
            .placeCaption = "Visszatöltendő file:",
            .place = ui::Row{m_file, talloz([this] { browse(); })},
            .archivers = m_archivers,
            .notice = "Csak akkor lehetséges, ha senki más nem használja a programot!",
            .start = ures("vissza", "Visszatöltés", [this] { start(); }),
            .leave = kilep([this] { reject(); }),
        }));
    }

private:
    ArchiverChoice archiver() const { return archiverChoice(m_archivers->value(), m_program.desktop); }

    void browse()
    {
        const QString backups = typedPath(m_program, m_mentm);
        const bool isThere = !m_mentm.isEmpty() && QFileInfo(backups).isDir();
        m_file->setText(m_program.desktop.openFile(
            {"Mentett fájl keresése", isThere ? backups : m_program.pkonyv.path(), archiver().format->extension()}));
    }

    void start()
    {
        const QString typed = m_file->text().trimmed();
        if (typed.isEmpty())
            return refuseBox("Adja meg a visszatöltendő fájlt!");
        if (typed.contains(u' '))
            return refuseBox("A visszatöltendő fájl neve és elérési útja ne tartalmazzon szóközt!");
        const QString archive = typedPath(m_program, typed);
        if (!QFileInfo(archive).isFile())
            return uzen1(m_program, "A megadott fájl nem létezik!");

        const QString fileName = QString(typed).replace(u'\\', u'/').section(u'/', -1);
        const std::optional<BackupName> name = BackupName::ofFile(fileName, m_program.edition);
        if (!name)
            return uzen1(m_program, "A mentés nem ebből a programból készült!");
        if (!versionIsAccepted(m_program, *name) || !targetIsAccepted(m_program, *name)
            || !reachesProgramFolder(m_program))
            return;

        const ArchiverChoice chosen = archiver();
        if (!fileName.endsWith(u'.' + chosen.format->extension(), Qt::CaseInsensitive))
            return uzen1(m_program, "A mentett file nem ezzel a tömörítővel készült!");
        if (!restoreBackup(m_program, name->dataSet(), chosen, archive))
            return;

        waitWindow(m_program,
                   "Adatok visszatöltésének befejezéséhez nyomjon le egy billentyűt, vagy kattintson az egérrel!");
        uzen12(m_program, "Visszatöltés befejeződött.", "Indítsa újra a programot");
        accept();
    }

    void refuseBox(const QString &reason)
    {
        uzen1(m_program, reason);
        m_file->setFocus();
    }

    Program &m_program;
    const QString m_mentm; ///< the backup folder
    Entry *m_file = (new Entry("fajl", 150))->showing(70);
    Csop *m_archivers;
};

} // namespace

void visszat(Program &program)
{
    if (const std::optional<Record> beall = settingsForRestore(program); beall && Visszat(program, *beall).run())
        program.end();
}
