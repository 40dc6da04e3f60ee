#pragma once
#include <optional>

namespace zt {

struct OsVersionInfo {
    int platformId = 0; // 2 is the NT family
    int major = 0;
    int minor = 0;
};

class IOsVersion {
public:
    virtual ~IOsVersion() = default;
    // Nothing when the query fails.
    virtual std::optional<OsVersionInfo> Query() = 0;
};

// Linux is never the NT 6.0 system the port rules single out.
class SystemOsVersion final : public IOsVersion {
public:
    std::optional<OsVersionInfo> Query() override { return OsVersionInfo{0, 0, 0}; }
};

} // namespace zt
