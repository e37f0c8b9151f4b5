#pragma once

#include "chapters/editor/chapter.h"

// The accounting chapters, in the order of their chain.

/// The reporting obligation.
chapter::Chapter kbeszkot();
/// The bookkeeping obligation.
chapter::Chapter kkonyvk();
/// The valuation rules, screen 1: general principles and the acquisition cost.
chapter::Chapter kertsz1();
/// Screen 2: intangible and tangible assets.
chapter::Chapter kertsz2();
/// Screen 3: financial assets, inventories, receivables and provisions.
chapter::Chapter kertsz3();
/// The document order.
chapter::Chapter bizrend();
