#pragma once

#include <QString>

#include <optional>

struct Program;

/// The client picker, standing on the first client whose code equals or follows the given one. Gives the code of the
/// client chosen. Clients are also made, changed, deleted and renumbered here, so whatever it gives, a caller that has
/// the register open reads it again.
std::optional<QString> gyugyf(Program &program, const QString &code);
