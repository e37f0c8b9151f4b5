#include "arj.h"

#include "platform/archives/staging.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/files.h"

#include <QtEndian>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 sum = ~0u;
    for (const char byte : bytes) {
        sum ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum >> 1) ^ (sum & 1 ? 0xEDB88320 : 0);
    }
    return ~sum;
}

/// Walks an archive's headers. The program passes over a bad one and searches on for the next, also within the data,
/// where it could find entries that were not checked. So each must be sound, and stand right behind the one before.
class Headers
{
public:
    Headers(QByteArray content, QString path)
        : m_content(std::move(content))
        , m_path(std::move(path))
    {}

    QList<ArchiveEntry> entries()
    {
        require(!nextHeader().isEmpty()); // the archive's own

        QList<ArchiveEntry> found;
        for (QByteArray header; !(header = nextHeader()).isEmpty();) {
            const qsizetype nameAt = quint8(header.front());
            const qsizetype nameEnd = header.indexOf('\0', nameAt);
            require(nameAt >= fixedFields && nameEnd >= nameAt);
            const QString name = QString::fromUtf8(header.sliced(nameAt, nameEnd - nameAt)).replace(u'\\', u'/');
            found.append({name, kindOf(header.at(typeAt))});
            skip(qFromLittleEndian<quint32>(header.constData() + packedSizeAt));
        }
        return found;
    }

private:
    static constexpr quint16 headerMark = 0xEA60;
    static constexpr qsizetype largestHeader = 2600;
    static constexpr qsizetype typeAt = 6;
    static constexpr qsizetype packedSizeAt = 12;
    static constexpr qsizetype fixedFields = 30;

    static ArchiveEntry::Kind kindOf(char type)
    {
        enum { Binary = 0, Text = 1, Directory = 3 };
        if (type == Binary || type == Text)
            return ArchiveEntry::File;
        return type == Directory ? ArchiveEntry::Directory : ArchiveEntry::Other;
    }

    /// Empty at the end of the archive.
    QByteArray nextHeader()
    {
        require(number<quint16>() == headerMark);
        const QByteArray header = nextBlock();
        require(header.size() <= largestHeader);
        for (bool extended = !header.isEmpty(); extended;)
            extended = !nextBlock().isEmpty();
        return header;
    }

    /// Its length comes before it and, unless it is empty, its checksum behind it.
    QByteArray nextBlock()
    {
        const quint16 size = number<quint16>();
        const QByteArray block(skip(size), size);
        require(block.isEmpty() || number<quint32>() == crc32(block));
        return block;
    }

    template <typename Number>
    Number number()
    {
        return qFromLittleEndian<Number>(skip(sizeof(Number)));
    }

    /// Gives the bytes that it has passed.
    const char *skip(qsizetype count)
    {
        require(count <= m_content.size() - m_position);
        return m_content.constData() + std::exchange(m_position, m_position + count);
    }

    void require(bool isSound) const
    {
        if (!isSound)
            throw FileError(FileError::Damaged, m_path);
    }

    const QByteArray m_content;
    const QString m_path;
    qsizetype m_position = 0;
};

} // namespace

void Arj::write(const QString &archive, const FileSource &files) const
{
    const Staging staging;
    files([&](const QString &name, const QByteArray &content) { staging.put(name, content); });
    if (!run("a", archive, staging.path()))
        throw FileError(FileError::Unwritable, archive);
}

void Arj::read(const QString &archive, const Check &check, const FileSink &sink, const Progress &progress) const
{
    const QByteArray content = readFile(archive);
    const QList<ArchiveEntry> entries = Headers(content, archive).entries();
    std::ranges::for_each(entries, check);

    // The program gets a copy of the very bytes that were checked, and unpacks it aside.
    const Staging copy;
    const Staging unpacked;
    if (!run("x", copy.put("checked.arj", content), unpacked.path()))
        throw FileError(FileError::Damaged, archive);

    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The names of an archive made under DOS come out in lower case.
        if (const auto &[name, kind] = entries[i]; kind == ArchiveEntry::File)
            sink(name, readFile(pathInAnyCase(unpacked.path(), name)));
        progress(double(i + 1) / double(entries.size()));
    }
}

bool Arj::run(const QString &command, const QString &archive, const QString &folder) const
{
    // No switches from the user's settings; with the subfolders; no progress shown and no question asked.
    const Command arj{"arj", {command, "-+", "-r", "-i", "-y", archive}, folder};
    const std::optional<Outcome> outcome = m_desktop.run(arj);
    if (!outcome)
        throw MissingArchiver(arj.program);
    return outcome->status == 0;
}
