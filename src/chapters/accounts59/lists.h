#pragma once

#include "chapters/accounts/accounts.h"

// Dashed lists whose items the user ticks.

/// A box whose item is its caption: behind a dash and the article, and without the punctuation at its end.
accounts::Item asCaptioned(const QString &field, const QString &article, const QString &caption,
                           EditionTag only = BothEditions);

/// The lead-in and the ticked items, a line each; empty, lead-in and all, when none is ticked.
chapter::Phrase leadingInto(const Wording &leadIn, const accounts::Items &items, const QString &separator,
                            const QString &closing);
