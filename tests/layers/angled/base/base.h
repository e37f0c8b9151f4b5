#pragma once

// clang-format off
#if defined(TOP)
  #  include <top/top.h>
#endif
// clang-format on
