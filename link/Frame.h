#pragma once
// The frame layer of the radio link: opening the port for a transfer, framing
// and sending requests, and checking replies.
//
// Frame: EE 01 payload checksum 45 01 FE, the checksum being the sum of the 01
// and the payload modulo 256. The radio answers some requests with the single
// byte 06 instead of a frame.
#include <array>
#include <vector>

#include "Context.h"

namespace zt {

using FrameBytes = std::vector<Byte>;

inline constexpr Byte kFrameStart = 0xEE;
inline constexpr Byte kFrameEnd = 0xFE;
inline constexpr Byte kAckByte = 0x06;
inline constexpr std::size_t kFrameOverhead = 6;
inline constexpr std::size_t kMaxPayload = 32;
// The interval of the reply timer.
inline constexpr int kWaitTimerMs = 300;
// The two letters the radio family answers program mode with.
inline constexpr std::array<Byte, 2> kFamilyLetters = {'Z', 'T'};
// The language text of every failure to open, set up or write the port.
inline constexpr Long kTextPortError = 2002;

// The frame of a payload.
FrameBytes BuildFrame(const FrameBytes& payload);

// Sum of bytes[from..to] modulo 256; indexes outside the array count as nothing.
Byte FrameChecksum(const FrameBytes& bytes, int from, int to);
// FrameChecksum(from, to) equals the byte at index at (false when at lies outside).
bool IsChecksumOk(const FrameBytes& bytes, int from, int to, int at);
// The frame of that length that starts at index 0 has both markers, the two
// fixed bytes and a correct checksum. A length below 6 is never a frame.
bool IsFrameValid(const FrameBytes& bytes, int length);
// The reply is exactly RecvLength bytes and a valid frame of that length.
bool IsExpectedFrame(const Model& m, const FrameBytes& reply);
// The reply is the single byte 06.
bool IsAckByte(const FrameBytes& reply);

// Prepares the addresses of the transfer mode CommMode and opens the port
// ComPort. CommMode other than 1, 2, 3: false without a message. Any failure of
// the port or the traffic log: text 2002 and false.
bool StartComm(Context& ctx);

// Opens the port ComPort (through the system's port list) with the line
// settings of the radio; closes it first when it is open. No message.
bool OpenCommPort(Context& ctx);
void CloseCommPort(Context& ctx);
bool IsCommPortOpen(const Context& ctx);

// Sends a new request (resend false: frames the payload, expects a reply of
// recvLength bytes) or the last frame again (resend true). Before the write the
// reply timer is (re)started and both buffers of the port are cleared. A payload
// of 0 or more than 32 bytes is refused with text 2002 and nothing else happens.
// A port that cannot be opened or written shows text 2002; the reply timer is
// then running all the same, so the time-out handling goes on as for a missing
// reply. True when the frame went to the port.
bool SendFrame(Context& ctx, const FrameBytes& payload, int recvLength, bool resend);
// Counts one more resend and sends the last frame again.
bool ResendFrame(Context& ctx);

} // namespace zt
