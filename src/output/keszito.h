#pragma once

#include <QString>

class Folder;

/// The preparer, who is named in the footer of the RTF documents. It is the one record of a table of the same name in
/// the program folder, which is made when a preparer is first given. Failures are thrown as FileError.
struct Keszito
{
    static constexpr int nevWidth = 60;
    static constexpr int varosWidth = 40;

    static Keszito read(const Folder &pakonyv);
    void write(const Folder &pakonyv) const;

    bool operator==(const Keszito &) const = default;

    QString nev;   ///< name
    QString varos; ///< town
};
