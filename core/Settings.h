#pragma once
// Where the program's settings files lie, and the user's decimal separator,
// which the program replaces with "." while it runs and puts back at its end.
#include <filesystem>

#include "Context.h"

namespace zt {

// <program folder>/language/mysetup.ini: language, serial port and first-run settings.
std::filesystem::path SetupFilePath(const Context& ctx);
// <program folder>/Setting.ini: the four feature flags.
std::filesystem::path SettingFilePath(const Context& ctx);

// Stores the serial port number (comPort) in the setup file.
void SaveComPort(const Context& ctx, int port);

// Saves the user's decimal separator (its first character; "." when it cannot
// be read) and sets "." in its place when it differs.
void UseDotAsDecimalSeparator(Context& ctx);

// Puts back the user's decimal separator saved by UseDotAsDecimalSeparator, when
// it was not ".".
void RestoreDecimalSeparator(Context& ctx);

} // namespace zt
