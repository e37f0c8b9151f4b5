/*
 * Translates between tables in memory and the bytes of .dbf files with their memo files. For
 * reading, the constructor of TableReader checks the header, the columns and the total size and
 * opens the memo file if a column needs it, after which read() can cut rows and cells at known
 * positions. For writing, toImage() lays out the whole .dbf filled with blanks and puts the cells
 * in place, while a MemoWriter gathers the long texts and returns the block numbers that the cells
 * store. Numbers in the .dbf are little-endian, those in an .fpt big-endian.
 */
#include "xbase.h"

#include "fileerror.h"
#include "files.h"

#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

enum Version : uchar { Plain = 0x03, WithDbt = 0x83, WithFpt = 0xF5, Visual = 0x30, VisualLast = 0x32 };

// Offsets in the file header and in a column descriptor.
enum Header { UpdatedAt = 1, RowCountAt = 4, HeaderSizeAt = 8, RowSizeAt = 10, FlagsAt = 28, CodePageAt = 29 };
enum ColumnEntry { TypeAt = 11, OffsetAt = 12, WidthAt = 16, DecimalsAt = 17 };

constexpr int entrySize = 32; // of the file header and of each column descriptor
// The type stands at byte 11 of a descriptor, which leaves ten bytes for the name and one for a
// closing zero.
constexpr int nameSize = 10;
// Zero bytes behind the end of the columns, counted into the header size.
constexpr int backlinkSize = 263;
constexpr char endOfColumns = 0x0D;
constexpr char endOfFile = 0x1A;
constexpr char hasMemosFlag = 0x02;
constexpr uchar mark1250 = 0xC8;
constexpr uchar marks852[] = {0x64, 0x1F, 0x22, 0x23, 0x40, 0x87};

constexpr int memoHeaderSize = 512;
constexpr int memoBlockSizeAt = 6;
constexpr int memoPrefixSize = 8; // type and length
constexpr int fptBlockSize = 64;
constexpr int dbtBlockSize = 512;

// Builds an .fpt file in which each text starts on a block boundary. The header of 512 bytes fills
// blocks 0 to 7, so the first text gets block 8 and 0 is free to mean no text.
class MemoWriter
{
public:
    quint32 add(const QString &text)
    {
        if (text.isEmpty())
            return 0;
        const quint32 block = nextBlock();
        char prefix[memoPrefixSize];
        qToBigEndian<quint32>(1, prefix);
        qToBigEndian<quint32>(text.size(), prefix + 4);
        m_bytes.append(prefix, memoPrefixSize).append(encode(text));
        // Fills the last block: a prefix of 8 bytes and a text of 100 take 20 zeros to reach 128.
        // The outer remainder adds nothing when the text ends on a boundary.
        m_bytes.append((fptBlockSize - m_bytes.size() % fptBlockSize) % fptBlockSize, '\0');
        return block;
    }

    QByteArray finish()
    {
        // The next free block is known only after the last add(), so the header is completed here.
        qToBigEndian<quint32>(nextBlock(), m_bytes.data());
        qToBigEndian<quint16>(fptBlockSize, m_bytes.data() + memoBlockSizeAt);
        return m_bytes;
    }

private:
    quint32 nextBlock() const { return m_bytes.size() / fptBlockSize; }

    QByteArray m_bytes{memoHeaderSize, '\0'};
};

/// A column that its descriptor cannot tell would come back under another name, or shift all behind it.
bool isDescribable(const Field &field)
{
    // Reading turns names into lower case, so one with capitals would not come back as it was; the
    // width has a single byte.
    return field.name.size() <= nameSize && field.name == field.name.toLower() && field.width > 0
           && field.width <= UCHAR_MAX;
}

/// The cell has been filled with blanks.
void writeCell(char *cell, const Field &field, const Value &value, MemoWriter &memos)
{
    const auto copy = [&](const QByteArray &bytes) {
        // Longer bytes are cut so that they cannot run into the next cell; shorter ones leave
        // blanks behind them.
        std::memcpy(cell, bytes.constData(), std::min<qsizetype>(bytes.size(), field.width));
    };
    switch (field.type) {
    case Field::Character:
        return copy(encode(value.text()));
    case Field::Numeric:
        // 7.5 in a width of 6 with two decimals is written as two blanks and "7.50".
        return copy(QByteArray::number(value.real(), 'f', field.decimals).rightJustified(field.width));
    case Field::Logical:
        return copy(value.flag() ? "T" : "F");
    case Field::Date:
        // A null date gives an empty text and leaves the cell blank, which readCell() turns into a
        // null date again.
        return copy(value.date().toString(u"yyyyMMdd").toLatin1());
    case Field::Memo:
        return qToLittleEndian<quint32>(memos.add(value.text()), cell);
    }
}

