/*
 * Writes and checks the small text files that stand beside tables. Each starts with a heading that
 * marks its form, and the put functions only add the files to a Commit, so nothing reaches the
 * disk before that runs. The checks read a missing file as empty, which never passes for one of
 * these.
 */
#include "catalog.h"

namespace {

constexpr QByteArrayView tagsHeading = "Merkavo tags 1\n";
constexpr QByteArrayView containerHeading = "Merkavo container 1\n";

QByteArray tagFile(const QList<Tag> &tags)
{
    QByteArray content = tagsHeading.toByteArray();
    for (const Tag &tag : tags) {
        // Column nev with length 10 and upperCase gives upper(left(nev,10)). A length of 0 takes
        // the whole column.
        QString expression = tag.length > 0 ? QString("left(%1,%2)").arg(tag.column).arg(tag.length) : tag.column;
        if (tag.upperCase)
            expression = "upper(" + expression + ")";
        content += (tag.name + ": " + expression + "\n").toUtf8();
    }
    return content;
}

QByteArray contentOrNothing(const Folder &folder, const QString &name)
{
    return folder.hasFile(name) ? folder.readFile(name) : QByteArray();
}

} // namespace

void putTags(Commit &commit, const QString &table, const QList<Tag> &tags)
{
    commit.put(table + ".cdx", tagFile(tags));
}

bool hasTags(const Folder &folder, const QString &table, const QList<Tag> &tags)
{
    // Compares whole files, so the same tags in another order count as different.
    return contentOrNothing(folder, table + ".cdx") == tagFile(tags);
}

QStringList containerFiles(const QString &container)
{
    return {container + ".dbc", container + ".dct", container + ".dcx"};
}

void putContainer(Commit &commit, const QString &container, const QStringList &members)
{
    for (const QString &name : containerFiles(container))
        commit.put(name, containerHeading.toByteArray() + members.join(u'\n').toUtf8() + '\n');
}

std::optional<QStringList> containerMembers(const Folder &folder, const QString &container)
{
    QByteArray content;
    for (const QString &name : containerFiles(container)) {
        content = contentOrNothing(folder, name);
        if (!content.startsWith(containerHeading))
            return {};
    }
    // All three files are written with the same content, so the members are taken from the last
    // one read. An empty list is a valid answer, distinct from nothing.
    return QString::fromUtf8(content.sliced(containerHeading.size())).split(u'\n', Qt::SkipEmptyParts);
}
