#include "TestData.h"

#include <algorithm>

#include "RecordIo.h"
#include "SafeFile.h"

namespace zt {
namespace {

constexpr std::size_t kRecordSize = 128;
// The values fill the record, each a 4-byte little-endian Long.
static_assert(std::tuple_size_v<TestValues> * 4 == kRecordSize);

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
    ByteReader reader(*record);
    for (Long& v : values) reader.Get(v);
    m.TestDataFileName = path;
    return true;
}

bool SaveTestDataFile(Model& m, const std::string& path, const TestValues& values)
{
    if (path.empty()) return false;
    ByteWriter writer;
    for (Long v : values) writer.Put(v);
    // The record replaces the first 128 bytes; a longer file keeps the rest.
    if (!SaveFileStart(path, writer.Bytes())) return false;
    m.TestDataFileName = path;
    return true;
}

} // namespace zt
