/*
 * The Qt implementation of IFileDialogs, where each call runs one modal dialog and returns a path,
 * or nothing when cancelled.
 */
#pragma once
#include "FileDialogs.h"

namespace zt {

class QtFileDialogs final : public IFileDialogs {
public:
    std::optional<std::string> OpenFile(const std::string& title, const std::string& filter,
                                        const std::string& startName) override;
    std::optional<std::string> SaveFile(const std::string& title, const std::string& filter,
                                        const std::string& startName, ReplacePrompt replace) override;
};

} // namespace zt
