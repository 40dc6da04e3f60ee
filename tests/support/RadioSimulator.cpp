/*
 * Runs a RadioProtocol on the master side of a pseudo-terminal, on a thread that Start launches
 * and Unplug stops. The thread's loop waits in ppoll for bytes from the program, a wake-up byte on
 * a pipe, or the due time of the earliest queued answer part. TakeInput turns the bytes into
 * requests, Handle applies the first fitting fault rule and logs the request, Schedule splits the
 * answer into timed parts, and Flush writes the parts that are due. Every member that touches the
 * protocol, the rules, the log or the output queue holds mutex_, and changed_ wakes the test-side
 * waiters after each log entry and each write.
 */
#include "RadioSimulator.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace zt::test {

namespace {

// An unset field accepts every request; a set field must equal the request's kind or address
// exactly.
bool Matches(const RadioSimulator::Match& m, const RadioSimulator::Request& r)
{
    if (m.kind && *m.kind != r.kind) return false;
    if (m.address && *m.address != r.address) return false;
    return true;
}

} // namespace

RadioSimulator::RadioSimulator() = default;

// Unplug stops and joins the thread before the members go away; after an earlier Unplug it only
// meets closed descriptors and a joined thread.
RadioSimulator::~RadioSimulator()
{
    Unplug();
}

bool RadioSimulator::Start()
{
    // Each failure path closes whatever was opened so far and leaves the reason in error_, so a
    // failed Start leaves every descriptor at -1.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error_ = std::string("no pseudo-terminal: ") + std::strerror(errno);
        CloseAll();
        return false;
    }
    char name[PATH_MAX] = {};
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        error_ = std::string("ptsname: ") + std::strerror(errno);
        CloseAll();
        return false;
    }
    slavePath_ = name;
    // Holding the slave side open keeps the master from seeing a hang-up while
    // the program has its port closed; the radio never reads from it.
    slaveKeep_ = ::open(name, O_RDWR | O_NOCTTY);
    termios tio{};
    // The slave is then set to raw mode at 9600 baud, so no byte of a binary frame is changed or
    // taken as a control character.
    if (slaveKeep_ < 0 || ::tcgetattr(slaveKeep_, &tio) != 0) {
        error_ = std::string("slave side: ") + std::strerror(errno);
        CloseAll();
        return false;
    }
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    ::tcsetattr(slaveKeep_, TCSANOW, &tio);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The master was just made non-blocking, so TakeInput's read loop ends once the input is
    // drained and Flush's write never stalls the thread; the pipe only carries wake-up bytes from
    // Unplug.
    if (::pipe(wake_) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        CloseAll();
        return false;
    }
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void RadioSimulator::Unplug()
{
    {
        std::lock_guard lock(mutex_);
        // stop_ is set under the lock because Run reads it under the lock after ppoll; the pipe
        // byte then ends a ppoll that waits without a limit while nothing is queued.
        stop_ = true;
    }
    if (wake_[1] >= 0) {
        const char c = 1;
        (void)!::write(wake_[1], &c, 1);
    }
    // Descriptors are closed only after the join, so the thread never polls or writes a closed
    // one; the notify lets WaitUntilSent return, since its condition counts a stop as done.
    if (thread_.joinable()) thread_.join();
    CloseAll();
    changed_.notify_all();
}

