#pragma once
#include <optional>
#include <string>

namespace zt {

// The user's decimal separator. The program formats numbers with "." on its own,
// so the Linux side never changes anything.
class ILocale {
public:
    virtual ~ILocale() = default;
    // The user's decimal separator, or nothing when it cannot be read.
    virtual std::optional<std::string> DecimalSeparator() = 0;
    virtual void SetDecimalSeparator(const std::string& sep) = 0;
};

class SystemLocale final : public ILocale {
public:
    std::optional<std::string> DecimalSeparator() override { return std::string("."); }
    void SetDecimalSeparator(const std::string&) override {}
};

} // namespace zt
