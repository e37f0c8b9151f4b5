#pragma once

#include "platform/tables/table.h"

struct Program;

// Where documents are saved, and under what name.

/// The program folder's `RTF_DOK`, made when it is missing; without a closing separator.
QString documentFolder(const Program &program);

/// The client's name as a file name carries it: without one closing full stop, and without `"`, `<`, `>`, `/`, `\`.
QString nameInFileName(const Record &client);

/// The first of `NAME-1.EXT`, `NAME-2.EXT`, ... that the folder does not have.
QString freePath(const QString &folder, const QString &name, const QString &extension);

/// Shows the save dialog with the proposed name in the folder. Gives the chosen path, which ends in the extension
/// (given in lower case, without the dot), or an empty text when the dialog is cancelled.
QString askDocumentPath(Program &program, const QString &folder, const QString &name, const QString &extension);
