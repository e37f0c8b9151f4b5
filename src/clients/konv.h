#pragma once

#include "conversion.h"

/// Takes a data set through the steps that its data version lacks, and stamps it as this edition's. It is saved in one
/// commit, without its container and index files. Throws FileError, and has then not changed the data set.
void konv(Conversion conversion);