void RadioSimulator::CloseAll()
{
    // Each descriptor is set to -1 after closing, so a second call, such as the destructor after
    // an explicit Unplug, closes nothing twice.
    for (int* fd : {&master_, &slaveKeep_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

void RadioSimulator::SetIdentity(const Identity& id)
{
    std::lock_guard lock(mutex_);
    radio_.identity = id;
}

RadioSimulator::Identity RadioSimulator::GetIdentity() const
{
    std::lock_guard lock(mutex_);
    return radio_.identity;
}

void RadioSimulator::SetFamilyLetters(char first, char second)
{
    std::lock_guard lock(mutex_);
    radio_.family = {first, second};
}

void RadioSimulator::SetPacing(bool on)
{
    std::lock_guard lock(mutex_);
    pacing_ = on;
}

void RadioSimulator::SetPassword(const std::string& password)
{
    std::lock_guard lock(mutex_);
    radio_.SetPassword(password);
}

void RadioSimulator::SetMemory(int address, const SerialBytes& bytes)
{
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Each byte is checked on its own, so a write running past either end keeps its in-range
        // bytes: 3 bytes at 0x7FFE set 0x7FFE and 0x7FFF and drop the third.
        const long a = address + static_cast<long>(i);
        if (a >= 0 && a < RadioProtocol::kMemorySize) radio_.memory[static_cast<std::size_t>(a)] = bytes[i];
    }
}

SerialBytes RadioSimulator::Memory(int address, int length) const
{
    std::lock_guard lock(mutex_);
    SerialBytes out;
    for (int i = 0; i < length; ++i) {
        const int a = address + i;
        // Addresses outside 0 to kMemorySize-1 read as 0, so the result always has length bytes,
        // none when length is 0 or below.
        out.push_back(a >= 0 && a < RadioProtocol::kMemorySize ? radio_.memory[static_cast<std::size_t>(a)] : 0);
    }
    return out;
}

void RadioSimulator::FillMemory(int address, int length, std::uint8_t value)
{
    SetMemory(address, SerialBytes(static_cast<std::size_t>(std::max(length, 0)), value));
}

void RadioSimulator::AddFault(const Faults& faults, int count, Match match)
{
    std::lock_guard lock(mutex_);
    // Rules are appended, and Handle takes the first matching one with uses left, so they apply in
    // the order added.
    rules_.push_back({faults, count, match});
}

std::vector<RadioSimulator::Request> RadioSimulator::Requests() const
{
    std::lock_guard lock(mutex_);
    return log_;
}

std::size_t RadioSimulator::RequestCount() const
{
    std::lock_guard lock(mutex_);
    return log_.size();
}

void RadioSimulator::ClearLog()
{
    std::lock_guard lock(mutex_);
    log_.clear();
}

bool RadioSimulator::WaitForRequests(std::size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return log_.size() >= n; });
}

bool RadioSimulator::WaitUntilSent(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    // Unplug leaves out_ as it is, but its bytes will never be written, so a stop also ends the
    // wait.
    return changed_.wait_for(lock, timeout, [&] { return out_.empty() || stop_; });
}

std::size_t RadioSimulator::DiscardedBytes() const
{
    std::lock_guard lock(mutex_);
    return radio_.Discarded();
}

bool RadioSimulator::InProgramMode() const
{
    std::lock_guard lock(mutex_);
    return radio_.programMode;
}

void RadioSimulator::Run()
{
    for (;;) {
        // Paced bytes are due every ~1 ms: wait to the microsecond, not to whole milliseconds.
        timespec timeout{};
        // A null timeout makes ppoll wait without a limit; that happens only while no answer part
        // is queued.
        timespec* timeoutPtr = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            if (!out_.empty()) {
                const auto next = std::min_element(out_.begin(), out_.end(), [](const Pending& a, const Pending& b) {
                                      return a.due < b.due;
                                  })->due;
                // A part due in 1.5 ms gives tv_sec 0 and tv_nsec 1500000; a due time already past
                // clamps to 0, so ppoll returns at once.
                const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(next - Clock::now());
                const long long ns = std::max<long long>(0, wait.count());
                timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
                timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
                timeoutPtr = &timeout;
            }
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int n = ::ppoll(fds, 2, timeoutPtr, nullptr);
        // Any poll error other than an interrupted call ends the thread for good; the descriptors
        // stay open until Unplug.
        if (n < 0 && errno != EINTR) return;
        std::lock_guard lock(mutex_);
        if (stop_) return;
        const auto now = Clock::now();
        if (n > 0 && (fds[0].revents & POLLIN)) TakeInput(now);
        if (n > 0 && (fds[1].revents & POLLIN)) {
            char buf[64];
            (void)!::read(wake_[0], buf, sizeof buf);
        }
        // Flush runs after every wake-up, timeouts included, which is how delayed and paced parts
        // go out while no input arrives.
        Flush(Clock::now());
    }
}

// Reads what the program sent and handles every complete request in it.
void RadioSimulator::TakeInput(Clock::time_point now)
{
    std::uint8_t buf[512];
    for (;;) {
        const ssize_t got = ::read(master_, buf, sizeof buf);
        if (got <= 0) break;
        // inStart_ is set only when the buffer was empty, so it marks the first byte of the
        // request being built; later chunks of that request do not move it.
        if (radio_.Buffered() == 0) inStart_ = now;
        radio_.Feed(SerialBytes(buf, buf + got));
    }
    while (auto r = radio_.NextRequest()) {
        // A damaged frame is logged with its "no answer" outcome but never reaches Handle, so it
        // uses up no fault rule.
        if (r->kind == Kind::Damaged) {
            log_.push_back(*r);
            changed_.notify_all();
            continue;
        }
        // With pacing, a request counts as arrived once all its bytes would have crossed the wire:
        // a 10-byte read frame whose first byte came at t answers no earlier than t + 10420 µs.
        const auto arrived =
            pacing_ ? inStart_ + std::chrono::microseconds(kByteMicros * static_cast<long>(r->frame.size())) : now;
        // Leftover bytes belong to the next request, which is taken to start now.
        if (radio_.Buffered()) inStart_ = now;
        Handle(std::move(*r), arrived);
    }
}

