/*
 * Builds a zip file in memory: libarchive formats the entries and hands its output to
 * appendBytes(), which adds it to the caller's byte array. For each entry the header, with the
 * size, goes before the data.
 */
#include "platform/archives/modulecalls.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_free)>;
using Header = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

// Returning the full size tells libarchive that everything was taken; a smaller count would make
// it offer the rest again.
la_ssize_t appendBytes(archive *, void *bytes, const void *more, size_t size)
{
    static_cast<QByteArray *>(bytes)->append(static_cast<const char *>(more), qsizetype(size));
    return la_ssize_t(size);
}

} // namespace

void zipFiles(const QList<ZipEntry> &entries, QByteArray &bytes)
{
    const Archive zip(archive_write_new(), archive_free);
    // Warnings are negative too, so they also end the writing with an exception.
    const auto check = [&](la_ssize_t result) {
        if (result < 0)
            throw FileError(FileError::Unwritable, "zip", archive_error_string(zip.get()));
    };

    check(archive_write_set_format_zip(zip.get()));
    // Not filled up to a whole block: word processors look for the directory at the very end.
    check(archive_write_set_bytes_in_last_block(zip.get(), 1));
    // The address of `bytes` comes back as the callback's second argument. Output is appended, so
    // whatever the array already holds stays in front.
    check(archive_write_open(zip.get(), &bytes, nullptr, appendBytes, nullptr));
    for (const auto &[name, content] : entries) {
        const Header header(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(header.get(), name.toUtf8().constData());
        archive_entry_set_mode(header.get(), AE_IFREG | 0644);
        archive_entry_set_size(header.get(), content.size());
        check(archive_write_header(zip.get(), header.get()));
        check(archive_write_data(zip.get(), content.constData(), content.size()));
    }
    // Closing writes the zip directory, so it is checked here; left to the handle's destructor, a
    // failure would go unnoticed.
    check(archive_write_close(zip.get()));
}
