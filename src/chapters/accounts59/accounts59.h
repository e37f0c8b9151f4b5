#pragma once

#include "chapters/editor/chapter.h"

// The chart-of-accounts policy from account class 5 on, in the order of its chain.

/// Class 5: cost types.
chapter::Chapter szr51();
/// Classes 6 and 7: accounts for management information.
chapter::Chapter szr61();
/// Class 8: expenses, first screen.
chapter::Chapter szr81();
/// Class 8: expenses, second screen.
chapter::Chapter szr82();
/// Class 9: revenues and income.
chapter::Chapter szr91();
/// The appendix of those who file a simplified annual report.
chapter::Chapter szrf();
