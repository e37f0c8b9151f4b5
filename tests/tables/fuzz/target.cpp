#include "target.h"

#include "platform/tables/fileerror.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

void overwrite(const QString &path, const QByteArray &content)
{
    // Emptying a file first would make the file system flush it, which takes longer than all the rest.
    QFile file(path);
    if (!file.open(QFile::ReadWrite) || file.write(content) != content.size() || !file.resize(content.size()))
        qFatal("Cannot write %s", qPrintable(path));
}

} // namespace

std::optional<Table> readImage(const TableImage &image)
{
    static const QTemporaryDir folder;
    overwrite(folder.filePath("minta.dbf"), image.dbf);
    overwrite(folder.filePath(image.dbf.startsWith('\x83') ? "minta.dbt" : "minta.fpt"), image.fpt);
    try {
        return readTable(folder.filePath("minta.dbf"));
    } catch (const FileError &error) {
        if (error.cause() != FileError::Damaged || !error.message().contains(folder.filePath("minta.")))
            throw;
        return {};
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray files = QByteArrayView(data, size).sliced(2).toByteArray();
    const int dbfSize = qFromLittleEndian<quint16>(data);
    const std::optional<Table> table = readImage({files.left(dbfSize), files.mid(dbfSize)});

    // Whatever is accepted may be saved, and must not be lost by that.
    if (table && !table->fields().isEmpty() && readImage(toImage(*table)).value().size() != table->size())
        qFatal("Saving has changed the number of rows");
    return 0;
}

extern "C" const char *__asan_default_options()
{
    return "max_allocation_size_mb=8";
}
