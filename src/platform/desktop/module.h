#pragma once

#include "platform/modules/calls.h"

/// A call of platform/modules, from the folder `modules` beside the program. Throws FileError when that cannot be
/// loaded.
#define IN_MODULE(call) reinterpret_cast<decltype(&call)>(moduleCall(#call))

QFunctionPointer moduleCall(const char *name);