// Finds texts by the block numbers in the cells. Each is decoded once and then kept, so several
// rows may point to the same block.
class MemoReader
{
public:
    MemoReader(const QString &dbfPath, bool isDbt, CodePage codePage)
        : m_isDbt(isDbt)
        , m_codePage(codePage)
    {
        const QFileInfo table(dbfPath);
        m_path = pathInAnyCase(table.path(), table.completeBaseName() + (isDbt ? ".dbt" : ".fpt"));
        m_bytes = readFile(m_path);
        m_unread = m_bytes.size();
        // The block size ends at byte 8, so a shorter file has none to read.
        if (m_bytes.size() < memoPrefixSize)
            fail("csonka fejléc");
        m_blockSize = isDbt ? dbtBlockSize : qFromBigEndian<quint16>(m_bytes.constData() + memoBlockSizeAt);
        if (m_blockSize == 0)
            fail("hibás blokkméret");
    }

    QString read(QByteArrayView pointer)
    {
        const quint32 block = blockOf(pointer);
        if (block == 0)
            return {};
        // Has to come before the count of unread bytes, or rows that share a block would be taken
        // for overlapping texts.
        if (const auto known = m_texts.constFind(block); known != m_texts.cend())
            return *known;

        // Multiplied in 64 bits, because a large block number times the block size exceeds 32.
        const QByteArrayView content = contentAt(qint64(block) * m_blockSize);
        // Sound memos do not overlap. Without this a small file could ask for any amount of memory.
        m_unread -= content.size();
        if (m_unread < 0)
            fail("egymásba érő szövegek");
        return *m_texts.insert(block, decode(content, m_codePage));
    }

private:
    quint32 blockOf(QByteArrayView pointer) const
    {
        // Tested first, since four blanks read as a binary number would give block 538976288
        // instead of no text.
        if (std::ranges::all_of(pointer, [](char byte) { return byte == ' '; }))
            return 0;
        // fieldAt() lets through pointers of two widths: four bytes hold a binary number, ten hold
        // digits.
        if (pointer.size() == 4)
            return qFromLittleEndian<quint32>(pointer.data());
        const QByteArray digits = pointer.toByteArray().replace('\0', ' ').trimmed();
        bool isNumber = true;
        // A cell of zero bytes and blanks has no digits left and means no text; toUInt() would
        // report it as an error.
        const quint32 block = digits.isEmpty() ? 0 : digits.toUInt(&isNumber);
        if (!isNumber)
            fail("hibás szövegmutató");
        return block;
    }

    QByteArrayView contentAt(qint64 start) const
    {
        // Texts cannot start inside the header: with blocks of 64 bytes, block 7 at 448 is refused
        // and block 8 at 512 is the first allowed.
        if (start < memoHeaderSize || start >= m_bytes.size())
            fail("hibás szövegmutató");
        const QByteArrayView rest = QByteArrayView(m_bytes).sliced(start);
        if (m_isDbt) {
            // A .dbt text has no length in front and runs up to its end mark.
            const qsizetype end = rest.indexOf(endOfFile);
            if (end < 0)
                fail("csonka szöveg");
            return rest.first(end);
        }
        if (rest.size() < memoPrefixSize)
            fail("csonka szöveg");
        // Read as unsigned into 64 bits, so that a huge length cannot turn negative and pass the
        // comparison below.
        const qint64 length = qFromBigEndian<quint32>(rest.data() + 4);
        if (length > rest.size() - memoPrefixSize)
            fail("csonka szöveg");
        return rest.sliced(memoPrefixSize, length);
    }

    [[noreturn]] void fail(const QString &detail) const { throw FileError(FileError::Damaged, m_path, detail); }

    bool m_isDbt;
    CodePage m_codePage;
    QString m_path;
    QByteArray m_bytes;
    qint64 m_blockSize = 0;
    qint64 m_unread = 0;
    QHash<quint32, QString> m_texts;
};

