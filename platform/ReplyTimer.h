#pragma once
#include <functional>

namespace zt {

// The timer that waits for the radio's reply. Once started it ticks every
// interval until it is stopped; starting it again restarts the interval. The
// handler runs on the UI thread, from the event loop.
class IReplyTimer {
public:
    virtual ~IReplyTimer() = default;
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetHandler(std::function<void()> handler) = 0;
};

} // namespace zt
