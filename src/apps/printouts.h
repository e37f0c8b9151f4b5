#pragma once

#include "chapters.h"

// Each edition's printing forms, told which chapters make up each part and document.

/// It is handed the cash-management policy's chapters, which the other edition must not link.
Forms printingForms24(const QList<ChapterEntry> &cash);
Forms printingForms20();

/// What follows the cover in the accounting policy's RTF document.
QList<Section> policySections(bool withChart);
