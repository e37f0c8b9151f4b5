/*
 * Finds where a client's bookkeeping tables are and reads them, with both folder and code page
 * depending on keptInDos().
 */
#include "bookkeeping.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/paths.h"
#include "platform/tables/xbase.h"
#include "program.h"

#include <QFileInfo>

bool keptInDos(const Record &client)
{
    return client.number("ktip") == 1;
}

QString bookkeepingFolder(const Record &client)
{
    if (!keptInDos(client))
        return client.text("utv").trimmed();
    // Anything but "K" in attip, an empty text too, leads to the second folder.
    return client.text("kmeghajt") + (client.text("attip") == "K" ? "\\DELMORA\\" : "\\TORMEZA\\");
}

QString onThisWorkstation(const Program &program, const QString &storedPath)
{
    return resolvePath(storedPath, program.desktop.home(), program.pakonyv.path());
}

std::optional<Table> readBookkeepingTable(const Program &program, const Record &client, const QString &storedPath)
{
    const QString path = onThisWorkstation(program, storedPath);
    // A missing table gives no value, while a damaged one still throws FileError from readTable().
    if (!QFileInfo::exists(path))
        return {};
    // The DOS programs leave their tables unmarked.
    return readTable(path, keptInDos(client) ? std::optional(CodePage::Dos852) : std::nullopt);
}
