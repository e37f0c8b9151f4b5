#pragma once

#include <QList>
#include <QString>

/// How a commit reaches the disk; Commit is its public face. The caller keeps everybody else out of the folder.
///
/// The new files and the plan are staged in the hidden folder `.commit` and synced. Renaming the plan marks the
/// commit. Each change is then one rename, and its slot in `.commit` tells whether that has happened: a put empties
/// its slot, a removal fills it, a move deletes a token there. So a marked commit can be replayed any number of
/// times, and an unmarked one has touched nothing.
class Journal
{
public:
    struct Change
    {
        enum Kind { Put, Remove, Move };

        Kind kind;
        QString target;     ///< relative to the folder
        QString source;     ///< of a move
        QByteArray content; ///< of a put
        QString original;   ///< of a put: the path of a file that holds the content instead
    };

    explicit Journal(const QString &folder);

    bool exists() const;
    void write(const QList<Change> &changes) const;
    /// Finishes a marked commit, or drops an unmarked one.
    void recover() const;

private:
    void stage(const QList<Change> &changes) const;
    void apply(const QList<Change> &changes) const;
    void make(const Change &change, const QString &slot) const;
    QList<Change> markedPlan() const;
    void discard() const;

    QString inFolder(const QString &name) const { return m_folder + u'/' + name; }
    QString slot(qsizetype change) const { return m_path + u'/' + QString::number(change); }
    QString draftPath() const { return m_path + "/draft"; }
    QString planPath() const { return m_path + "/plan"; }

    QString m_folder;
    QString m_path;
};
