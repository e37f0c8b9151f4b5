#pragma once

#include <QtGlobal>

#include <optional>

class TableFile;
struct Program;

/// The editor of an own account: of this row of the chart, or without one of a new account.
/// Gives the row that it has saved, or nothing when it was left without saving.
std::optional<qsizetype> tkfok(Program &program, TableFile &fokszam, std::optional<qsizetype> row);
