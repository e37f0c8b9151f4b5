/*
 * Makes a document from a template and hands it to the desktop. newDocument() checks that the
 * template exists, picks a free path, writes the content and only then opens the result; a missing
 * template or a FileError shows a message and ends it there. RTF content is passed on as read,
 * while a Word file goes through documentFromTemplate().
 */
#include "newdocument.h"

#include "documentname.h"
#include "platform/archives/zip.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/documents.h"
#include "platform/tables/files.h"
#include "shell/program.h"
#include "shell/uzen.h"

#include <QFileInfo>

namespace {

/// A Word template differs from a document only in the content type of its main part.
QByteArray documentFromTemplate(const QString &path)
{
    QList<ZipEntry> parts = readZip(path);
    for (ZipEntry &part : parts) {
        // Word goes by the content type declared in this part, so a new file name alone would not
        // make a document of it. The other parts are packed again unchanged.
        if (part.name == u"[Content_Types].xml")
            part.content.replace("wordprocessingml.template.main+xml", "wordprocessingml.document.main+xml");
    }
    return zipped(parts);
}

} // namespace

void openDocument(Program &program, const QString &path)
{
    if (!program.desktop.open(QUrl::fromLocalFile(path)))
        uzen12(program, "A dokumentumot nem sikerült megnyitni:", path);
}

void newDocument(Program &program, const QString &templateName)
{
    const QFileInfo source(program.pmkonyv.pathOf(templateName));
    if (!source.exists())
        return uzen1(program, "A megadott fájl nem található!");

    const bool isWord = templateName.endsWith(u".dotx");
    // Only the last suffix is dropped: `level.v2.dotx` becomes `level.v2-1.docx`.
    const QString path = freePath(documentFolder(program), source.completeBaseName(), isWord ? "docx" : "rtf");
    try {
        putDocument(path, isWord ? documentFromTemplate(source.filePath()) : readFile(source.filePath()));
    } catch (const FileError &error) {
        return uzen12(program, "Az új dokumentumot nem sikerült elkészíteni!", error.message());
    }
    openDocument(program, path);
}
