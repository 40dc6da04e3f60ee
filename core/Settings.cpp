#include "Settings.h"

#include <optional>
#include <string>

namespace zt {
namespace {

// The first character of a UTF-8 text (all of its bytes), or nothing when the
// text does not start with a whole character.
std::optional<std::string> FirstCharacter(const std::string& s)
{
    if (s.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                          : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || s.size() < n) return std::nullopt;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return std::nullopt;
    return s.substr(0, n);
}

} // namespace

std::filesystem::path SetupFilePath(const Context& ctx)
{
    return ctx.ProgramFolder() / "language" / "mysetup.ini";
}

std::filesystem::path SettingFilePath(const Context& ctx)
{
    return ctx.ProgramFolder() / "Setting.ini";
}

void UseDotAsDecimalSeparator(Context& ctx)
{
    Model& m = ctx.model;
    const auto sep = ctx.platform.locale->DecimalSeparator();
    const auto first = sep ? FirstCharacter(*sep) : std::nullopt;
    // A separator that cannot be read counts as ".", so the exit never sets an invalid one.
    m.SavedDecimalSep = first.value_or(".");
    if (m.SavedDecimalSep != ".") ctx.platform.locale->SetDecimalSeparator(".");
}

void RestoreDecimalSeparator(Context& ctx)
{
    const std::string& sep = ctx.model.SavedDecimalSep;
    if (!sep.empty() && sep != ".") ctx.platform.locale->SetDecimalSeparator(sep);
}

} // namespace zt
