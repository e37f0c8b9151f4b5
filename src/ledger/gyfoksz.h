#pragma once

#include "platform/tables/table.h"

#include <optional>

struct Program;

/// The list of the client's own accounts, in which they are added, changed and deleted.
void gyfoksz(Program &program);

/// The same list as a picker, which opens on the first account whose number equals or follows the one given.
/// Gives the chosen row of `fokszam`; nothing when none was chosen.
std::optional<Record> pickAccount(Program &program, const QString &start);
