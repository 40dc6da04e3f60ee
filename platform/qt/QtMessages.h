#pragma once
#include <string>

#include "Messages.h"

namespace zt {

// Message boxes on Qt widgets; texts are always plain text.
class QtMessages final : public IMessages {
public:
    explicit QtMessages(std::string applicationTitle) : title_(std::move(applicationTitle)) {}
    MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption) override;

private:
    std::string title_;
};

} // namespace zt
