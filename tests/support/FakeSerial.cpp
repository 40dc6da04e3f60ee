/*
 * Scripted serial link and reply timer for the transfer tests. Every link call is appended to
 * `calls` as text, so a test can check the order of calls. Open and Write take scripted failures
 * from the fronts of their queues. Receive gathers incoming bytes until the receive threshold is
 * reached, then hands them all to onReply in one call. Hex and Bytes convert between bytes and
 * space-separated hex text.
 */
#include "FakeSerial.h"

#include <cctype>
#include <stdexcept>

namespace zt::test {

bool FakeSerialLink::Open(const std::string& dev)
{
    calls.push_back("open " + dev);
    // A link that is open is closed before reopening. The threshold goes back to 1 even when this
    // open fails.
    if (open) open = false;
    threshold = 1;
    SerialError e = SerialError::None;
    // A None entry still uses up one queue entry and lets this open succeed.
    if (!openFailures.empty()) {
        e = openFailures.front();
        openFailures.pop_front();
    }
    if (e != SerialError::None) {
        lastError = e;
        return false;
    }
    open = true;
    device = dev;
    // Bytes left over from the previous session are dropped.
    input.clear();
    return true;
}

void FakeSerialLink::Close()
{
    calls.push_back("close");
    open = false;
}

void FakeSerialLink::SetReceiveThreshold(int bytes)
{
    calls.push_back("threshold " + std::to_string(bytes));
    // Values below 1 become 1, so every Receive call still delivers.
    threshold = bytes < 1 ? 1 : bytes;
}

bool FakeSerialLink::ClearOutput()
{
    calls.push_back("clear output");
    if (!open) {
        lastError = SerialError::NotOpen;
        return false;
    }
    return true;
}

bool FakeSerialLink::ClearInput()
{
    calls.push_back("clear input");
    if (!open) {
        lastError = SerialError::NotOpen;
        return false;
    }
    input.clear();
    return true;
}

bool FakeSerialLink::Write(const SerialBytes& bytes)
{
    calls.push_back("write " + Hex(bytes));
    if (!open) {
        lastError = SerialError::NotOpen;
        return false;
    }
    if (!writeFailures.empty()) {
        const SerialError e = writeFailures.front();
        writeFailures.pop_front();
        if (e != SerialError::None) {
            lastError = e;
            return false;
        }
    }
    written.push_back(bytes);
    // onWrite lets a test answer as the radio would, for example by calling Receive.
    if (onWrite) onWrite(bytes);
    return true;
}

void FakeSerialLink::Receive(const SerialBytes& bytes)
{
    if (!open) return;
    input.insert(input.end(), bytes.begin(), bytes.end());
    // For example, with threshold 4, receiving 2 bytes waits and then receiving 3 delivers all 5.
    // The swap leaves input empty for the next reply.
    if (static_cast<int>(input.size()) < threshold) return;
    SerialBytes reply;
    reply.swap(input);
    if (onReply) onReply(reply);
}

void FakeSerialLink::Vanish()
{
    calls.push_back("vanish");
    open = false;
    // The error is reported both through lastError and through onError.
    lastError = SerialError::Vanished;
    if (onError) onError(SerialError::Vanished);
}

bool FakeReplyTimer::Fire()
{
    // An inactive timer runs no handler and reports false.
    if (!active) return false;
    if (handler) handler();
    return true;
}

std::string Hex(const SerialBytes& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) s += ' ';
        // For example, the bytes 0x1F and 0xA0 give "1F A0".
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

SerialBytes Bytes(const std::string& hex)
{
    SerialBytes out;
    int high = -1;
    for (char c : hex) {
        if (c == ' ') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) throw std::invalid_argument("not hex: " + hex);
        // Hex letters may be in either case, and spaces anywhere are skipped, so "1 f" gives 0x1F.
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    // A leftover high digit means an odd number of digits.
    if (high >= 0) throw std::invalid_argument("odd hex: " + hex);
    return out;
}

} // namespace zt::test
