#include "platform/archives/modulecalls.h"

#include <archive.h>
#include <archive_entry.h>

#include <QFile>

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

void unpackArchive(const QString &path, bool rar, const std::function<void(const ArchiveEntry &)> &check,
                   const FileSink &sink, const Progress &progress)
{
    if (rar)
        Reader(path, {ARCHIVE_FORMAT_RAR, ARCHIVE_FORMAT_RAR_V5}).readAll(check, sink, progress);
    else
        Reader(path, {ARCHIVE_FORMAT_7ZIP}).readAll(check, sink, progress);
}
