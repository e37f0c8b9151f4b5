#pragma once

#include "tableschema.h"

/// The tables of the cash-management policy, which only the 2024 edition has. Unlike those of the accounting policy
/// they get their proposed texts when they are created.
QList<TableSchema> cashTables();

/// The sentence with which the introduction names the day on which the policy takes effect.
QString effectiveDateSentence(QDate hatdat);
