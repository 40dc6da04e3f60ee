// libFuzzer target of the frame checks and the reply tests: any bytes from the
// line, of any length, are taken or refused without reading outside them; a
// frame is valid exactly when it is the frame its payload builds; and every
// change of one byte of a built frame is caught.
#include <cstdint>

#include "Exchange.h"
#include "FuzzSupport.h"
#include "Password.h"

using namespace zt;

namespace {

// The reference: the frame of `length` bytes at the start is the one its payload builds.
bool BuildsItself(const FrameBytes& bytes, std::size_t length)
{
    if (length < kFrameOverhead || length > bytes.size()) return false;
    const FrameBytes payload(bytes.begin() + 2, bytes.begin() + static_cast<long>(length) - 4);
    return BuildFrame(payload) == FrameBytes(bytes.begin(), bytes.begin() + static_cast<long>(length));
}

Byte Sum(const FrameBytes& bytes, int from, int to)
{
    unsigned sum = 0;
    for (int i = std::max(from, 0); i <= to && i < static_cast<int>(bytes.size()); ++i) sum += bytes[static_cast<std::size_t>(i)];
    return static_cast<Byte>(sum & 0xFF);
}

void CheckFrameTests(const FrameBytes& bytes)
{
    const int size = static_cast<int>(bytes.size());
    for (int length : {size, size - 1, 6, 9, 22, 27, 0, size + 1}) {
        FUZZ_ASSERT(IsFrameValid(bytes, length) == (length >= 0 && BuildsItself(bytes, static_cast<std::size_t>(length))));
    }
    Model m;
    m.RecvLength = static_cast<Integer>(size);
    FUZZ_ASSERT(IsExpectedFrame(m, bytes) == IsFrameValid(bytes, size));
    m.RecvLength = static_cast<Integer>(size + 1);
    FUZZ_ASSERT(!IsExpectedFrame(m, bytes));
    FUZZ_ASSERT(IsAckByte(bytes) == (size == 1 && bytes[0] == kAckByte));

    // Checksums over index ranges the bytes choose, inside or outside.
    if (size >= 3) {
        const int from = static_cast<std::int8_t>(bytes[0]), to = static_cast<std::int8_t>(bytes[1]) + 40;
        const int at = static_cast<std::int8_t>(bytes[2]) + 10;
        FUZZ_ASSERT(FrameChecksum(bytes, from, to) == Sum(bytes, from, to));
        FUZZ_ASSERT(IsChecksumOk(bytes, from, to, at) ==
                    (at >= 0 && at < size && Sum(bytes, from, to) == bytes[static_cast<std::size_t>(at)]));
    }
}

// The exchange's reply tests on the bytes as a reply: they only ever take
// replies of their own length, and what they decode stays in its bounds.
void CheckReplyTests(const FrameBytes& bytes)
{
    if (IsProgramReply(bytes)) FUZZ_ASSERT(bytes.size() == 9);
    IdentifyReply id;
    if (ParseIdentifyReply(bytes, id)) {
        FUZZ_ASSERT(bytes.size() == 22);
        FUZZ_ASSERT(id.model.size() <= 7 && id.version.size() <= 4);
        FUZZ_ASSERT((id.band & 0x0F) <= 7 && id.band <= 0x37);
    }
    Model m;
    m.ReadBlockSize = 16;
    m.CommMode = kCommModeRead;
    m.CommStep = kCommStepBlocks;
    if (bytes.size() >= 5) m.CommAddr = bytes[3] * 256 + bytes[4];
    if (IsReadReply(m, bytes)) FUZZ_ASSERT(bytes.size() == 27 && bytes[22] == kAckByte);
    if (IsPasswordReply(m, bytes)) FUZZ_ASSERT(bytes.size() == 27 && bytes[3] == 0x7A && bytes[4] == 0x10);
    FUZZ_ASSERT(RadioPasswordOf(bytes).size() <= 4);
}

// A frame built from the bytes (as a payload of at most 32 bytes) is valid, and
// no change of one of its bytes leaves it valid.
void CheckBuiltFrame(const FrameBytes& bytes)
{
    if (bytes.size() < 2) return;
    const std::size_t n = std::min<std::size_t>(1 + bytes[0] % kMaxPayload, bytes.size() - 1);
    const FrameBytes payload(bytes.begin() + 1, bytes.begin() + 1 + static_cast<long>(n));
    FrameBytes frame = BuildFrame(payload);
    const int length = static_cast<int>(frame.size());
    FUZZ_ASSERT(length == static_cast<int>(n + kFrameOverhead));
    FUZZ_ASSERT(IsFrameValid(frame, length));
    const std::size_t at = bytes[1] % frame.size();
    const Byte change = static_cast<Byte>(bytes.back() | 1); // never zero
    frame[at] = static_cast<Byte>(frame[at] ^ change);
    FUZZ_ASSERT(!IsFrameValid(frame, length));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FrameBytes bytes(data, data + size);
    CheckFrameTests(bytes);
    CheckReplyTests(bytes);
    CheckBuiltFrame(bytes);
    return 0;
}
