/*
 * Damages table files in memory and checks that the reader refuses them, or still reads the right
 * rows where the loss does no harm. It works on two layouts, our own with an .fpt and the older
 * 0x83 one that withDbt() builds by patching ours. Most tests call readImage(), which gives
 * nothing for a refusal and lets other errors through; the random one goes through the fuzzer's
 * entry point, which also saves and rereads what was accepted.
 */
#include "target.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <random>

namespace {

// The header and the first four descriptors take 5 * 32 = 160 bytes, and the width is 16 bytes
// into the fifth: byte 176.
constexpr int memoWidthAt = 5 * 32 + 16; // in the last column's descriptor

Table sample(const Field &last = Field::memo("szov"), const QStringList &texts = {"Első szöveg", QString(90, u'ű')})
{
    Table table("minta",
                {Field::text("kod", 2), Field::number("ar", 6, 2), Field::logical("kesz"), Field::date("nap"), last});
    for (const QString &text : texts)
        table.append({{"kod", "01"}, {"ar", -1.5}, {"kesz", true}, {"nap", QDate(2024, 2, 29)}, {"szov", text}});
    return table;
}

/// The sample as version 0x83 has it: block numbers in digits, and memos that run to an end mark.
TableImage withDbt()
{
    // The block numbers are written as plain text, and the column's type, 5 bytes before its
    // width, is then changed to a memo's.
    TableImage image = toImage(sample(Field::text("szov", 10), {"         1", "         2"}));
    image.dbf[0] = '\x83';
    image.dbf[memoWidthAt - 5] = 'M';
    // Each memo starts at the next multiple of 512: the first at 512, which is block 1, and the
    // second at 1024, block 2, as the digits above say.
    for (const Record &row : sample())
        image.fpt =
            image.fpt.leftJustified(image.fpt.size() / 512 * 512 + 512, '\0') + encode(row.text("szov")) + '\x1A';
    return image;
}

// The two leading characters only hold the place of the size, which must fit into 16 bits.
void fuzz(const TableImage &image)
{
    QByteArray input = "00" + image.dbf + image.fpt;
    qToLittleEndian<quint16>(image.dbf.size(), input.data());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), input.size());
}

TEST(DamagedTable, CutShortIsRefusedUnlessOnlyPaddingIsLost)
{
    for (const TableImage &whole : {toImage(sample()), withDbt()}) {
        ASSERT_TRUE(readImage(whole) == sample());
        // Stops short of losing just the last byte, the end mark after the rows, since the rows
        // are whole without it.
        for (qsizetype size = 0; size < whole.dbf.size() - 1; ++size)
            EXPECT_FALSE(readImage({whole.dbf.first(size), whole.fpt})) << size;
        // A refusal counts as the sample and passes; only a table with other content fails.
        for (qsizetype size = 0; size < whole.fpt.size(); ++size)
            EXPECT_TRUE(readImage({whole.dbf, whole.fpt.first(size)}).value_or(sample()) == sample()) << size;
    }
}

TEST(DamagedTable, WithABadHeaderLengthOrPointerIsRefused)
{
    const TableImage whole = toImage(sample());
    // The last row ends with its memo pointer of 4 bytes, and one end mark follows.
    const qsizetype lastPointer = whole.dbf.size() - 5;
    const struct
    {
        const char *what;
        QByteArray TableImage::*file;
        qsizetype at;
        // Bytes in the order of the file: low first in the .dbf, so "2100" is 33, but high first
        // in the .fpt. A single byte changes only the low end of a pointer: 01 leads to byte 64,
        // inside the header of 512, and 0a to byte 640, inside the second text, which begins at
        // block 9, byte 576.
        const char *hex;
    } damages[] = {
        {"version", &TableImage::dbf, 0, "07"},
        {"row count", &TableImage::dbf, 4, "ffffffff"},
        {"header size", &TableImage::dbf, 8, "2100"},
        {"row size", &TableImage::dbf, 10, "0000"},
        {"column width", &TableImage::dbf, memoWidthAt, "03"},
        {"pointer past the end", &TableImage::dbf, lastPointer, "ffffffff"},
        {"pointer into the header", &TableImage::dbf, lastPointer, "01"},
        {"pointer into a text", &TableImage::dbf, lastPointer, "0a"},
        {"block size", &TableImage::fpt, 6, "0000"},
        {"memo length", &TableImage::fpt, 516, "7fffffff"},
    };
    for (const auto &[what, file, at, hex] : damages) {
        TableImage image = whole;
        const QByteArray bytes = QByteArray::fromHex(hex);
        (image.*file).replace(at, bytes.size(), bytes);
        EXPECT_FALSE(readImage(image)) << what;
    }
}

TEST(DamagedTable, WithOverlappingMemosIsRefused)
{
    TableImage image = toImage(sample(Field::memo("szov"), QStringList(200, "x")));
    // Stretches every memo to the end of the file, so that none runs past it, yet together they
    // would make over a million bytes out of some 13 thousand.
    for (qsizetype block = 512; block < image.fpt.size(); block += 64)
        qToBigEndian<quint32>(image.fpt.size() - block - 8, image.fpt.data() + block + 4);
    EXPECT_FALSE(readImage(image));
}

TEST(DamagedTable, NeverCrashesTheReader)
{
    // The fixed seed repeats the same damage in every run, so a failure can be reproduced.
    std::mt19937 random(1);
    const QByteArray telling = QByteArray::fromHex("00010d1a202a2d39454d7f80ff");
    for (const TableImage &whole : {toImage(sample()), withDbt()}) {
        for (int round = 0; round < 2500; ++round) {
            TableImage image = whole;
            // One to four bytes are hit, three times out of four in the .dbf on average. There is
            // nothing to expect here: a crash, an unexpected exception or a lost row ends the
            // test.
            for (int hits = 1 + round % 4; hits > 0; --hits) {
                QByteArray &file = random() % 4 ? image.dbf : image.fpt;
                const qsizetype at = random() % file.size();
                file[at] = random() % 2 ? telling[random() % telling.size()] : char(random());
            }
            fuzz(image);
        }
    }
}

} // namespace
