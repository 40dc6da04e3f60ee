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
// little-endian integers. A file that is missing, shorter than 128 bytes or
// unreadable leaves the values and TestDataFileName as they were; so does a
// failed write. Writing over a longer file keeps the bytes after the first 128.
void LoadTestDataFile(Model& m, const std::string& path, TestValues& values);
void SaveTestDataFile(Model& m, const std::string& path, const TestValues& values);

} // namespace zt
