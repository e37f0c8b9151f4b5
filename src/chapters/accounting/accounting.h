#pragma once

#include "chapters/editor/chapter.h"

// The accounting chapters, in the order of their chain.

/// The reporting obligation.
chapter::Chapter kbeszkot();
/// The bookkeeping obligation.
chapter::Chapter kkonyvk();
