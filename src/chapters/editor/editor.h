#pragma once

#include "chapter.h"

struct Program;

namespace chapter {

/// Opens the chapter's form on the entered client-year, or tells the user why it cannot.
void edit(Program &program, const Chapter &chapter);

} // namespace chapter
