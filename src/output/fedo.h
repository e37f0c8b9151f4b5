#pragma once

#include "platform/tables/table.h"

struct Program;

/// Runs the form that prints or previews cover pages. `client` is the current client's row of the register.
void fedo(Program &program, const Record &client);
