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
    // A date in the user's short date form. The Linux side has no such setting
    // that the program reads and writes the ISO form yyyy-mm-dd.
    virtual std::string ShortDate(int year, int month, int day)
    {
        const auto pad = [](int v, std::size_t width) {
            std::string s = std::to_string(v);
            return s.size() < width ? std::string(width - s.size(), '0') + s : s;
        };
        return pad(year, 4) + "-" + pad(month, 2) + "-" + pad(day, 2);
    }
};

class SystemLocale final : public ILocale {
public:
    std::optional<std::string> DecimalSeparator() override { return std::string("."); }
    void SetDecimalSeparator(const std::string&) override {}
};

} // namespace zt
