#include "assembly.h"
#include "cash/cash.h"
#include "edition2020/docnyom.h"
