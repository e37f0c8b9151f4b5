#pragma once

#include "outline.h"

/// The client's own chart of accounts, as a section of a word-processor document.
Section fsztukor();
