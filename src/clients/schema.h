#pragma once

#include "tableschema.h"

/// The tables of an edition's data set, in the order of their creation.
QList<TableSchema> schemaOf(const Edition &edition);
/// One of them. The name must be declared.
TableSchema schemaOf(const Edition &edition, const QString &table);
