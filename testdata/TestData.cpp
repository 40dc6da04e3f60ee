#include "TestData.h"

#include <fstream>
#include <system_error>

namespace zt {
namespace {

constexpr std::size_t kRecordSize = 128;

} // namespace

void InitTestData(Context& ctx)
{
    Model& m = ctx.model;
    m.TestData.fill(0);
    m.IsFactoryMode = 0;
    const auto path = ctx.ProgramFolder() / "TestData.ini";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    // A shorter file is read as far as it goes; the rest stays NUL.
    std::array<char, kRecordSize> record{};
    in.read(record.data(), kRecordSize);
    if (in.bad()) return;
    m.TestDataIniText.bytes = record;
    if (m.TestDataIniText.Trim() == ctx.variant.factoryMarker) m.IsFactoryMode = -1;
}

std::string ModelShowName(const Variant& v, std::string_view model)
{
    const std::string trimmed = TrimFixStr(model);
    return trimmed == v.modelId ? v.modelDisplayName : trimmed;
}

void LoadTestDataFile(Model& m, const std::string& path, TestValues& values)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    std::array<unsigned char, kRecordSize> record{};
    in.read(reinterpret_cast<char*>(record.data()), kRecordSize);
    if (in.gcount() != static_cast<std::streamsize>(kRecordSize)) return;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::uint32_t u = record[4 * i] | (record[4 * i + 1] << 8) | (record[4 * i + 2] << 16) |
                                (static_cast<std::uint32_t>(record[4 * i + 3]) << 24);
        values[i] = static_cast<Long>(u);
    }
    m.TestDataFileName = path;
}

void SaveTestDataFile(Model& m, const std::string& path, const TestValues& values)
{
    if (path.empty()) return;
    std::array<char, kRecordSize> record{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto u = static_cast<std::uint32_t>(values[i]);
        for (int b = 0; b < 4; ++b) record[4 * i + b] = static_cast<char>((u >> (8 * b)) & 0xFF);
    }
    // Open for update so that a longer file keeps its tail; create it when missing.
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!f) f.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!f) return;
    f.seekp(0);
    f.write(record.data(), kRecordSize);
    f.flush();
    if (!f) return;
    m.TestDataFileName = path;
}

} // namespace zt
