/*
 * Wraps a repeating, precise QTimer that calls the stored handler on each timeout until Stop.
 */
#include "QtReplyTimer.h"

namespace zt {

QtReplyTimer::QtReplyTimer()
{
    timer_.setSingleShot(false);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (handler_) {
            // The handler is copied before the call, so it may replace itself through SetHandler
            // while it runs.
            auto handler = handler_;
            handler();
        }
    });
}

void QtReplyTimer::Start(int intervalMs)
{
    timer_.start(intervalMs);
}

void QtReplyTimer::Stop()
{
    timer_.stop();
}

bool QtReplyTimer::IsActive() const
{
    return timer_.isActive();
}

} // namespace zt
