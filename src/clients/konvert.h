#pragma once

#include "conversion.h"

struct Program;

/// Converts the current client-year behind the form that says so. With the chapters' proposals it is entry's Konvert.
void konvert(Program &program, const Conversion::ChapterProposal &proposal);
