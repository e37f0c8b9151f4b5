// Compiles an SVG drawing into an icon (.ico) or a button's bitmap (.bmp).
// Qt's own writers will not do: one puts a single size into an icon, the other drops the transparency.

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>

#include <array>
#include <iostream>

namespace {

// The type of an argument sets its width: an int takes four bytes, a quint16 two and a quint8 one,
// which is why the callers cast what has to be narrower.
template <typename... Numbers>
QByteArray littleEndian(Numbers... numbers)
{
    QByteArray bytes;
    const auto append = [&](auto number) { bytes.append(reinterpret_cast<const char *>(&number), sizeof number); };
    (append(qToLittleEndian(numbers)), ...);
    return bytes;
}

QImage rendered(QSvgRenderer &drawing, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory, so it must be cleared before the drawing goes on
    // top.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    // Painting uses colours premultiplied by alpha; the caller gets plain ones.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray bitmap(QSvgRenderer &drawing)
{
    constexpr int side = 32; // a button's picture at the largest zoom
    constexpr int fileHeader = 14;
    constexpr int infoHeader = 108; // version 4, the first to have an alpha mask
    constexpr int pixelBytes = side * side * 4;
    constexpr int bitFields = 3;
    constexpr int pixelsPerMetre = 3780;

    // The file size is 14 + 108 + 4096 = 4218, and the pixels begin at byte 122.
    QByteArray file = "BM" + littleEndian(fileHeader + infoHeader + pixelBytes, 0, fileHeader + infoHeader);
    file += littleEndian(infoHeader, side, side, quint16(1), quint16(32), bitFields, pixelBytes, pixelsPerMetre,
                         pixelsPerMetre, 0, 0, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000);
    file += "BGRs"; // the colour space, which leaves the rest of the header unused
    // By now 74 bytes are written; the zeros bring them to 122, where the header says the pixels
    // begin.
    file = file.leftJustified(fileHeader + infoHeader, '\0');

    const QImage image = rendered(drawing, side);
    // A positive height in the header means rows from the bottom up.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x)
            file += littleEndian(image.pixel(x, y));
    }
    return file;
}

QByteArray icon(QSvgRenderer &drawing)
{
    constexpr std::array sides{16, 24, 32, 48, 64, 128};
    // Six bytes of header and sixteen for each of six sizes make 102, the place of the first
    // picture.
    constexpr int directoryBytes = 6 + 16 * sides.size();

    QByteArray directory = littleEndian(quint16(0), quint16(1), quint16(sides.size()));
    QByteArray images;
    for (const int side : sides) {
        QBuffer png;
        rendered(drawing, side).save(&png, "PNG");
        // The offset counts the pictures gathered so far, so this one is appended after its entry
        // is made. A side must fit in one byte.
        directory += littleEndian(quint8(side), quint8(side), quint16(0), quint16(1), quint16(32), int(png.size()),
                                  directoryBytes + int(images.size()));
        images += png.data();
    }
    return directory + images;
}

int fail(const QString &message)
{
    std::cerr << message.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return fail("usage: picture_compiler DRAWING.svg PICTURE.ico|PICTURE.bmp");
    const QString source = QFile::decodeName(argv[1]);
    const QString target = QFile::decodeName(argv[2]);

    QSvgRenderer drawing(source);
    if (!drawing.isValid())
        return fail(source + ": not a readable drawing");

    QDir().mkpath(QFileInfo(target).path());
    // QSaveFile replaces the target at commit(), so a failure on the way leaves an older picture
    // untouched.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(target.endsWith(".ico") ? icon(drawing) : bitmap(drawing)) < 0
        || !file.commit())
        return fail(target + ": " + file.errorString());
    return EXIT_SUCCESS;
}