class TableReader
{
public:
    TableReader(QString path, std::optional<CodePage> codePage)
        : m_path(std::move(path))
        , m_bytes(readFile(m_path))
    {
        // at() does no checking of its own, so the fixed part of the header has to be there before
        // the first call.
        require(m_bytes.size() > entrySize, "csonka fejléc");
        const uchar version = at<uchar>(0);
        require(version == Plain || version == WithDbt || version == WithFpt
                    || (version >= Visual && version <= VisualLast),
                "ismeretlen formátum");

        m_rowCount = at<quint32>(RowCountAt);
        m_headerSize = at<quint16>(HeaderSizeAt);
        m_rowSize = at<quint16>(RowSizeAt);
        require(m_headerSize <= m_bytes.size(), "csonka fejléc");
        readColumns();
        // A 32-bit count times a 16-bit size fits into qint64, so an absurd row count fails here
        // instead of wrapping round. Bytes behind the last row are allowed.
        require(m_headerSize + m_rowCount * m_rowSize <= m_bytes.size(), "csonka állomány");

        const bool marked852 = std::ranges::count(marks852, at<uchar>(CodePageAt));
        m_codePage = codePage.value_or(marked852 ? CodePage::Dos852 : CodePage::Windows1250);
        // Without a memo column no memo file is looked for, even if the version announces one.
        if (std::ranges::any_of(m_columns, [](const Column &column) { return column.field.type == Field::Memo; }))
            m_memos.emplace(m_path, version == WithDbt, m_codePage);
    }

    Table read()
    {
        QList<Field> fields;
        for (const Column &column : std::as_const(m_columns))
            fields.append(column.field);
        Table table(QFileInfo(m_path).completeBaseName().toLower(), fields);

        for (qint64 index = 0; index < m_rowCount; ++index) {
            const QByteArrayView row = QByteArrayView(m_bytes).sliced(m_headerSize + index * m_rowSize, m_rowSize);
            // The first byte of a row is its deletion flag; readColumns() has made sure that more
            // follows.
            if (row.front() == '*')
                continue;
            QList<Value> values;
            values.reserve(m_columns.size());
            for (const Column &column : std::as_const(m_columns))
                values.append(readCell(column.field, row.sliced(column.offset, column.storedWidth)));
            // readCell() returns values of the columns' own types in their order, as
            // appendValues() demands.
            table.appendValues(std::move(values));
        }
        return table;
    }

private:
    struct Column
    {
        Field field;
        int offset;
        // Differs from field.width for a memo pointer of ten digits, whose field says 4.
        int storedWidth;
    };

    void readColumns()
    {
        // Offsets are added up from the widths; those in the descriptors are not used.
        int offset = 1; // behind the deletion flag
        for (qint64 entry = entrySize;; entry += entrySize) {
            require(entry < m_headerSize, "hibás fejléc");
            if (m_bytes.at(entry) == endOfColumns)
                break;
            // Behind a descriptor there must be room for at least the end mark.
            require(entry + entrySize < m_headerSize, "hibás fejléc");
            const int width = at<uchar>(entry + WidthAt);
            if (const std::optional<Field> field = fieldAt(entry, width))
                m_columns.append({*field, offset, width});
            // A column of unknown type is left out, but its width still counts, or all columns
            // behind it would be read from the wrong place.
            offset += width;
        }
        // Columns of 10, 8 and 1 bytes need a row size of 20 with the flag. A table without any
        // width is refused.
        require(offset > 1 && offset == m_rowSize, "hibás rekordhossz");
    }

    std::optional<Field> fieldAt(qint64 entry, int width) const
    {
        const char *descriptor = m_bytes.constData() + entry;
        const QString name = QString::fromLatin1(descriptor, qstrnlen(descriptor, nameSize)).trimmed().toLower();
        const auto checked = [&](const Field &field, bool sound) {
            require(sound && !name.isEmpty(), "hibás oszlop");
            return field;
        };
        const int decimals = at<uchar>(entry + DecimalsAt);
        switch (descriptor[TypeAt]) {
        case Field::Character:
            return checked(Field::text(name, width), width > 0);
        case Field::Numeric:
        case 'F':
            // Refuses a width of 0 as well, since the decimals are never negative.
            return checked(Field::number(name, width, decimals), decimals < width);
        case Field::Logical:
            return checked(Field::logical(name), width == 1);
        case Field::Date:
            // readCell() cuts a date at fixed places and relies on these eight bytes.
            return checked(Field::date(name), width == 8);
        case Field::Memo:
            return checked(Field::memo(name), width == 4 || width == 10);
        default:
            return {};
        }
    }

