#pragma once

#include "chapters/editor/chapter.h"

/// A chapter without questions or words of its own: fourteen pages for the user to write, any of which can be saved
/// as the proposal for every client.
namespace accounts {

/// The first page opens with the introduction.
std::vector<chapter::Page> freePages(const chapter::Elements &introduction);
/// The ending is written only when a page has text.
outline::Outline freeOutline(const outline::Outline &ending = {});

} // namespace accounts
