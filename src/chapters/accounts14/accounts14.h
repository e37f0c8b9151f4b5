#pragma once

#include "chapters/editor/chapter.h"

// The chart-of-accounts policy of the account classes 1 to 4, in the order of the chain.

/// Class 1, first screen: intangible and tangible assets.
chapter::Chapter szr11();
/// Class 1, second screen: investments, financial investments and the analytic records.
chapter::Chapter szr12();
/// Class 2: inventories.
chapter::Chapter szr21();
/// Class 3, first screen: receivables, securities, cash and accruals.
chapter::Chapter szr31();
/// Class 3, second screen: the analytic records.
chapter::Chapter szr32();
/// Class 4, first screen: equity and provisions.
chapter::Chapter szr41();
/// Class 4, second screen: liabilities, accruals and the analytic records.
chapter::Chapter szr42();
