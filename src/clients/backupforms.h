#pragma once

#include "classes/csop.h"
#include "platform/archives/archiver.h"

#include <memory>

class Desktop;
class Record;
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

/// The digit box `mentpr` with its options; the chosen one is bold and blue.
Csop *archiverOptions(const QList<Csop::Option> &options, int chosen);
/// "Tallóz ..."
QWidget *talloz(std::function<void()> browse);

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

// Each works behind a progress form. When it fails, it says why and gives false. An empty name of a data set stands
// for the whole program folder.
bool writeBackup(Program &program, const QString &dataSet, const ArchiverChoice &archiver, const QString &archive);
bool restoreBackup(Program &program, const QString &dataSet, const ArchiverChoice &archiver, const QString &archive);

/// Shows the text until a key is pressed or the mouse is clicked.
void waitWindow(Program &program, const QString &text);
