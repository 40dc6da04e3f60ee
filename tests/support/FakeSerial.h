#pragma once
// Scriptable stand-ins for the serial link and the reply timer.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ReplyTimer.h"
#include "SerialLink.h"

namespace zt::test {

// Records every call in `calls` ("open /dev/x", "threshold 9", "clear output",
// "clear input", "write EE 01 ...", "close") and keeps what was written.
// Bytes given to Receive wait in the input buffer; once at least the threshold
// is waiting, all of them go to the reply handler as one reply, as the real link does.
class FakeSerialLink final : public ISerialLink {
public:
    bool Open(const std::string& device) override;
    void Close() override;
    bool IsOpen() const override { return open; }
    void SetReceiveThreshold(int bytes) override;
    bool ClearOutput() override;
    bool ClearInput() override;
    bool Write(const SerialBytes& bytes) override;
    SerialError LastError() const override { return lastError; }
    std::string LastErrorText() const override { return "fake serial error"; }
    void SetReplyHandler(ReplyHandler handler) override { onReply = std::move(handler); }
    void SetErrorHandler(ErrorHandler handler) override { onError = std::move(handler); }

    // Bytes from the radio's side.
    void Receive(const SerialBytes& bytes);
    // The device goes away: the port closes and the error handler hears of it.
    void Vanish();

    // Script: failures of the next calls (each entry is used once; empty = succeed).
    std::deque<SerialError> openFailures;  // None in an entry means that open succeeds
    std::deque<SerialError> writeFailures;
    // Called after each successful write with the bytes written (e.g. to answer).
    std::function<void(const SerialBytes&)> onWrite;

    bool open = false;
    std::string device;
    int threshold = 1;
    SerialBytes input;
    std::vector<SerialBytes> written;
    std::vector<std::string> calls;
    SerialError lastError = SerialError::None;
    ReplyHandler onReply;
    ErrorHandler onError;
};

// Never ticks on its own: Fire() runs the handler when the timer is active.
class FakeReplyTimer final : public IReplyTimer {
public:
    void Start(int intervalMs) override
    {
        active = true;
        interval = intervalMs;
        ++starts;
    }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }
    void SetHandler(std::function<void()> h) override { handler = std::move(h); }
    // One tick; false when the timer was not running.
    bool Fire();

    bool active = false;
    int interval = 0;
    int starts = 0;
    std::function<void()> handler;
};

// "EE 01 50": bytes as upper-case hexadecimal, one blank between bytes.
std::string Hex(const SerialBytes& bytes);
// The reverse: "EE 01 50" (blanks optional) to bytes.
SerialBytes Bytes(const std::string& hex);

} // namespace zt::test
