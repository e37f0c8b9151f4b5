#pragma once

#include "classes/layout.h"
#include "clients/backupforms.h"

// What the two forms of the older backup scheme have in common.

/// By its number on these forms: 1 ARJ, 2 7-Zip, 3 WinRAR, 4 WinRAR95.
ArchiverChoice olderArchiver(int number, Desktop &desktop);

/// The box `mentm` of the backup folder, with its browse button.
class FolderBox : public Entry
{
public:
    /// What a form says when the box is empty, and when it holds a blank.
    struct Refusals
    {
        QString empty;
        QString blank;
    };

    explicit FolderBox(Program &program);

    /// Only typing is limited: a stored or chosen path is shown whole.
    void showPath(const QString &path);
    /// The box and its button, whose dialog opens in the folder that `start` gives as a stored path.
    ui::Item withButton(const std::function<QString()> &start);

    /// Without the blanks at its ends, and without one closing backslash.
    QString typed() const;
    /// Where it leads. When that will not do, says why and gives nothing.
    std::optional<QString> checkedFolder(const Refusals &refusals);

private:
    Program &m_program;
};
