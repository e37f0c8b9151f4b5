#pragma once

#include "output/outline.h"

struct Program;

/// The sections of the accounting policy's RTF document, with or without the chart of accounts.
using PolicySections = QList<Section> (*)(bool withChart);

/// Opens the form that makes a Word document of the accounting policy.
void docnyom(Program &program, PolicySections sections);
