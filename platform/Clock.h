/*
 * Holds a date and time as plain integer fields, with the current one read through an overridable
 * clock interface.
 */
#pragma once

namespace zt {

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() = 0;
};

class SystemClock final : public IClock {
public:
    DateTime Now() override;
};

} // namespace zt
