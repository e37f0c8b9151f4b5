#pragma once

#include "chapters/editor/chapter.h"

// The chapters of the cash-management policy.

/// The introduction: sites, tills, bank accounts and the effective date.
chapter::Chapter p01bevez();
/// General rules 1: the tasks, the persons and the room of the cash desk, transport and opening hours.
chapter::Chapter p02szab();
