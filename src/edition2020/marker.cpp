/*
 * Writes, reads and takes apart the short fixed-width text that tells what a backup holds. The
 * whole text is kept as one string, and the parts are cut out by position: client 3, year 2,
 * product code 2, then the date in 8 characters.
 */
#include "marker.h"

#include "platform/desktop/documents.h"
#include "platform/tables/fileerror.h"
#include "platform/tables/files.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

// 3 + 2 + 2 + 8 characters; anything after them in the file is not read.
constexpr int markerSize = 15;
const QString ownCode = "MV";

} // namespace

// Numbers are filled up with blanks, which keeps the positions fixed: "00120" on 5 March 2020
// gives "00120MV2020 3 5".
Marker::Marker(const QString &dataSet, QDate date)
    : m_text((dataSet.isEmpty() ? "*****" : dataSet) + ownCode
             + QString("%1%2%3").arg(date.year(), 4).arg(date.month(), 2).arg(date.day(), 2))
{}

QString Marker::pathIn(const QString &folder)
{
    return pathInAnyCase(folder, "MENTES.PAR");
}

Marker Marker::readIn(const QString &folder)
{
    QFile file(pathIn(folder));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::fromErrno(FileError::Unreadable, file.fileName());
    // A shorter file is no error here; its missing parts come out short or empty, and
    // isWellFormed() refuses it when the first five characters are not complete.
    return Marker(QString::fromLatin1(file.read(markerSize)));
}

void Marker::writeIn(const QString &folder) const
{
    putDocument(pathIn(folder), m_text.toLatin1());
}

bool Marker::isWellFormed() const
{
    static const QRegularExpression start(R"(\A([0-9]{3}|\*{3})([0-9]{2}|\*{2}))");
    // "00120", "001**" and "*****" match, but "0*120" does not. The rest of the text is not looked
    // at.
    return start.match(m_text).hasMatch();
}

QString Marker::dataSet() const
{
    return hasEveryClient() || hasEveryYear() ? QString() : client() + year();
}

QString Marker::archiveName() const
{
    const QString every = "MIND";
    // "00115" stays as it is, "001**" gives "001MIND" and "*****" gives "MINDMIND".
    return (hasEveryClient() ? every : client()) + (hasEveryYear() ? every : year());
}

bool Marker::isOurs() const
{
    return productCode() == ownCode;
}

QString Marker::programText() const
{
    const QHash<QString, QString> programs{
        {ownCode, "Merkavo"},    {"KK", "Kettős könyvvitel"}, {"PK", "Pénztárkönyv"},
        {"BR", "Bérszámfejtés"}, {"TE", "Tárgyi eszközök"},   {"SL", "Számlázás"},
    };
    return programs.contains(productCode()) ? "Program: " + programs[productCode()] : QString();
}

QString Marker::dateText() const
{
    return QString("Mentés időpontja: %1.%2.%3.").arg(m_text.mid(7, 4), m_text.mid(11, 2), m_text.mid(13, 2));
}
