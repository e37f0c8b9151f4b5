#pragma once

struct Program;

/// The only name under which a sheet of accounts is imported.
constexpr char importFileName[] = "fokimp.xls";

/// Tells what the sheet has to look like. True when the user wants to go on and import it.
[[nodiscard]] bool askToImport(Program &program);
