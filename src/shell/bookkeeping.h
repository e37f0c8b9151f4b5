#pragma once

#include "platform/tables/table.h"

#include <optional>

struct Program;

// The bookkeeping programs from which clients and accounts are taken over. A client's row of the register tells
// which one keeps its books, and where.

/// Whether it is one of the DOS programs, which are found by a drive; the Windows one is found by a path.
bool keptInDos(const Record &client);

/// The folder of the client's bookkeeping program, as a stored path.
QString bookkeepingFolder(const Record &client);

/// Where a stored path leads on this workstation.
QString onThisWorkstation(const Program &program, const QString &storedPath);

/// The table at a stored path, read in the code page of the client's bookkeeping program; nothing when there is no
/// such file. Throws FileError.
std::optional<Table> readBookkeepingTable(const Program &program, const Record &client, const QString &storedPath);
