#include "TestData.h"

#include <algorithm>

#include "SafeFile.h"

namespace zt {
namespace {

constexpr std::size_t kRecordSize = 128;

} // namespace

void InitTestData(Context& ctx)
{
    Model& m = ctx.model;
    m.TestData.fill(0);
    m.IsFactoryMode = 0;
    // Only a regular file counts; a shorter file is read as far as it goes and
    // the rest stays NUL.
    const auto bytes = ReadRegularFile(ctx.ProgramFolder() / "TestData.ini", kRecordSize);
    if (!bytes) return;
    std::array<char, kRecordSize> record{};
    std::copy(bytes->begin(), bytes->end(), record.begin());
    m.TestDataIniText.bytes = record;
    if (m.TestDataIniText.Trim() == ctx.variant.factoryMarker) m.IsFactoryMode = -1;
}

std::string ModelShowName(const Variant& v, std::string_view model)
{
    const std::string trimmed = TrimFixStr(model);
    return trimmed == v.modelId ? v.modelDisplayName : trimmed;
}

bool LoadTestDataFile(Model& m, const std::string& path, TestValues& values)
{
    const auto record = ReadRegularFile(path, kRecordSize);
    if (!record || record->size() != kRecordSize) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>((*record)[4 * i + k])); };
        values[i] = static_cast<Long>(byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24));
    }
    m.TestDataFileName = path;
    return true;
}

bool SaveTestDataFile(Model& m, const std::string& path, const TestValues& values)
{
    if (path.empty()) return false;
    std::string record(kRecordSize, '\0');
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto u = static_cast<std::uint32_t>(values[i]);
        for (std::size_t b = 0; b < 4; ++b) record[4 * i + b] = static_cast<char>((u >> (8 * b)) & 0xFF);
    }
    // The record replaces the first 128 bytes; a longer file keeps the rest.
    if (!SaveFileStart(path, record)) return false;
    m.TestDataFileName = path;
    return true;
}

} // namespace zt