void RadioSimulator::Handle(Request r, Clock::time_point arrived)
{
    // Default Faults change nothing; a matching rule loses one use whichever fault it carries.
    Faults f;
    for (auto& rule : rules_) {
        if (rule.remaining > 0 && Matches(rule.match, r)) {
            f = rule.faults;
            --rule.remaining;
            break;
        }
    }

    SerialBytes answer;
    bool framed = false;
    if (f.ignore) {
        r.outcome = "ignored";
    } else if (f.nak) {
        r.outcome = "nak";
        answer = {RadioProtocol::kNak};
    } else {
        answer = radio_.Answer(r);
        // Only framed replies are longer than one byte; a lone ACK has no checksum for badChecksum
        // to alter.
        framed = answer.size() > 1;
        // A lost reply keeps the request's effect, such as stored data or a mode change; only the
        // answer is dropped.
        if (f.loseReply && !answer.empty()) {
            r.outcome = "reply lost";
            answer.clear();
        }
    }
    // The request is logged before its answer is queued, so WaitForRequests can return before any
    // answer byte is written.
    log_.push_back(r);
    if (!answer.empty()) Schedule(std::move(answer), f, framed, arrived);
    changed_.notify_all();
}

// Queues an answer with its faults; the line sends one byte after the other.
void RadioSimulator::Schedule(SerialBytes answer, const Faults& f, bool framed, Clock::time_point earliest)
{
    // A frame ends with checksum 45 01 FE, so the checksum is the fourth byte from the end; the
    // stray byte goes in at the front afterwards.
    if (f.badChecksum && framed) answer[answer.size() - 4] = static_cast<std::uint8_t>(answer[answer.size() - 4] + 1);
    if (f.strayByte) answer.insert(answer.begin(), *f.strayByte);

    const auto now = Clock::now();
    // An answer starts no earlier than its request's arrival, now, or the end of the previous
    // answer, so answers never overlap on the line.
    auto t = std::max({earliest, now, lineFree_}) + std::chrono::milliseconds(f.delayMs);
    const std::chrono::microseconds byteTime(pacing_ ? kByteMicros : 0);
    for (int copy = 0; copy <= f.duplicates; ++copy) {
        if (copy > 0) t += std::chrono::milliseconds(f.duplicateGapMs);
        // Handle schedules only non-empty answers; the clamp keeps every part at least one byte
        // long.
        const std::size_t parts = static_cast<std::size_t>(std::clamp(f.pieces, 1, static_cast<int>(answer.size())));
        std::size_t from = 0;
        for (std::size_t p = 0; p < parts; ++p) {
            // Cut points come from integer division: 10 bytes in 3 pieces cut at 3, 6 and 10,
            // giving parts of 3, 3 and 4 bytes.
            const std::size_t to = answer.size() * (p + 1) / parts;
            if (p > 0) t += std::chrono::milliseconds(f.pieceGapMs);
            if (pacing_) {
                for (std::size_t i = from; i < to; ++i) {
                    t += byteTime;
                    out_.push_back({t, {answer[i]}});
                }
            } else {
                out_.push_back({t, SerialBytes(answer.begin() + static_cast<long>(from), answer.begin() + static_cast<long>(to))});
            }
            from = to;
        }
    }
    // lineFree_ ends at the last byte's due time, after all repetitions.
    lineFree_ = t;
}

// Writes every queued part that is due.
void RadioSimulator::Flush(Clock::time_point now)
{
    // The stable sort keeps parts with equal due times in queued order, so the bytes of an answer
    // are not reordered.
    std::stable_sort(out_.begin(), out_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    std::size_t done = 0;
    // A full line or an interrupted write ends the pass and leaves the rest for the next wake-up;
    // a short write keeps the unwritten tail in front, and any other error drops that part.
    while (done < out_.size() && out_[done].due <= now) {
        auto& bytes = out_[done].bytes;
        const ssize_t put = ::write(master_, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EAGAIN || errno == EINTR) break;
        } else if (static_cast<std::size_t>(put) < bytes.size()) {
            bytes.erase(bytes.begin(), bytes.begin() + put);
            break;
        }
        ++done;
    }
    if (done) {
        out_.erase(out_.begin(), out_.begin() + static_cast<long>(done));
        changed_.notify_all();
    }
}

} // namespace zt::test
