#pragma once
// The radio's side of the serial protocol, without a line: it finds the
// requests in the bytes the program sends and answers each from its memory.
// RadioSimulator runs it behind a pseudo-terminal; the exchange tests hand it
// the frames the fake serial link was given.
//
// Requests are frames (EE 01 payload checksum 45 01 FE, checksum = sum of 01
// and the payload modulo 256); the command byte tells the payload's length:
//   "PROGRAM"                 -> frame: two family letters, 06; enters program mode
//   02                        -> frame: 49, model (7), band, version (4), 2 spare bytes, 06
//   52 addr-hi addr-lo len    -> frame: 57 addr-hi addr-lo len, len data bytes, 06
//   57 addr-hi addr-lo len data... 06 -> 06 (the data is stored)
//   "END"                     -> 06; leaves program mode
// Identify, read and write are answered only in program mode ("END" always is).
// Memory: 0x0000-0x5BFF, 0x7A00-0x7AFF (identification area, read-only) and
// 0x7FC0-0x7FDF. A read or write that does not lie inside one of them, and a
// write into the identification area, is answered with 15 (negative
// acknowledgement). A damaged frame (wrong marker, fixed byte or checksum) gets
// no answer; the radio looks for the next 0xEE.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SerialLink.h"

namespace zt::test {

class RadioProtocol {
public:
    enum class Kind { Program, Identify, Read, Write, End, Damaged };

    // What the identify reply carries, byte for byte.
    struct Identity {
        std::string model = "ZTVHF";  // 7 bytes, padded with 0x00 (may hold any byte)
        std::uint8_t band = 1;
        std::string version = "V100"; // 4 bytes, padded with 0x00
        std::array<std::uint8_t, 2> spare{0, 0};
    };

    // One request as the radio saw it.
    struct Request {
        Kind kind = Kind::Damaged;
        int address = -1;    // read and write
        int length = 0;      // read and write
        SerialBytes data;    // write
        SerialBytes frame;   // all bytes of the request
        std::string outcome; // "reply", "ack", "nak", "ignored", "reply lost", "not in program mode", "no answer"
        SerialBytes answer;  // what was sent back once, before any fault but a NAK
    };

    static constexpr std::uint8_t kAck = 0x06;
    static constexpr std::uint8_t kNak = 0x15;
    static constexpr int kMemorySize = 0x8000;

    // A blank identification area that names the radio.
    RadioProtocol();

    // ---- the line ----
    // Bytes from the program.
    void Feed(const SerialBytes& bytes);
    // The next complete request in what was fed, a damaged one included (its
    // outcome "no answer"); nothing while the next request is incomplete.
    std::optional<Request> NextRequest();
    std::size_t Buffered() const { return in_.size(); }
    // Bytes dropped while looking for the start of a frame.
    std::size_t Discarded() const { return discarded_; }

    // Acts on a request and gives its answer (empty for none); sets the
    // request's outcome and answer.
    SerialBytes Answer(Request& r);

    // ---- frames ----
    static SerialBytes Frame(const SerialBytes& payload);
    static SerialBytes IdentifyFrame(const Identity& id);
    // The reply to a read of `length` bytes at the address.
    SerialBytes ReadReply(int address, int length = 16) const;

    // ---- the radio ----
    // The programming password at 0x7A18-0x7A1B: the characters, padded with 0xFF.
    void SetPassword(const std::string& password);

    std::vector<std::uint8_t> memory;
    Identity identity;
    std::array<char, 2> family{'Z', 'T'};
    bool programMode = false;

private:
    SerialBytes in_;
    std::size_t discarded_ = 0;
};

const char* KindName(RadioProtocol::Kind kind);

} // namespace zt::test
