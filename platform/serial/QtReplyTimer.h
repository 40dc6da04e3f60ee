#pragma once
#include <QTimer>

#include "ReplyTimer.h"

namespace zt {

// The reply timer on QTimer. Lives on the UI thread.
class QtReplyTimer final : public IReplyTimer {
public:
    QtReplyTimer();
    void Start(int intervalMs) override;
    void Stop() override;
    bool IsActive() const override;
    void SetHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

private:
    QTimer timer_;
    std::function<void()> handler_;
};

} // namespace zt
