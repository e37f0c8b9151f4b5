#pragma once

struct Program;

/// Shows the edition's list of changes. True when the user does not want to see it again.
[[nodiscard]] bool uzenh(Program &program);
