#pragma once

#include "output/outline.h"

/// The sections of the accounting policy as the Word document has them, from those of the RTF document.
QList<Section> wordSections(QList<Section> sections);
