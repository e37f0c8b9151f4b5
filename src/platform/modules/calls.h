#pragma once

#include "platform/archives/archiver.h"
#include "platform/archives/zip.h"

#include <QByteArray>
#include <QUrl>

#include <chrono>

class Desktop;
class QPagedPaintDevice;
class QPrinter;
namespace reports {
struct Page;
using Pages = QList<Page>;
} // namespace reports

// Loading the libraries behind these calls would take a fifth of every start, and most runs need none of them. So each
// is a module: a shared library named after its one call, which IN_MODULE loads at the first use.

extern "C" {

/// Gets the body of a short document on the web; it is left as it is when that cannot be had in time, or is not short.
void httpGet(const QUrl &address, std::chrono::milliseconds patience, QByteArray &body);

/// Names the author of a PDF, which QPdfWriter cannot. Throws std::runtime_error.
void setPdfAuthor(QByteArray &pdf, const QString &author);

/// Lets the user set the printer up in the printer dialog. False when it is cancelled.
bool askForPrinter(QPrinter &printer);
/// Directs the printer to the system's default one. False when there is none.
bool findDefaultPrinter(QPrinter &printer);

/// Prints the documents as reports::print() tells, or with `each` as reports::printEach() does, asking the desktop for
/// the printer, and painting through `paint`. False when the printer fails.
bool printJobs(const QList<reports::Pages> &documents, bool each, bool onDefault, Desktop &desktop,
               const std::function<bool(const reports::Pages &, QPagedPaintDevice &)> &paint);

/// Writes a new `.7z` archive of the files. Throws FileError.
void packSevenZip(const QString &archive, const FileSource &files);

/// Hands each entry of a `.7z` archive, or with `rar` set of a `.rar` one, to the check and each file to the sink.
/// Throws FileError, Damaged at whatever libarchive finds wrong.
void unpackArchive(const QString &archive, bool rar, const std::function<void(const ArchiveEntry &)> &check,
                   const FileSink &sink, const Progress &progress);

/// The files of a small zip file, in memory. Throws FileError.
void unzipFile(const QString &path, QList<ZipEntry> &entries);
/// The bytes of a zip file with these entries. Throws FileError.
void zipFiles(const QList<ZipEntry> &entries, QByteArray &zip);

/// Reads the first worksheet of an `.xls` file, as readSheet() tells, into these rows. Throws FileError.
void readWorkbook(const QString &path, QList<QStringList> &rows);
}
