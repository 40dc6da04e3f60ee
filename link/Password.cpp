/*
 * Reads and checks the radio's programming password: SendPasswordRead asks for the block at
 * 0x7A10, IsPasswordReply recognises the answer, RadioPasswordOf takes the password out of it and
 * IsPasswordOk compares it with the one entered.
 */
#include "Password.h"

#include "FixText.h"

namespace zt {

bool SendPasswordRead(Context& ctx)
{
    const Model& m = ctx.model;
    const FrameBytes payload = {0x52, static_cast<Byte>(kPasswordBlockAddress >> 8),
                                static_cast<Byte>(kPasswordBlockAddress & 0xFF), static_cast<Byte>(m.ReadBlockSize)};
    // With a ReadBlockSize of 16 this expects 27 bytes, the size IsPasswordReply insists on.
    return SendFrame(ctx, payload, static_cast<int>(m.ReadBlockSize) + 11, false);
}

bool IsPasswordReply(const Model& m, const FrameBytes& reply)
{
    if (m.CommMode == kCommModeIdentify || reply.size() != 27 || reply[2] != 0x57) return false;
    const Long address = reply[3] * 256 + reply[4];
    // With 16 data bytes at offsets 6 to 21, the closing 06 must sit at offset 22.
    return address == kPasswordBlockAddress && reply.size() == static_cast<std::size_t>(reply[5]) + 11 &&
           reply[22] == kAckByte && m.CommStep == kCommStepBlocks;
}

std::string RadioPasswordOf(const FrameBytes& reply)
{
    std::string s;
    for (int i = kPasswordReplyFirst; i <= kPasswordReplyLast && static_cast<std::size_t>(i) < reply.size(); ++i) {
        const Byte b = reply[static_cast<std::size_t>(i)];
        // An erased block gives an empty password, which IsPasswordOk accepts.
        if (b == 0x00 || b == 0xFF) break;
        s.push_back(static_cast<char>(b));
    }
    return TrimFixStr(s);
}

bool IsPasswordOk(const Model& m, const FrameBytes& reply)
{
    const std::string radio = RadioPasswordOf(reply);
    return radio.empty() || radio == m.PassWord;
}

} // namespace zt
