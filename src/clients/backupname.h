#pragma once

#include "shell/edition.h"

#include <QDateTime>

#include <optional>

/// The name of a backup's archive, which tells what was saved, when, and by which release:
/// `VIRDA_00124_241029_153012_2024_01`, or with `OSSZM` in the client-year's place. The 2020 edition's ends at the
/// time.
class BackupName
{
public:
    /// For a data set, or with an empty name for the whole program folder.
    BackupName(const QString &dataSet, const QDateTime &when, const Edition &edition);
    /// Nothing when the file is named as no backup of this program.
    static std::optional<BackupName> ofFile(const QString &fileName, const Edition &edition);

    /// Without an extension.
    const QString &text() const { return m_text; }

    bool isWhole() const;
    /// Empty for the whole program folder.
    QString dataSet() const { return isWhole() ? QString() : at(7, 11); }

    // As the user is shown them.
    QString client() const { return isWhole() ? "összes" : at(7, 9); }
    QString year() const { return isWhole() ? "összes" : "20" + at(10, 11); }
    QString time() const;
    QString editionYear() const { return at(27, 30).trimmed(); }
    QString release() const { return at(32, 33); }

private:
    explicit BackupName(QString text)
        : m_text(std::move(text))
    {}

    /// Positions count from 1.
    QString at(int first, int last) const { return m_text.mid(first - 1, last - first + 1); }

    QString m_text;
};

/// The two digits of the edition's release number.
QString releaseOf(const Edition &edition);
