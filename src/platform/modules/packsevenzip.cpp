#include "platform/archives/modulecalls.h"

#include <archive.h>
#include <archive_entry.h>

#include <QFile>

#include <cerrno>
#include <ctime>
#include <memory>

namespace {

using Handle = std::unique_ptr<archive, int (*)(archive *)>;

} // namespace

void packSevenZip(const QString &path, const FileSource &files)
{
    const Handle writer(archive_write_new(), archive_write_free);
    const auto require = [&](bool succeeded) {
        if (succeeded)
            return;
        errno = archive_errno(writer.get());
        throw FileError::fromErrno(FileError::Unwritable, path);
    };

    require(archive_write_set_format_7zip(writer.get()) == ARCHIVE_OK);
    // Tables are mostly blanks: the higher levels take many times the time and the memory, and gain little. Level 1
    // keeps a dictionary of 1 MiB, more than a client-year's tables repeat over, and its encoder needs 9 MiB, not 17.
    require(archive_write_set_options(writer.get(), "compression=lzma2,compression-level=1") == ARCHIVE_OK);
    require(archive_write_open_filename(writer.get(), QFile::encodeName(path).constData()) == ARCHIVE_OK);

    const std::time_t now = std::time(nullptr);
    files([&](const QString &name, const QByteArray &content) {
        const std::unique_ptr<archive_entry, void (*)(archive_entry *)> header(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(header.get(), name.toUtf8().constData());
        archive_entry_set_mode(header.get(), AE_IFREG | 0644);
        archive_entry_set_size(header.get(), content.size());
        archive_entry_set_mtime(header.get(), now, 0);
        require(archive_write_header(writer.get(), header.get()) == ARCHIVE_OK);
        require(archive_write_data(writer.get(), content.constData(), content.size()) == content.size());
    });
    require(archive_write_close(writer.get()) == ARCHIVE_OK);
}
