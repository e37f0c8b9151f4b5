#pragma once

#include "tableschema.h"

/// Makes every table that the folder of a client-year lacks, and the container, in one commit. A table that is there
/// is never replaced. The caller holds the data set. Throws FileError.
void createab(const Folder &dataSet, const Origin &origin);
