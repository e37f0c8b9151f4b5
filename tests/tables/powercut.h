#pragma once

#include "faults.h"

#include <QString>

#include <map>

/// The folder as a power cut would leave it. The calls of a record are replayed on a model of the disk in which a
/// file's content lasts as it was at its last sync, and a folder's entries as they were at the folder's last sync:
/// all that was written since is lost, whatever order it was written in.
class PowerCut
{
public:
    /// Begins with what lies in the folder now, all of it lasting.
    explicit PowerCut(const QString &folder);

    /// Calls outside the folder are passed over.
    void replay(const DiskCall &call);
    /// Replaces what lies in the folder, hidden files and all, with what would last if the power went now.
    void strike() const;

private:
    struct Node
    {
        bool isFolder = false;
        QByteArray content;
        QByteArray lastingContent;
        std::map<QString, size_t> entries;
        std::map<QString, size_t> lastingEntries;
    };

    /// The folder that holds the path's last step, and that step; nothing for a path outside.
    std::optional<std::pair<size_t, QString>> place(const std::string &path) const;
    std::optional<size_t> node(const std::string &path) const;
    size_t add(Node node);
    void scan(const QString &path, size_t folder);
    void write(const QString &path, size_t node) const;

    QString m_folder;
    std::vector<Node> m_nodes;
};

/// The record as lines such as "rename .commit/draft .commit/plan", relative to the folder, without its locks and
/// without the opens that made nothing; a run of writes to one file is one line.
QStringList steps(const std::vector<DiskCall> &record, const QString &folder);
