#pragma once

#include "chapters/editor/chapter.h"

// The last two chapters of the accounting policy's chain.

/// The inventory-taking rules.
chapter::Chapter szlelt1();
/// The user's own chapter.
chapter::Chapter sajat();
