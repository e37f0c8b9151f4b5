/*
 * Builds and reads archive names by fixed character positions. The constructor joins the parts
 * with underscores, and ofFile() accepts a name only if its prefix and data set part fit.
 */
#include "backupname.h"

namespace {

const QString prefix = "VIRDA";
// As long as a client-year's five characters, so the time and release keep their positions.
const QString wholeData = "OSSZM";

} // namespace

BackupName::BackupName(const QString &dataSet, const QDateTime &when, const Edition &edition)
{
    QStringList parts{prefix, dataSet.isEmpty() ? wholeData : dataSet, when.toString("yyMMdd_HHmmss")};
    if (edition.namesBackupRelease)
        parts += {QString::number(edition.year()), releaseOf(edition)};
    m_text = parts.join(u'_');
}

std::optional<BackupName> BackupName::ofFile(const QString &fileName, const Edition &edition)
{
    const BackupName name(edition.namesBackupRelease ? fileName.section(u'.', 0, 0) : fileName);
    // In VIRDA_00124_241029_153012 this is 00124, compared as text and not as a number.
    const QString saved = name.at(7, 11);
    if (name.at(1, 5) != prefix || !(name.isWhole() || (saved >= u"00000" && saved <= u"999999")))
        return {};
    return name;
}

bool BackupName::isWhole() const
{
    return at(7, 11).toUpper() == wholeData;
}

QString BackupName::time() const
{
    return QString("%1.%2.%3.  %4:%5:%6").arg(at(13, 14), at(15, 16), at(17, 18), at(20, 21), at(22, 23), at(24, 25));
}

QString releaseOf(const Edition &edition)
{
    // Counted from 0: the sixth and seventh characters.
    return edition.pverzio.mid(5, 2);
}
