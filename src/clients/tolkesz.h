#pragma once

#include "platform/tables/table.h"
#include "shell/edition.h"

/// Fills an empty `kesz` with the edition's done flags, all false.
void tolkesz(Table &kesz, const Edition &edition);

/// Appends the flags of the document order and of the own chapter, whether or not `kesz` has them.
void seg(Table &kesz);
