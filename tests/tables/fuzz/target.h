#pragma once

#include "platform/tables/xbase.h"

#include <cstdint>

/// Puts the bytes on the disk as a table with its memo file, and reads them. Nothing when the reader refuses them.
std::optional<Table> readImage(const TableImage &image);

/// libFuzzer's entry point. The input is the size of the `.dbf` (two bytes, low first), the `.dbf`, and the memo file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
