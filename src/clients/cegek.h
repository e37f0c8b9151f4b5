#pragma once

#include "platform/tables/table.h"
#include "shell/edition.h"

#include <optional>

struct Program;

// `cegek` is the client file of a bookkeeping program.

/// Reads the one of the client's bookkeeping program, and leaves a copy of it in the program folder.
/// Nothing when there is no such file. Throws FileError.
std::optional<Table> fetchCegek(const Program &program, const Record &client);

/// Fills the client's name, address, numbers and types from its row of the file. False when it has none there.
bool takeOver(const Table &cegek, Record &client, const Edition &edition);
