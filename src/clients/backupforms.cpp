/*
 * Joins the backup and restore forms to Backup: it builds their shared controls, turns typed paths
 * and stored archiver numbers into usable values, and runs the work behind a progress form.
 * writeBackup() and restoreBackup() both go through succeeds(), which turns the archive and file
 * errors into messages and a false result. The data set to spare from locking is read from the
 * Program, so these functions depend on what entry has left in lodmira, pvkod and pev.
 */
#include "backupforms.h"

#include "backup.h"
#include "classes/buttons.h"
#include "classes/look.h"
#include "dataset.h"
#include "platform/archives/formats.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"
#include "platform/tables/tablefile.h"
#include "progress.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QEvent>
#include <QFileInfo>

using namespace ui;

namespace {

// A borderless form that any key or mouse button closes. It holds the mouse while it is active, so
// a click outside its frame closes it too.
class WaitWindow : public Sform
{
public:
    WaitWindow(const Screen &screen, const QString &text)
        : Sform(screen, "wait")
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        QLabel *line = szov(text);
        line->setObjectName("line");
        auto *frame = new QFrame;
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        fill(frame, line, 24);
        setContent(frame);
        // Without margins the drawn frame lies on the window's own edge and stands in for the
        // missing title bar and border.
        layout()->setContentsMargins({});
    }

private:
    // A closing key or click is reported as handled and goes no further. The mouse is given up on
    // deactivation as well as on hiding, since a grab that outlived the window would keep clicks
    // from the rest of the program.
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            accept();
            return true;
        case QEvent::WindowActivate: // a click beside a modal form would reach nobody
            grabMouse();
            break;
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            releaseMouse();
            break;
        default:
            break;
        }
        return Sform::event(event);
    }
};

// The entered set is named only while lodmira holds its lock; otherwise the name stays empty, even
// if pvkod and pev are still filled. Taking value() unchecked relies on entry, which sets lodmira
// only after dataSetName() has given a name for the same code and year.
Backup backupOf(const Program &program, const QString &dataSet)
{
    return {program.pakonyv, dataSet, program.lodmira ? dataSetName(program.pvkod, program.pev).value() : QString()};
}

// Runs the work and gives true only when it ends without an exception. Exceptions of other types
// than the three caught here pass on to the caller.
bool succeeds(Program &program, const ArchiverChoice &archiver, const QString &title, const QString &failed,
              const std::function<void(const Progress &)> &work)
{
    try {
        withProgress(program.screen(), title, work);
        return true;
    } catch (const MissingArchiver &) {
        uzen1(program, QString(R"(A "%1" program nem található!)").arg(archiver.program));
    } catch (const ForeignArchive &) {
        uzen1(program, "A mentés nem ebből a programból készült!");
    } catch (const FileError &error) {
        // A file in use gets the common data-in-use message; for other causes the caller's own
        // first line is shown with the error's text below it.
        if (error.cause() == FileError::InUse)
            nyithiba(program, error);
        else
            uzen12(program, failed, error.message());
    }
    return false;
}

} // namespace

ArchiverChoice archiverChoice(int mentpr, Desktop &desktop)
{
    // A mask has to match the whole name, so "minta" does not cover "minta15" and both are listed.
    const QStringList olderTemplates{"minta", "minta15"};
    if (mentpr == 1)
        return {std::make_unique<SevenZip>(), "7za.exe", olderTemplates};
    // Every number other than 1 and 2 ends up as WinRar95 here, so a number from the settings
    // should come through storedArchiver() first.
    return {std::make_unique<Rar>(desktop), mentpr == 2 ? "WinRar.exe" : "WinRar95.exe",
            olderTemplates + QStringList("foxuser.*")};
}

int storedArchiver(const Record &beall)
{
    const int mentpr = beall.number("mentpr");
    // A stored 0 or 4 gives 1, while 2 stays 2.
    return mentpr >= 1 && mentpr <= 3 ? mentpr : 1;
}

void storeChoices(TableFile &beall, const Cells &choices)
{
    try {
        beall.change([&](Table &settings) { settings.record().set(choices); });
    } catch (const FileError &) {
        // The backup matters more.
    }
}

std::optional<Record> settingsForRestore(Program &program)
{
    std::optional<Record> beall;
    // The TableFile is a temporary that closes at the end of this statement; only the record
    // outlives it. If opening throws, the assignment is not reached and the result stays empty.
    nyithiba(program, [&] { beall = TableFile(program.pakonyv, "beall", Access::Shared).table().record(); });
    return beall;
}

QString backupTitle(const Program &program, const QString &dataSet)
{
    // The name only chooses between the two headings. Code and year come from the Program, so a
    // name that is not empty has to be that of the current client-year.
    return dataSet.isEmpty() ? "Teljes állomány mentése"
                             : QString("%1 ügyfél %2 évi adatainak mentése!").arg(program.pvkod).arg(program.pev);
}

Csop *archiverOptions(const QList<Csop::Option> &options, int chosen)
{
    auto *group = new Csop("mentpr", options);
    group->setValue(chosen);
    return group->highlighting([](QRadioButton *option, bool isChosen) {
        setBold(option, isChosen);
        setTextColour(option, isChosen ? QColor(Qt::blue) : colours::black);
    });
}

Button *talloz(std::function<void()> browse)
{
    return ures("talloz", "Tallóz ...", std::move(browse))->withTooltip("Mentés helyének megadása");
}

QString browsingStart(const Program &program, const QString &typed, const QString &usual)
{
    // A blank box is ruled out separately, so that it falls through to the usual place whatever
    // folder typedPath() makes of an empty text.
    if (const QString folder = typedPath(program, typed); !typed.trimmed().isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return nearestFolder(typedPath(program, usual));
}

Item laidOut(const BackupFormParts &parts)
{
    return Column({centred(cim(parts.title)), Column({parts.placeCaption, parts.place}, 4),
                   Group("Tömörítő program", parts.archivers), centred(sszov(parts.notice)),
                   centred(Row{parts.start, parts.leave})},
                  14);
}

QString typedPath(const Program &program, const QString &typed)
{
    return resolvePath(typed, program.desktop.home(), program.pakonyv.path());
}

bool reachesProgramFolder(Program &program)
{
    if (program.pakonyv.exists())
        return true;
    uzen1(program, "A könyvtár nem létezik: " + program.pakonyv.path() + u'/');
    return false;
}

bool writeBackup(Program &program, const QString &dataSet, const ArchiverChoice &archiver, const QString &archive)
{
    return succeeds(program, archiver, "Adatok mentése", "A mentés nem sikerült!", [&](const Progress &progress) {
        // The Backup is put together only when the work runs, so it reflects the lock held at that
        // moment.
        backupOf(program, dataSet).write(*archiver.format, archive, archiver.leftOut, progress);
    });
}

bool restoreBackup(Program &program, const QString &dataSet, const ArchiverChoice &archiver, const QString &archive,
                   const RestoreTerms &terms)
{
    return succeeds(program, archiver, "Adatok visszatöltése", terms.failed, [&](const Progress &progress) {
        backupOf(program, dataSet).restore(*archiver.format, archive, program.edition, progress, terms.oldestHeader);
    });
}

void waitWindow(Program &program, const QString &text)
{
    WaitWindow(program.screen(), text).run();
}
