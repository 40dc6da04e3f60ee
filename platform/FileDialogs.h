#pragma once
#include <optional>
#include <string>

namespace zt {

// Whether a save dialog asks before it replaces a file that exists (the user can
// then choose another name or cancel).
enum class ReplacePrompt { None, Ask };

// Open and save dialogs. A cancelled dialog returns no file.
// filter uses the old "Text|*.ext|Text|*.ext" form.
class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    virtual std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                                const std::string& startName) = 0;
    virtual std::optional<std::string> SaveFile(const std::string& title, const std::string& filter,
                                                const std::string& startName,
                                                ReplacePrompt replace = ReplacePrompt::None) = 0;
};

// The same filter in the form of Qt's file dialogs, entries joined by ";;": each
// entry is its name followed by its patterns in parentheses, blank-separated; a
// name that ends with its patterns already shows them once. "Data File
// (*.dat)|*.dat|All|*.*" becomes "Data File (*.dat);;All (*.*)". An odd last part
// (a name without patterns) is left out.
std::string ToQtFilter(const std::string& oldFilter);

} // namespace zt
