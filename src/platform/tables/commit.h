#pragma once

#include "folder.h"
#include "journal.h"

/// The one way in which anything is written to a Folder: changes that happen all together or not at all, under a
/// kill, a power cut or a full disk. Names are relative to the folder and may lead into its subfolders.
///
///     Commit(folder).put(kesz).put(nyom).run();
class Commit
{
public:
    explicit Commit(Folder folder);

    /// The table with its memos, under its own name.
    Commit &put(const Table &table);
    Commit &put(const QString &name, const QByteArray &content);
    /// The content of a file outside the folder. It is read when its turn comes, so any number of them fit in memory.
    Commit &putCopy(const QString &name, const QString &path);
    /// A file, a link, or a folder with all that it holds. One that is not there is passed over.
    Commit &remove(const QString &name);
    /// Renames a file or a folder. The commit fails when the new name is taken.
    Commit &move(const QString &from, const QString &to);

    /// Makes the changes in the order given, in a folder that is made when it is missing. Throws FileError.
    /// When the disk fails after the commit is marked, it throws too, and the next look into the folder finishes it.
    void run();

private:
    QList<Journal::Change> resolved() const;

    Folder m_folder;
    QList<Journal::Change> m_changes;
};
