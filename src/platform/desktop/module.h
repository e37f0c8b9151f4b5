#pragma once

#include <QtGlobal>

// Loading the libraries behind some calls would take a fifth of every start, and most runs need none of them. So each
// is a module: a shared library named after its one call, which IN_MODULE loads at the first use. A layer declares its
// calls in its modulecalls.h; the modules implement them in platform/modules.

/// A call of platform/modules, from the folder `modules` beside the program. Throws FileError when that cannot be
/// loaded.
#define IN_MODULE(call) reinterpret_cast<decltype(&call)>(moduleCall(#call))

QFunctionPointer moduleCall(const char *name);
