#pragma once
#include <optional>
#include <string>

namespace zt {

// Open and save dialogs. A cancelled dialog returns no file.
// filter uses the old "Text|*.ext|Text|*.ext" form.
class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    virtual std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                                const std::string& startName) = 0;
    virtual std::optional<std::string> SaveFile(const std::string& title, const std::string& filter,
                                                const std::string& startName) = 0;
};

} // namespace zt
