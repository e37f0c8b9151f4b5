#include "formats.h"

#include "platform/desktop/desktop.h"
#include "staging.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <ctime>
#include <memory>

namespace {

using Handle = std::unique_ptr<archive, int (*)(archive *)>;

ArchiveEntry described(archive_entry *header)
{
    QString name = QString::fromUtf8(archive_entry_pathname_utf8(header)).replace(u'\\', u'/');
    if (archive_entry_symlink(header) || archive_entry_hardlink(header))
        return {name, ArchiveEntry::Other};

    switch (archive_entry_filetype(header)) {
    case AE_IFREG:
        return {name, ArchiveEntry::File};
    case AE_IFDIR:
        return {name.endsWith(u'/') ? name.chopped(1) : name, ArchiveEntry::Directory};
    default:
        return {name, ArchiveEntry::Other};
    }
}

/// Whatever libarchive has to say, be it only a warning, is damage: that is how it tells of a wrong checksum.
class Reader
{
public:
    Reader(const QString &path, std::initializer_list<int> formats)
        : m_path(path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw FileError::fromErrno(FileError::Unreadable, path);
        m_size = file.size();
        file.seek(std::max<qint64>(m_size - tailSize, 0));
        m_tail = file.read(tailSize);

        for (const int format : formats)
            archive_read_support_format_by_code(m_archive.get(), format);
        require(archive_read_open_filename(m_archive.get(), QFile::encodeName(path).constData(), blockSize)
                == ARCHIVE_OK);
    }

    void readAll(const std::function<void(const ArchiveEntry &)> &check, const FileSink &sink, const Progress &progress)
    {
        archive_entry *header = nullptr;
        for (int status; (status = archive_read_next_header(m_archive.get(), &header)) != ARCHIVE_EOF;) {
            require(status == ARCHIVE_OK);
            const ArchiveEntry entry = described(header);
            check(entry);
            if (entry.kind == ArchiveEntry::File)
                sink(entry.name, content(archive_entry_size(header)));
            progress(double(position()) / double(m_size));
        }
        require(endsProperly());
    }

private:
    static constexpr qsizetype blockSize = 1 << 16;
    static constexpr qint64 largestFile = qint64(1) << 31;
    static constexpr qint64 tailSize = 5;

    qint64 position() const { return archive_filter_bytes(m_archive.get(), -1); }

    /// libarchive takes a RAR archive that is cut off within a header for one that ends there.
    bool endsProperly() const
    {
        switch (archive_format(m_archive.get())) {
        case ARCHIVE_FORMAT_RAR_V5: // the end block: three bytes long, of type 5
            return m_tail.mid(1, 2) == "\x03\x05";
        case ARCHIVE_FORMAT_RAR: // the end block: of type 0x7B, seven bytes long; the oldest archivers wrote none
            return (m_tail.startsWith('\x7B') && m_tail.at(3) == 7) || position() == m_size;
        default:
            return true;
        }
    }

    /// Grows as the data comes: the size is only what the archive claims.
    QByteArray content(qint64 size)
    {
        require(size <= largestFile);
        QByteArray bytes;
        char block[blockSize];
        for (la_ssize_t count; (count = archive_read_data(m_archive.get(), block, blockSize)) != 0;) {
            require(count > 0 && bytes.size() + count <= size);
            bytes.append(block, count);
        }
        require(bytes.size() == size);
        return bytes;
    }

    void require(bool isSound) const
    {
        if (!isSound)
            throw FileError(FileError::Damaged, m_path);
    }

    Handle m_archive{archive_read_new(), archive_read_free};
    QString m_path;
    qint64 m_size = 0;
    QByteArray m_tail;
};

} // namespace

void SevenZip::write(const QString &path, const FileSource &files) const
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

void SevenZip::read(const QString &path, const Check &check, const FileSink &sink, const Progress &progress) const
{
    Reader(path, {ARCHIVE_FORMAT_7ZIP}).readAll(check, sink, progress);
}

void Rar::write(const QString &path, const FileSource &files) const
{
    const Staging staging;
    files([&](const QString &name, const QByteArray &content) { staging.put(name, content); });

    // No switches from the user's settings; not solid, which libarchive cannot always read; names without the folder.
    const Command command{
        "rar", {"a", "-cfg-", "-s-", "-ep1", "-r", "-y", path, staging.path() + "/*"}, staging.path()};
    const std::optional<Outcome> outcome = m_desktop.run(command);
    if (!outcome)
        throw MissingArchiver(command.program);
    if (outcome->status != 0)
        throw FileError(FileError::Unwritable, path, QString("a tömörítő hibakódja: %1").arg(outcome->status));
}

void Rar::read(const QString &path, const Check &check, const FileSink &sink, const Progress &progress) const
{
    Reader(path, {ARCHIVE_FORMAT_RAR, ARCHIVE_FORMAT_RAR_V5}).readAll(check, sink, progress);
}