    Value readCell(const Field &field, QByteArrayView cell)
    {
        switch (field.type) {
        case Field::Character:
            while (cell.endsWith(' ') || cell.endsWith('\0'))
                cell.chop(1);
            return decode(cell, m_codePage);
        case Field::Numeric:
            // By way of Value a blank or unreadable number becomes 0, and "12,50" becomes 12.5.
            return Value(QString::fromLatin1(cell).replace(u',', u'.')).real();
        case Field::Logical:
            return QByteArrayView("TtYy").contains(cell.front());
        case Field::Date:
            // "20240315" gives 2024, 3 and 15; a blank cell gives three zeros and so a null date.
            return QDate(cell.first(4).toInt(), cell.sliced(4, 2).toInt(), cell.last(2).toInt());
        case Field::Memo:
            return m_memos->read(cell);
        }
        Q_UNREACHABLE();
    }

    template <typename Number>
    Number at(qint64 offset) const
    {
        return qFromLittleEndian<Number>(QByteArrayView(m_bytes).sliced(offset, sizeof(Number)).data());
    }

    void require(bool holds, const char *detail) const
    {
        if (!holds)
            throw FileError(FileError::Damaged, m_path, detail);
    }

    QString m_path;
    QByteArray m_bytes;
    qint64 m_rowCount = 0;
    qint64 m_headerSize = 0;
    qint64 m_rowSize = 0;
    CodePage m_codePage = CodePage::Windows1250;
    QList<Column> m_columns;
    std::optional<MemoReader> m_memos;
};

} // namespace

TableImage toImage(const Table &table)
{
    const QList<Field> &fields = table.fields();
    const bool hasMemos = std::ranges::count(fields, Field::Memo, &Field::type);

    QByteArray dbf(entrySize * (1 + fields.size()), '\0');
    int rowSize = 1;
    for (char *descriptor = dbf.data() + entrySize; const Field &field : fields) {
        if (!isDescribable(field))
            throw FileError(FileError::Unwritable, table.name() + ".dbf", "hibás oszlop: " + field.name);
        // qstrncpy() counts the closing zero in its limit, so the + 1 leaves room for all ten
        // characters.
        qstrncpy(descriptor, field.name.toLatin1().toUpper().constData(), nameSize + 1);
        descriptor[TypeAt] = field.type;
        qToLittleEndian<quint32>(rowSize, descriptor + OffsetAt);
        // A width above 127 may turn negative as a char, but at<uchar>() reads the same byte back
        // as 128 to 255.
        descriptor[WidthAt] = char(field.width);
        descriptor[DecimalsAt] = char(field.decimals);
        descriptor += entrySize;
        rowSize += field.width;
    }
    dbf.append(endOfColumns).append(backlinkSize, '\0');
    // Two columns make 96 bytes of entries, 1 end mark and 263 zeros: 360.
    const qsizetype headerSize = dbf.size();
    dbf.append(table.size() * rowSize, ' ').append(endOfFile);

    const QDate today = QDate::currentDate();
    dbf[0] = Visual;
    dbf[UpdatedAt] = char(today.year() % 100);
    dbf[UpdatedAt + 1] = char(today.month());
    dbf[UpdatedAt + 2] = char(today.day());
    qToLittleEndian<quint32>(table.size(), dbf.data() + RowCountAt);
    qToLittleEndian<quint16>(headerSize, dbf.data() + HeaderSizeAt);
    qToLittleEndian<quint16>(rowSize, dbf.data() + RowSizeAt);
    dbf[FlagsAt] = hasMemos ? hasMemosFlag : 0;
    dbf[CodePageAt] = char(mark1250);

    MemoWriter memos;
    // The array has its final size by now; appending later could move it and leave this pointer
    // behind.
    char *cell = dbf.data() + headerSize;
    for (const Record &row : table) {
        ++cell; // the deletion flag stays blank
        for (qsizetype column = 0; column < fields.size(); ++column) {
            writeCell(cell, fields[column], row.values()[column], memos);
            cell += fields[column].width;
        }
    }
    return {dbf, hasMemos ? memos.finish() : QByteArray()};
}

Table readTable(const QString &dbfPath, std::optional<CodePage> codePage)
{
    return TableReader(dbfPath, codePage).read();
}
