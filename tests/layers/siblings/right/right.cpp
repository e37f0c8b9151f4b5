#include "right.h"

#include "../base/base.h"
#include "left/left.h"

#include <QString>
