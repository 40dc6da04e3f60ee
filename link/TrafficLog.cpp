#include "TrafficLog.h"

#include <fstream>
#include <system_error>

#include "NumberText.h"

namespace zt {

namespace {

bool IsSecretAddress(long address)
{
    return (address >= 0x7A18 && address <= 0x7A1B) || (address >= 0x58D2 && address <= 0x58D4);
}

} // namespace

std::filesystem::path LogFileName(const std::filesystem::path& folder, const DateTime& now)
{
    // The ISO date: a user's short date form may hold "/", which no file name can.
    const std::string date = ZeroFilled(now.year, 4) + "-" + ZeroFilled(now.month, 2) + "-" + ZeroFilled(now.day, 2);
    const auto first = folder / (date + ".txt");
    std::error_code ec;
    if (!std::filesystem::exists(first, ec)) return first;
    return folder / (date + "_" + std::to_string(now.hour) + "_" + std::to_string(now.minute) + "_" +
                     std::to_string(now.second) + ".txt");
}

std::string LogBytesText(const std::vector<Byte>& bytes, std::string_view prefix)
{
    // Find the data bytes of block frames wherever they lie in what was received
    // (a stray byte or a second reply may come before them).
    std::vector<bool> secret(bytes.size(), false);
    for (std::size_t p = 0; p + 5 < bytes.size(); ++p) {
        if (bytes[p] != 0xEE || bytes[p + 1] != 0x01 || bytes[p + 2] != 0x57) continue;
        const long address = bytes[p + 3] * 256L + bytes[p + 4];
        const std::size_t length = bytes[p + 5];
        for (std::size_t i = 0; i < length && p + 6 + i < bytes.size(); ++i)
            if (IsSecretAddress(address + static_cast<long>(i))) secret[p + 6 + i] = true;
    }
    static const char* digits = "0123456789ABCDEF";
    std::string s(prefix);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        s += ' ';
        if (secret[i]) {
            s += "**";
        } else {
            s += digits[bytes[i] >> 4];
            s += digits[bytes[i] & 15];
        }
    }
    return s;
}

bool OpenLog(Context& ctx)
{
    if (ctx.model.LogEnabled == 0) return true;
    const auto path = LogFileName(ctx.ProgramFolder(), ctx.platform.clock->Now());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        ctx.model.LogFilePath.clear();
        return false;
    }
    ctx.model.LogFilePath = path.string();
    return true;
}

void LogLine(Context& ctx, std::string_view text)
{
    if (ctx.model.LogEnabled == 0 || ctx.model.LogFilePath.empty()) return;
    // Each entry in quotes, as the old log files hold them.
    std::ofstream out(ctx.model.LogFilePath, std::ios::binary | std::ios::app);
    out << '"' << text << "\"\r\n";
}

void LogBytes(Context& ctx, const std::vector<Byte>& bytes, std::string_view prefix)
{
    if (ctx.model.LogEnabled == 0) return;
    LogLine(ctx, LogBytesText(bytes, prefix));
}

void CloseLog(Context& ctx)
{
    if (ctx.model.LogEnabled == 0) return;
    ctx.model.LogFilePath.clear();
}

} // namespace zt
