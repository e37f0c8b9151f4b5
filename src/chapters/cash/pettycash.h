#pragma once

#include "platform/tables/workspace.h"

// The three chapters of the older policy on petty cash, from the texts of `szpenz` and `szpenz2`. No form leads to
// them.
//
// With `print` the text is appended to `csopfej`, under a code that the cash-management policy uses too, so the caller
// removes that code's rows first. Without it the text replaces the chapter's preview memo. The caller saves.

/// The first chapter, 7101.
void nyszp1(Workspace &data, bool print);
/// The second, 7201.
void nyszp2(Workspace &data, bool print);
/// The third, 7301.
void nyszp3(Workspace &data, bool print);
