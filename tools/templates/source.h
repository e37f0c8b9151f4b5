#pragma once

#include "platform/tables/table.h"

#include <optional>
#include <stdexcept>

/// A mistake in a template source. The text names the file, the line, the row and the cell.
class SourceError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

inline constexpr int editionYears[] = {2024, 2020};

/// The table that an edition gets from a source in the format of data/templates/README.md, with its key as its first
/// column. Nothing when the edition does not ship it. Throws SourceError and FileError.
std::optional<Table> templateTable(const QString &sourcePath, int editionYear);
