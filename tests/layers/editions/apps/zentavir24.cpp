#include "assembly.h"
#include "cash/cash.h"
