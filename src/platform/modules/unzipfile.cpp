/*
 * Loads a whole zip file into memory and appends its regular files to the caller's list, names and
 * contents together.
 */
#include "platform/archives/modulecalls.h"

#include "platform/tables/files.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_free)>;

} // namespace

void unzipFile(const QString &path, QList<ZipEntry> &entries)
{
    const QByteArray bytes = readFile(path);
    const Archive zip(archive_read_new(), archive_free);
    // libarchive's errors and warnings are negative, while ARCHIVE_EOF and byte counts are not, so
    // one test serves calls of both kinds. Even a warning counts as damage.
    const auto checked = [&](la_ssize_t result) {
        if (result < 0)
            throw FileError(FileError::Damaged, path);
        return result;
    };

    checked(archive_read_support_format_zip_seekable(zip.get()));
    checked(archive_read_open_memory(zip.get(), bytes.constData(), bytes.size()));
    for (archive_entry *header; checked(archive_read_next_header(zip.get(), &header)) != ARCHIVE_EOF;) {
        if (archive_entry_filetype(header) != AE_IFREG)
            continue;
        // Added before its content is read: if that fails, the list keeps the entry with what had
        // come so far.
        ZipEntry &entry = entries.emplace_back(ZipEntry{archive_entry_pathname(header)});
        char block[16384];
        // A count of zero ends the entry.
        while (const la_ssize_t size = checked(archive_read_data(zip.get(), block, sizeof block)))
            entry.content.append(block, size);
    }
}
