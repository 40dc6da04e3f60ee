/*
 * Places the settings files under the program folder and keeps the locale's decimal separator as
 * "." while the program runs. The current separator is stored in ctx.model.SavedDecimalSep so that
 * RestoreDecimalSeparator can put it back.
 */
#include "Settings.h"

#include <string>

#include "FixText.h"
#include "IniFile.h"

namespace zt {

std::filesystem::path SetupFilePath(const Context& ctx)
{
    return ctx.ProgramFolder() / "language" / "mysetup.ini";
}

std::filesystem::path SettingFilePath(const Context& ctx)
{
    return ctx.ProgramFolder() / "Setting.ini";
}

void SaveComPort(const Context& ctx, int port)
{
    ini::WriteString(SetupFilePath(ctx), "language", "comPort", std::to_string(port));
}

void UseDotAsDecimalSeparator(Context& ctx)
{
    Model& m = ctx.model;
    const auto sep = ctx.platform.locale->DecimalSeparator();
    // Utf8CharLength keeps a multi-byte first character whole. A locale separator of "," saves
    // ",", and the locale is set to "." only then.
    const std::size_t first = sep ? Utf8CharLength(*sep) : 0;
    // A separator that cannot be read counts as ".", so the exit never sets an invalid one.
    m.SavedDecimalSep = first > 0 ? sep->substr(0, first) : ".";
    if (m.SavedDecimalSep != ".") ctx.platform.locale->SetDecimalSeparator(".");
}

void RestoreDecimalSeparator(Context& ctx)
{
    const std::string& sep = ctx.model.SavedDecimalSep;
    // An empty saved value means UseDotAsDecimalSeparator never ran, so nothing is restored.
    if (!sep.empty() && sep != ".") ctx.platform.locale->SetDecimalSeparator(sep);
}

} // namespace zt
