#pragma once

#include "platform/reports/page.h"

struct Program;

/// Shows the pages in the preview window and waits until it is closed. Without a page nothing is shown.
void preview(Program &program, const reports::Pages &pages, bool maximised);
