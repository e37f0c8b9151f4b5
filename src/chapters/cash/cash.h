#pragma once

#include "chapters/editor/chapter.h"

// The chapters of the cash-management policy.

/// The introduction: sites, tills, bank accounts and the effective date.
chapter::Chapter p01bevez();
/// General rules 1: the tasks, the persons and the room of the cash desk, transport and opening hours.
chapter::Chapter p02szab();
/// General rules 2: the duties of those who handle cash, the records, rounding and the closing.
chapter::Chapter p03szab();
/// General rules 3: delivery drivers, the highest closing balance and the shop tills.
chapter::Chapter p04fb();
/// General rules 4: advances, the titles of cash movements, and inspection.
chapter::Chapter p05szab();
/// The bank accounts and cards, and who answers for the money.
chapter::Chapter p06szab();
