#pragma once
// A simulated radio: the radio's side of the serial protocol (RadioProtocol.h)
// on the master side of a pseudo-terminal pair. The program under test opens
// the slave side (for example through a link ports/COM<n> in its program
// folder) with the real serial layer.
//
// The radio runs on a thread of its own and takes one request after another in
// the order they arrive; faults are scheduled per request, so a test sees the
// same exchange on every run.
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "RadioProtocol.h"

namespace zt::test {

class RadioSimulator {
public:
    using Kind = RadioProtocol::Kind;
    using Identity = RadioProtocol::Identity;
    using Request = RadioProtocol::Request;

    // What the radio does differently with one request.
    struct Faults {
        bool ignore = false;      // the request is lost: not acted on, no answer
        bool loseReply = false;   // acted on, but the answer never leaves the radio
        bool nak = false;         // answered with 15 instead, not acted on
        int delayMs = 0;          // the answer starts this much later
        int duplicates = 0;       // the answer is sent this many more times
        int duplicateGapMs = 20;  // pause before each repetition
        bool badChecksum = false; // a framed answer's checksum is one too high
        std::optional<std::uint8_t> strayByte; // one byte goes out before the answer
        int pieces = 1;           // the answer leaves in this many parts
        int pieceGapMs = 30;      // pause between two parts
    };

    // Which requests a fault applies to; unset fields match everything.
    struct Match {
        std::optional<Kind> kind;
        std::optional<int> address;
    };

    static constexpr int kByteMicros = 1042; // one byte at 9600 baud, 10 bits

    RadioSimulator();
    ~RadioSimulator();
    RadioSimulator(const RadioSimulator&) = delete;
    RadioSimulator& operator=(const RadioSimulator&) = delete;

    // Opens the pseudo-terminal pair and starts the radio; false (with a reason
    // in Error()) when the system gives no pseudo-terminal.
    bool Start();
    // The slave side's device path, for the program to open.
    std::string SlavePath() const { return slavePath_; }
    std::string Error() const { return error_; }
    // The radio goes away: both sides of the pair close; the program's port
    // then reports the device as gone.
    void Unplug();

    // Settings (any time).
    void SetIdentity(const Identity& id);
    Identity GetIdentity() const;
    void SetFamilyLetters(char first, char second);
    // Each byte takes its wire time at 9600 baud, in both directions.
    void SetPacing(bool on);
    // The programming password at 0x7A18-0x7A1B: the characters, padded with 0xFF.
    void SetPassword(const std::string& password);

    // Memory, by radio address (bytes outside the three areas are dropped / read as 0).
    void SetMemory(int address, const SerialBytes& bytes);
    SerialBytes Memory(int address, int length) const;
    void FillMemory(int address, int length, std::uint8_t value);

    // Faults: the next `count` requests that match get `faults`. Rules are kept in
    // the order given; a request takes the first rule that matches and still has uses.
    void AddFault(const Faults& faults, int count = 1, Match match = {});
    // Shorthands for the next requests of any kind.
    void NoReplyFor(int count)
    {
        Faults f;
        f.ignore = true;
        AddFault(f, count);
    }

    // The log of every request, oldest first.
    std::vector<Request> Requests() const;
    std::size_t RequestCount() const;
    void ClearLog();
    // Waits until at least n requests have been taken (their answers queued).
    bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeout) const;
    // Waits until every queued answer byte has been written to the line.
    bool WaitUntilSent(std::chrono::milliseconds timeout) const;
    // Bytes that were dropped while looking for the start of a frame.
    std::size_t DiscardedBytes() const;
    bool InProgramMode() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Rule {
        Faults faults;
        int remaining;
        Match match;
    };
    struct Pending {
        Clock::time_point due;
        SerialBytes bytes;
    };

    void Run();
    void TakeInput(Clock::time_point now);
    void Handle(Request r, Clock::time_point arrived);
    void Schedule(SerialBytes answer, const Faults& f, bool framed, Clock::time_point earliest);
    void Flush(Clock::time_point now);
    void CloseAll();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::thread thread_;
    bool stop_ = false;
    int master_ = -1;
    int slaveKeep_ = -1;
    int wake_[2] = {-1, -1};
    std::string slavePath_;
    std::string error_;

    RadioProtocol radio_;
    bool pacing_ = false;
    std::vector<Rule> rules_;
    std::vector<Request> log_;

    Clock::time_point inStart_{};
    std::vector<Pending> out_;
    Clock::time_point lineFree_{};
};

} // namespace zt::test
