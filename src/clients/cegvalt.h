#pragma once

#include "belepes.h"

/// Leaves the entered client-year and opens the form in which the next one is chosen. Leaving that form without
/// entering ends the program. Without a conversion, the data sets that need one are refused.
void cegvalt(Program &program, const Konvert &konvert = {});
