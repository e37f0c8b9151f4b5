#pragma once

#include "classes/csop.h"
#include "platform/archives/archiver.h"
#include "platform/tables/table.h"

#include <memory>
#include <optional>

class Button;
class Desktop;
class TableFile;
struct Program;

// What the backup and restore forms have in common.

/// One of the archivers that the forms offer.
struct ArchiverChoice
{
    std::unique_ptr<const Archiver> format;
    QString program;     ///< its name in the message that it is not found
    QStringList leftOut; ///< of a backup
};

/// By its number in `beall.mentpr`: 1 7-Zip, 2 WinRAR, 3 WinRAR95.
ArchiverChoice archiverChoice(int mentpr, Desktop &desktop);
/// The stored number; one that is none of the three counts as 1.
int storedArchiver(const Record &beall);
/// Keeps a backup form's choices in the settings. They are only the next backup's proposals, so a failure is not told.
void storeChoices(TableFile &beall, const Cells &choices);
/// The settings are not kept open, because a restore of the whole folder replaces them. When they cannot be read,
/// shows the data-in-use message and gives nothing.
std::optional<Record> settingsForRestore(Program &program);

/// The heading of a backup form: of the current client-year, or for an empty name of the whole program folder.
QString backupTitle(const Program &program, const QString &dataSet);

/// The digit box `mentpr` with its options; the chosen one is bold and blue.
Csop *archiverOptions(const QList<Csop::Option> &options, int chosen);
/// "Tallóz ..."
Button *talloz(std::function<void()> browse);
/// Where "Tallóz ..." opens: at the folder typed into the box when it exists, else as near the usual one as exists.
QString browsingStart(const Program &program, const QString &typed, const QString &usual);

/// The parts of a backup or restore form.
struct BackupFormParts
{
    QString title;
    QString placeCaption;
    ui::Item place; ///< the box of the path, with its button
    Csop *archivers;
    QString notice;
    QWidget *start;
    QWidget *leave;
};
ui::Item laidOut(const BackupFormParts &parts);

/// Where a path typed into one of the forms leads.
QString typedPath(const Program &program, const QString &typed);
/// When the program folder has gone, says so and gives false.
bool reachesProgramFolder(Program &program);

/// In what the restores of the two backup schemes differ.
struct RestoreTerms
{
    QString failed = "A visszatöltés nem sikerült!"; ///< the first line of the message
    QString oldestHeader;                            ///< see Backup::restore()
};

// Each works behind a progress form. When it fails, it says why and gives false. An empty name of a data set stands
// for the whole program folder.
bool writeBackup(Program &program, const QString &dataSet, const ArchiverChoice &archiver, const QString &archive);
bool restoreBackup(Program &program, const QString &dataSet, const ArchiverChoice &archiver, const QString &archive,
                   const RestoreTerms &terms = {});

/// Shows the text until a key is pressed or the mouse is clicked.
void waitWindow(Program &program, const QString &text);
