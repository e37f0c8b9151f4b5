#pragma once

#include "document.h"

namespace documents {

/// Reads a source in the format of data/documents/README.md. Throws FileError, which for a mistake names its line.
Document readSource(const QString &path);

} // namespace documents
