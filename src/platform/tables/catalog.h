#pragma once

#include "commit.h"
#include "index.h"

// The small files that describe tables: a table's tags (`.cdx`) and a container's members (`.dbc`, `.dct`, `.dcx`).
// They have a form of our own and hold no user data, so one that is missing or not ours is simply written anew.

void putTags(Commit &commit, const QString &table, const QList<Tag> &tags);
bool hasTags(const Folder &folder, const QString &table, const QList<Tag> &tags);

QStringList containerFiles(const QString &container);
void putContainer(Commit &commit, const QString &container, const QStringList &members);
/// Nothing when a file of the container is missing or not ours.
std::optional<QStringList> containerMembers(const Folder &folder, const QString &container);
