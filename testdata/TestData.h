#pragma once
#include <array>
#include <string>

#include "Context.h"

namespace zt {

using TestValues = std::array<Long, 32>;

// Sets the test values to 0 and decides the factory mode from the marker file
// TestData.ini in the program folder.
void InitTestData(Context& ctx);

// The display name of a model identifier.
std::string ModelShowName(const Variant& v, std::string_view model);

// *.ted files: one record of 128 bytes, the 32 values as signed 32-bit
// little-endian integers. A file that is missing, no regular file, shorter than
// 128 bytes or unreadable gives false and leaves the values and TestDataFileName
// as they were.
bool LoadTestDataFile(Model& m, const std::string& path, TestValues& values);
// Writes the record over the first 128 bytes of the file (SaveFileStart): a
// longer file keeps the bytes after them and is never shortened. False, with the
// file and TestDataFileName as they were, when the file cannot be read back or
// saved (no path, no folder, a read-only file, ...). The user is not told.
bool SaveTestDataFile(Model& m, const std::string& path, const TestValues& values);

} // namespace zt
