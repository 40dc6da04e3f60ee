/*
 * Plays the radio's side of the framed serial protocol. Feed appends incoming bytes to a buffer.
 * NextRequest takes one frame at a time from that buffer, drops bytes until it finds a start
 * marker, and counts the dropped bytes. Answer applies a request to the simulated memory and
 * builds the reply. A frame is EE 01, then the payload, then a checksum of byte 1 through the
 * payload's end, then 45 01 FE. Program turns program mode on and End turns it off; Identify, Read
 * and Write are answered only while it is on.
 */
#include "RadioProtocol.h"

#include <algorithm>

namespace zt::test {

namespace {

constexpr std::uint8_t kStart = 0xEE;

// The range from..to includes both ends, and the sum wraps modulo 256, e.g. 01 and 02 give 03.
std::uint8_t Sum(const SerialBytes& b, std::size_t from, std::size_t to)
{
    unsigned s = 0;
    for (std::size_t i = from; i <= to; ++i) s += b[i];
    return static_cast<std::uint8_t>(s & 0xFF);
}

SerialBytes Text(const std::string& s)
{
    return SerialBytes(s.begin(), s.end());
}

// Cuts s to n bytes or fills the rest with zero bytes, e.g. "AB" with n 4 gives 41 42 00 00.
SerialBytes Padded(const std::string& s, std::size_t n)
{
    SerialBytes b(n, 0x00);
    for (std::size_t i = 0; i < n && i < s.size(); ++i) b[i] = static_cast<std::uint8_t>(s[i]);
    return b;
}

// The end is inclusive: 0x5BF0 with length 16 ends at 0x5BFF and fits, with length 17 it does not.
bool Inside(int address, int length, int lo, int hi)
{
    return address >= lo && address + length - 1 <= hi;
}

// The areas the radio answers reads of, and the smaller part it takes writes to.
bool Readable(int address, int length)
{
    return length > 0 && (Inside(address, length, 0x0000, 0x5BFF) || Inside(address, length, 0x7A00, 0x7AFF) ||
                          Inside(address, length, 0x7FC0, 0x7FDF));
}

// Leaves out the 0x7A00 block, so reads there succeed but writes get a NAK.
bool Writable(int address, int length)
{
    return length > 0 && (Inside(address, length, 0x0000, 0x5BFF) || Inside(address, length, 0x7FC0, 0x7FDF));
}

} // namespace

const char* KindName(RadioProtocol::Kind kind)
{
    switch (kind) {
    case RadioProtocol::Kind::Program: return "program";
    case RadioProtocol::Kind::Identify: return "identify";
    case RadioProtocol::Kind::Read: return "read";
    case RadioProtocol::Kind::Write: return "write";
    case RadioProtocol::Kind::End: return "end";
    case RadioProtocol::Kind::Damaged: return "damaged";
    }
    return "?";
}

// Memory starts as zeros, the 0x7A00 block as 0xFF, then the model (6 bytes) goes to 0x7A00 and
// the band to 0x7A07.
RadioProtocol::RadioProtocol() : memory(kMemorySize, 0x00)
{
    std::fill(memory.begin() + 0x7A00, memory.begin() + 0x7B00, 0xFF);
    const SerialBytes model = Padded(identity.model, 6);
    std::copy(model.begin(), model.end(), memory.begin() + 0x7A00);
    memory[0x7A07] = identity.band;
}

// E.g. payload 02 becomes EE 01 02 03 45 01 FE, since 01 + 02 = 03.
SerialBytes RadioProtocol::Frame(const SerialBytes& payload)
{
    SerialBytes f{kStart, 0x01};
    f.insert(f.end(), payload.begin(), payload.end());
    f.push_back(Sum(f, 1, f.size() - 1));
    f.insert(f.end(), {0x45, 0x01, 0xFE});
    return f;
}

SerialBytes RadioProtocol::IdentifyFrame(const Identity& id)
{
    SerialBytes p{'I'};
    const auto model = Padded(id.model, 7);
    const auto version = Padded(id.version, 4);
    p.insert(p.end(), model.begin(), model.end());
    p.push_back(id.band);
    p.insert(p.end(), version.begin(), version.end());
    p.insert(p.end(), id.spare.begin(), id.spare.end());
    p.push_back(kAck);
    return Frame(p);
}

// Does no bounds check itself; Answer calls it only after Readable passes. The address goes high
// byte first.
SerialBytes RadioProtocol::ReadReply(int address, int length) const
{
    SerialBytes p{'W', static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
                  static_cast<std::uint8_t>(length)};
    p.insert(p.end(), memory.begin() + address, memory.begin() + address + length);
    p.push_back(kAck);
    return Frame(p);
}

// Only the first four characters are stored; a shorter password leaves the rest 0xFF, e.g. "ab"
// gives 'a' 'b' FF FF.
void RadioProtocol::SetPassword(const std::string& password)
{
    for (std::size_t i = 0; i < 4; ++i)
        memory[0x7A18 + i] = i < password.size() ? static_cast<std::uint8_t>(password[i]) : 0xFF;
}

void RadioProtocol::Feed(const SerialBytes& bytes)
{
    in_.insert(in_.end(), bytes.begin(), bytes.end());
}

std::optional<RadioProtocol::Request> RadioProtocol::NextRequest()
{
    for (;;) {
        // Look for the start of a frame.
        std::size_t skip = 0;
        while (skip < in_.size() && in_[skip] != kStart) ++skip;
        if (skip) {
            discarded_ += skip;
            in_.erase(in_.begin(), in_.begin() + static_cast<long>(skip));
        }
        // The start marker, 01 and the command byte are all needed before the frame's kind can be
        // told.
        if (in_.size() < 3) return std::nullopt;
        // Only the start byte is dropped, so a later EE in the buffer can still start a frame.
        if (in_[1] != 0x01) {
            ++discarded_;
            in_.erase(in_.begin());
            continue;
        }
        // The command byte tells the length of the payload.
        std::size_t payload = 0;
        Kind kind = Kind::Damaged;
        // Payload counts the command byte, and total adds the six framing bytes: a Read is 'R',
        // address high, address low, length, so 4 + 6 = 10 bytes.
        switch (in_[2]) {
        case 'P': payload = 7, kind = Kind::Program; break;
        case 0x02: payload = 1, kind = Kind::Identify; break;
        case 'R': payload = 4, kind = Kind::Read; break;
        case 'E': payload = 3, kind = Kind::End; break;
        case 'W':
            // A write's length sits at index 5, so its size is unknown until then; its payload is
            // 'W', address, length, data and a closing ACK.
            if (in_.size() < 6) return std::nullopt;
            payload = 4 + static_cast<std::size_t>(in_[5]) + 1;
            kind = Kind::Write;
            break;
        default: break;
        }
        if (kind == Kind::Damaged) {
            ++discarded_;
            in_.erase(in_.begin());
            continue;
        }
        const std::size_t total = payload + 6;
        if (in_.size() < total) return std::nullopt;
        Request r;
        r.frame.assign(in_.begin(), in_.begin() + static_cast<long>(total));
        const SerialBytes& f = r.frame;
        // The checksum sits just before the trailer and covers index 1 up to the payload's last
        // byte.
        bool valid =
            f[total - 3] == 0x45 && f[total - 2] == 0x01 && f[total - 1] == 0xFE && Sum(f, 1, total - 5) == f[total - 4];
        if (kind == Kind::Program) valid = valid && SerialBytes(f.begin() + 2, f.begin() + 9) == Text("PROGRAM");
        if (kind == Kind::End) valid = valid && SerialBytes(f.begin() + 2, f.begin() + 5) == Text("END");
        if (kind == Kind::Write) valid = valid && f[total - 5] == kAck;
        // Only the first byte is dropped, so a start marker inside the bad frame is found on the
        // next call; Answer sends nothing for a Damaged request.
        if (!valid) {
            // No answer; the next start marker may lie inside these bytes.
            r.kind = Kind::Damaged;
            r.outcome = "no answer";
            ++discarded_;
            in_.erase(in_.begin());
            return r;
        }
        in_.erase(in_.begin(), in_.begin() + static_cast<long>(total));
        r.kind = kind;
        if (kind == Kind::Read || kind == Kind::Write) {
            // The address is big-endian: bytes 12 34 give 0x1234.
            r.address = f[3] * 256 + f[4];
            r.length = f[5];
        }
        if (kind == Kind::Write) r.data.assign(f.begin() + 6, f.begin() + 6 + r.length);
        return r;
    }
}

// Records the outcome and the answer in r. A read or write outside its area gets a single NAK; an
// accepted write is copied into memory.
SerialBytes RadioProtocol::Answer(Request& r)
{
    SerialBytes a;
    switch (r.kind) {
    case Kind::Program:
        programMode = true;
        a = Frame({static_cast<std::uint8_t>(family[0]), static_cast<std::uint8_t>(family[1]), kAck});
        r.outcome = "reply";
        break;
    case Kind::End:
        programMode = false;
        a = {kAck};
        r.outcome = "ack";
        break;
    case Kind::Identify:
    case Kind::Read:
    case Kind::Write:
        if (!programMode) {
            r.outcome = "not in program mode";
            // Returns before r.answer is set, so r.answer keeps whatever it held before.
            return {};
        }
        if (r.kind == Kind::Identify) {
            a = IdentifyFrame(identity);
            r.outcome = "reply";
        } else if (r.kind == Kind::Read) {
            if (!Readable(r.address, r.length)) {
                a = {kNak};
                r.outcome = "nak";
                break;
            }
            a = ReadReply(r.address, r.length);
            r.outcome = "reply";
        } else {
            if (!Writable(r.address, r.length)) {
                a = {kNak};
                r.outcome = "nak";
                break;
            }
            std::copy(r.data.begin(), r.data.end(), memory.begin() + r.address);
            a = {kAck};
            r.outcome = "ack";
        }
        break;
    case Kind::Damaged: break;
    }
    r.answer = a;
    return a;
}

} // namespace zt::test
