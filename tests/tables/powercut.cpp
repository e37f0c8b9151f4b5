/*
 * Keeps a model of a folder in which every file and folder has two states, the current one and the
 * one that would last. The constructor reads the folder from the disk, replay() applies recorded
 * calls to the current state, a sync copies that to the lasting one, and strike() puts the lasting
 * state on the disk. So the model has to be made before the recorded calls run, and they must be
 * replayed in their order. Nodes refer to each other by index, and node 0 is the folder itself.
 * steps() is separate, and turns a record into text to compare.
 */
#include "powercut.h"

#include "platform/tables/files.h"

#include <QDir>
#include <QDirIterator>

#include <fcntl.h>

namespace {

// Gives "." for the folder itself and an empty string for a path outside. The slash keeps
// neighbours out: with the folder /t/a, /t/a/b/c becomes "b/c" but /t/ab/c becomes empty. Paths
// are compared as text, so the record must spell the folder as the model does.
QString relative(const std::string &path, const QString &folder)
{
    const QString whole = QFile::decodeName(path.c_str());
    return whole == folder ? "." : whole.startsWith(folder + u'/') ? whole.mid(folder.size() + 1) : QString();
}

} // namespace

PowerCut::PowerCut(const QString &folder)
    : m_folder(folder)
{
    // The folder must be added first, since every search starts from node 0.
    add({.isFolder = true});
    scan(folder, 0);
}

// Nodes are not removed, so an index stays good; a reference into the list may not outlive the
// next call of this.
size_t PowerCut::add(Node node)
{
    m_nodes.push_back(std::move(node));
    return m_nodes.size() - 1;
}

void PowerCut::scan(const QString &path, size_t folder)
{
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator disk(path, everything); disk.hasNext();) {
        const QFileInfo info = disk.nextFileInfo();
        const QByteArray content = info.isDir() ? QByteArray() : readFile(info.filePath());
        // Has to come before the entries are touched, as adding a node can move the whole list.
        const size_t entry = add({.isFolder = info.isDir(), .content = content, .lastingContent = content});
        m_nodes[folder].entries[info.fileName()] = m_nodes[folder].lastingEntries[info.fileName()] = entry;
        if (info.isDir())
            scan(info.filePath(), entry);
    }
}

// Follows the current entries, not the lasting ones, so a path is found under the name it has at
// that point of the record. For "a/b/c" it gives the node of a/b and "c", whether or not "c"
// exists.
std::optional<std::pair<size_t, QString>> PowerCut::place(const std::string &path) const
{
    const QString name = relative(path, m_folder);
    if (name.isEmpty() || name == ".")
        return std::nullopt;
    QStringList steps = name.split(u'/', Qt::SkipEmptyParts);
    const QString last = steps.takeLast();
    size_t folder = 0;
    for (const QString &step : std::as_const(steps)) {
        const auto found = m_nodes[folder].entries.find(step);
        if (found == m_nodes[folder].entries.end())
            return std::nullopt;
        folder = found->second;
    }
    return std::pair(folder, last);
}

std::optional<size_t> PowerCut::node(const std::string &path) const
{
    if (relative(path, m_folder) == ".")
        return 0;
    const auto where = place(path);
    if (!where)
        return std::nullopt;
    const auto &entries = m_nodes[where->first].entries;
    const auto found = entries.find(where->second);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

void PowerCut::replay(const DiskCall &call)
{
    const std::optional<size_t> existing = node(call.path);
    const auto where = place(call.path);
    switch (call.kind) {
    case DiskCall::Open:
        // A new file is only a current entry: until its folder is synced, a power cut takes the
        // name away, even if the file itself was synced.
        if (!existing && where && (call.flags & O_CREAT))
            m_nodes[where->first].entries[where->second] = add({});
        else if (existing && (call.flags & O_TRUNC))
            m_nodes[*existing].content.clear();
        break;
    case DiskCall::Write:
        if (existing)
            m_nodes[*existing].content += QByteArray::fromStdString(call.bytes);
        break;
    case DiskCall::Sync:
        // For a file this makes its content last, for a folder its names, and neither stands in
        // for the other. After writing "ab", a sync and "cd", the content is "abcd" and "ab"
        // lasts.
        if (existing) {
            Node &synced = m_nodes[*existing];
            synced.lastingContent = synced.content;
            synced.lastingEntries = synced.entries;
        }
        break;
    case DiskCall::Rename:
        if (const auto to = place(call.target); existing && where && to) {
            // Only the name moves. The node keeps its index, and with it any content not yet
            // synced, and a file that was under the new name stays in the list for the lasting
            // entries that still point to it.
            m_nodes[where->first].entries.erase(where->second);
            m_nodes[to->first].entries[to->second] = *existing;
        }
        break;
    case DiskCall::Unlink:
        // The node stays, so the file comes back in strike() unless the folder is synced
        // afterwards.
        if (where)
            m_nodes[where->first].entries.erase(where->second);
        break;
    case DiskCall::Mkdir:
        if (where)
            m_nodes[where->first].entries[where->second] = add({.isFolder = true});
        break;
    }
}

void PowerCut::strike() const
{
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &entry : QDir(m_folder).entryInfoList(everything)) {
        // A link to a folder is removed as a link, so that what it points to is left alone.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    write(m_folder, 0);
}

void PowerCut::write(const QString &path, size_t node) const
{
    // A file whose folder was synced but which was not synced itself comes back empty.
    for (const auto &[name, entry] : m_nodes[node].lastingEntries) {
        const QString entryPath = path + u'/' + name;
        if (m_nodes[entry].isFolder) {
            QDir().mkdir(entryPath);
            write(entryPath, entry);
        } else {
            QFile file(entryPath);
            if (!file.open(QFile::WriteOnly) || file.write(m_nodes[entry].lastingContent) < 0)
                qFatal("Cannot write %s", qPrintable(entryPath));
        }
    }
}

QStringList steps(const std::vector<DiskCall> &record, const QString &folder)
{
    // Indexed by DiskCall::Kind, so the order must be that of the enum.
    static const char *const verbs[] = {"create", "write", "sync", "rename", "unlink", "mkdir"};
    QStringList lines;
    for (const DiskCall &call : record) {
        const QString path = relative(call.path, folder);
        if (path.isEmpty() || path.startsWith(".locks") || (call.kind == DiskCall::Open && !(call.flags & O_CREAT)))
            continue;
        QString line = verbs[call.kind] + (u' ' + path);
        if (call.kind == DiskCall::Rename)
            line += u' ' + relative(call.target, folder);
        // Only writes that follow each other directly are joined: writes to a, a, b and a give
        // three lines, while two syncs of one file stay two.
        if (lines.isEmpty() || line != lines.last() || call.kind != DiskCall::Write)
            lines.append(line);
    }
    return lines;
}
