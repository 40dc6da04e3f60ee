/*
 * Builds, sends and checks the framed messages of the serial link and opens and closes its port.
 * BuildFrame wraps a payload in a start byte, 01, a checksum and three trailer bytes. SendFrame
 * stores the frame in the model with the expected reply length and starts the reply timer, and
 * ResendFrame sends the stored frame again. IsExpectedFrame accepts a reply only at exactly that
 * length, with the same framing and a matching checksum. StartComm must run before the first send:
 * it sets the mode's address range and opens the log and the port.
 */
#include "Frame.h"

#include <optional>

#include "LangText.h"
#include "PortList.h"
#include "TrafficLog.h"

namespace zt {

namespace {

void ShowPortError(Context& ctx)
{
    ctx.Messages().Show(GetLangText(ctx, kTextPortError), MsgButtons::Ok);
}

std::optional<Byte> At(const FrameBytes& b, int i)
{
    // An index out of range gives no value, so the checksum and frame tests never read past the
    // buffer.
    if (i < 0 || static_cast<std::size_t>(i) >= b.size()) return std::nullopt;
    return b[static_cast<std::size_t>(i)];
}

} // namespace

FrameBytes BuildFrame(const FrameBytes& payload)
{
    FrameBytes f;
    f.reserve(payload.size() + kFrameOverhead);
    f.push_back(kFrameStart);
    f.push_back(0x01);
    f.insert(f.end(), payload.begin(), payload.end());
    // The checksum covers index 1 through the last payload byte: the 01 and the payload. Payload
    // {0x02} sums to 0x01 + 0x02 = 0x03, giving start, 01, 02, 03, 45, 01, end.
    f.push_back(FrameChecksum(f, 1, static_cast<int>(payload.size()) + 1));
    f.push_back(0x45);
    f.push_back(0x01);
    f.push_back(kFrameEnd);
    return f;
}

Byte FrameChecksum(const FrameBytes& bytes, int from, int to)
{
    unsigned sum = 0;
    for (int i = from; i <= to; ++i)
        if (auto b = At(bytes, i)) sum += *b;
    // Only the low eight bits of the sum are kept; bytes outside the buffer add nothing.
    return static_cast<Byte>(sum & 0xFF);
}

bool IsChecksumOk(const FrameBytes& bytes, int from, int to, int at)
{
    const auto b = At(bytes, at);
    return b && FrameChecksum(bytes, from, to) == *b;
}

bool IsFrameValid(const FrameBytes& bytes, int length)
{
    if (length < static_cast<int>(kFrameOverhead) || static_cast<std::size_t>(length) > bytes.size()) return false;
    // The ranges mirror BuildFrame: the checksum sits at length - 4 and covers 1 to length - 5.
    // For the 7-byte frame above, that is indices 1 to 2 with the sum at 3.
    return bytes[0] == kFrameStart && bytes[1] == 0x01 && bytes[length - 3] == 0x45 && bytes[length - 2] == 0x01 &&
           bytes[length - 1] == kFrameEnd && IsChecksumOk(bytes, 1, length - 5, length - 4);
}

bool IsExpectedFrame(const Model& m, const FrameBytes& reply)
{
    // The size must match exactly; a longer reply fails even if it begins with a good frame.
    return static_cast<int>(reply.size()) == m.RecvLength && IsFrameValid(reply, m.RecvLength);
}

bool IsAckByte(const FrameBytes& reply)
{
    return reply.size() == 1 && reply[0] == kAckByte;
}

bool OpenCommPort(Context& ctx)
{
    ISerialLink* link = ctx.platform.serialLink;
    if (!link) return false;
    // An open link is always closed first, so a changed ComPort takes effect; an unknown port
    // leaves the link closed.
    if (link->IsOpen()) link->Close();
    const auto device = DeviceOfPort(*ctx.platform.serialPorts, ctx.model.ComPort);
    if (!device) return false;
    return link->Open(*device);
}

void CloseCommPort(Context& ctx)
{
    if (ctx.platform.serialLink && ctx.platform.serialLink->IsOpen()) ctx.platform.serialLink->Close();
}

bool IsCommPortOpen(const Context& ctx)
{
    return ctx.platform.serialLink && ctx.platform.serialLink->IsOpen();
}

bool StartComm(Context& ctx)
{
    Model& m = ctx.model;
    switch (m.CommMode) {
    case kCommModeRead:
        // Each mode puts CommAddr one block below its first address, because the first request
        // adds a block before asking for the next address.
        m.CommEndAddr = 0x5BF0;
        m.CommAddr = -m.ReadBlockSize;
        break;
    case kCommModeWrite:
        m.CommEndAddr = 0x5BF0;
        m.CommAddr = -m.WriteBlockSize;
        break;
    case kCommModeIdentify:
        m.CommEndAddr = 0x7AFF;
        m.CommAddr = 0x7A00 - m.ReadBlockSize;
        break;
    default: return false;
    }
    if (ctx.platform.replyTimer) ctx.platform.replyTimer->Stop();
    m.CommStep = kCommStepIdle;
    CloseCommPort(ctx);
    // The log opens before the port; either failure shows the port error and leaves the port
    // closed.
    if (!OpenLog(ctx)) {
        ShowPortError(ctx);
        return false;
    }
    LogLine(ctx, "Start ComPort Commnunication.");
    if (!OpenCommPort(ctx)) {
        ShowPortError(ctx);
        return false;
    }
    m.LastPercent = 0;
    return true;
}

bool SendFrame(Context& ctx, const FrameBytes& payload, int recvLength, bool resend)
{
    Model& m = ctx.model;
    if (!resend) {
        if (payload.empty() || payload.size() > kMaxPayload) {
            ShowPortError(ctx);
            return false;
        }
        // A resend keeps RecvLength, SendCount and SendBuffer from the first send, and its
        // recvLength is not used.
        m.RecvLength = static_cast<Integer>(recvLength);
        m.SendCount = 0;
        m.SendLength = static_cast<Integer>(payload.size());
        m.SendBuffer = BuildFrame(payload);
    }
    ISerialLink* link = ctx.platform.serialLink;
    IReplyTimer* timer = ctx.platform.replyTimer;
    if (!link || (!link->IsOpen() && !OpenCommPort(ctx))) {
        // Without a port the request counts as unanswered: the timer brings the
        // resend and, in the end, the question to retry.
        if (timer) timer->Start(kWaitTimerMs);
        ShowPortError(ctx);
        return false;
    }
    link->SetReceiveThreshold(m.RecvLength);
    // The timer starts before the buffers are cleared and written, so a failed write also ends in
    // a timeout and a resend.
    if (timer) timer->Start(kWaitTimerMs);
    if (!link->ClearOutput() || !link->ClearInput() || !link->Write(m.SendBuffer)) {
        ShowPortError(ctx);
        return false;
    }
    LogBytes(ctx, m.SendBuffer, "ToRadio:");
    return true;
}

bool ResendFrame(Context& ctx)
{
    // SendCount is raised before the send; the empty payload is never checked because a resend
    // skips the build step.
    ++ctx.model.SendCount;
    return SendFrame(ctx, {}, ctx.model.RecvLength, true);
}

} // namespace zt
