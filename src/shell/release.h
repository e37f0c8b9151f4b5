#pragma once

#include "edition.h"

#include <optional>

/// A release that is newer than the running one.
struct Offer
{
    QString ujver; ///< its version text
    bool friss;    ///< it is an update of this edition, to be downloaded; else a newer edition, to be ordered

    bool operator==(const Offer &) const = default;
};

/// What the text of the release file offers this edition; nothing when it is no release file or tells of nothing newer.
std::optional<Offer> offerIn(const QString &answer, const Edition &edition);

/// Asks the maker's web server for the release file. Whatever goes wrong gives nothing, within five seconds.
std::optional<Offer> httpletolt(const Edition &edition);
