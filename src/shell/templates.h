#pragma once

#include "platform/tables/fileerror.h"
#include "platform/tables/table.h"

/// A template table lacks the text that was asked for.
class MissingTemplate : public FileError
{
public:
    using FileError::FileError;
};

/// The key column of a template table, which its source names and the compiler puts first: as a rule `kod`.
QString templateKeyColumn(const Table &templates);

/// A proposed text as it is stored: of the row with exactly this key, the alternative `sz1` to `sz4`.
/// Throws MissingTemplate.
QString templateText(const Table &templates, const QString &key, int alternative);
/// Replaces the first alternative of the row with exactly this key, and adds that row when it is missing.
void setTemplateText(Table &templates, const QString &key, const QString &text);
