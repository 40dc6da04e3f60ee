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

constexpr std::uint8_t kStart = 0xEE;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr int kMemorySize = 0x8000;

std::uint8_t Sum(const SerialBytes& b, std::size_t from, std::size_t to)
{
    unsigned s = 0;
    for (std::size_t i = from; i <= to; ++i) s += b[i];
    return static_cast<std::uint8_t>(s & 0xFF);
}

SerialBytes Frame(const SerialBytes& payload)
{
    SerialBytes f{kStart, 0x01};
    f.insert(f.end(), payload.begin(), payload.end());
    f.push_back(Sum(f, 1, f.size() - 1));
    f.insert(f.end(), {0x45, 0x01, 0xFE});
    return f;
}

SerialBytes Text(const std::string& s)
{
    return SerialBytes(s.begin(), s.end());
}

SerialBytes Padded(const std::string& s, std::size_t n)
{
    SerialBytes b(n, 0x00);
    for (std::size_t i = 0; i < n && i < s.size(); ++i) b[i] = static_cast<std::uint8_t>(s[i]);
    return b;
}

bool Matches(const RadioSimulator::Match& m, const RadioSimulator::Request& r)
{
    if (m.kind && *m.kind != r.kind) return false;
    if (m.address && *m.address != r.address) return false;
    return true;
}

} // namespace

const char* KindName(RadioSimulator::Kind kind)
{
    switch (kind) {
    case RadioSimulator::Kind::Program: return "program";
    case RadioSimulator::Kind::Identify: return "identify";
    case RadioSimulator::Kind::Read: return "read";
    case RadioSimulator::Kind::Write: return "write";
    case RadioSimulator::Kind::End: return "end";
    case RadioSimulator::Kind::Damaged: return "damaged";
    }
    return "?";
}

RadioSimulator::RadioSimulator() : memory_(kMemorySize, 0x00)
{
    // A blank identification area that names the radio.
    std::fill(memory_.begin() + 0x7A00, memory_.begin() + 0x7B00, 0xFF);
    const SerialBytes model = Padded(identity_.model, 6);
    std::copy(model.begin(), model.end(), memory_.begin() + 0x7A00);
    memory_[0x7A07] = identity_.band;
}

RadioSimulator::~RadioSimulator()
{
    Unplug();
}

bool RadioSimulator::Start()
{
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
        stop_ = true;
    }
    if (wake_[1] >= 0) {
        const char c = 1;
        (void)!::write(wake_[1], &c, 1);
    }
    if (thread_.joinable()) thread_.join();
    CloseAll();
    changed_.notify_all();
}

void RadioSimulator::CloseAll()
{
    for (int* fd : {&master_, &slaveKeep_, &wake_[0], &wake_[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

void RadioSimulator::SetIdentity(const Identity& id)
{
    std::lock_guard lock(mutex_);
    identity_ = id;
}

RadioSimulator::Identity RadioSimulator::GetIdentity() const
{
    std::lock_guard lock(mutex_);
    return identity_;
}

void RadioSimulator::SetFamilyLetters(char first, char second)
{
    std::lock_guard lock(mutex_);
    family_[0] = first;
    family_[1] = second;
}

void RadioSimulator::SetPacing(bool on)
{
    std::lock_guard lock(mutex_);
    pacing_ = on;
}

void RadioSimulator::SetPassword(const std::string& password)
{
    SerialBytes b(4, 0xFF);
    for (std::size_t i = 0; i < 4 && i < password.size(); ++i) b[i] = static_cast<std::uint8_t>(password[i]);
    SetMemory(0x7A18, b);
}

void RadioSimulator::SetMemory(int address, const SerialBytes& bytes)
{
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const long a = address + static_cast<long>(i);
        if (a >= 0 && a < kMemorySize) memory_[static_cast<std::size_t>(a)] = bytes[i];
    }
}

SerialBytes RadioSimulator::Memory(int address, int length) const
{
    std::lock_guard lock(mutex_);
    SerialBytes out;
    for (int i = 0; i < length; ++i) {
        const int a = address + i;
        out.push_back(a >= 0 && a < kMemorySize ? memory_[static_cast<std::size_t>(a)] : 0);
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
    return changed_.wait_for(lock, timeout, [&] { return out_.empty() || stop_; });
}

std::size_t RadioSimulator::DiscardedBytes() const
{
    std::lock_guard lock(mutex_);
    return discarded_;
}

bool RadioSimulator::InProgramMode() const
{
    std::lock_guard lock(mutex_);
    return programMode_;
}

bool RadioSimulator::Readable(int address, int length)
{
    const auto inside = [&](int lo, int hi) { return address >= lo && address + length - 1 <= hi; };
    return length > 0 && (inside(0x0000, 0x5BFF) || inside(0x7A00, 0x7AFF) || inside(0x7FC0, 0x7FDF));
}

bool RadioSimulator::Writable(int address, int length)
{
    const auto inside = [&](int lo, int hi) { return address >= lo && address + length - 1 <= hi; };
    return length > 0 && (inside(0x0000, 0x5BFF) || inside(0x7FC0, 0x7FDF));
}

void RadioSimulator::Run()
{
    for (;;) {
        // Paced bytes are due every ~1 ms: wait to the microsecond, not to whole milliseconds.
        timespec timeout{};
        timespec* timeoutPtr = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            if (!out_.empty()) {
                const auto next = std::min_element(out_.begin(), out_.end(), [](const Pending& a, const Pending& b) {
                                      return a.due < b.due;
                                  })->due;
                const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(next - Clock::now());
                const long long ns = std::max<long long>(0, wait.count());
                timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
                timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
                timeoutPtr = &timeout;
            }
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int n = ::ppoll(fds, 2, timeoutPtr, nullptr);
        if (n < 0 && errno != EINTR) return;
        std::lock_guard lock(mutex_);
        if (stop_) return;
        const auto now = Clock::now();
        if (n > 0 && (fds[0].revents & POLLIN)) TakeInput(now);
        if (n > 0 && (fds[1].revents & POLLIN)) {
            char buf[64];
            (void)!::read(wake_[0], buf, sizeof buf);
        }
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
        if (in_.empty()) inStart_ = now;
        in_.insert(in_.end(), buf, buf + got);
    }
    for (;;) {
        // Look for the start of a frame.
        std::size_t skip = 0;
        while (skip < in_.size() && in_[skip] != kStart) ++skip;
        if (skip) {
            discarded_ += skip;
            in_.erase(in_.begin(), in_.begin() + static_cast<long>(skip));
        }
        if (in_.size() < 3) return;
        if (in_[1] != 0x01) {
            ++discarded_;
            in_.erase(in_.begin());
            continue;
        }
        // The command byte tells the length of the payload.
        std::size_t payload = 0;
        Kind kind = Kind::Damaged;
        switch (in_[2]) {
        case 'P': payload = 7, kind = Kind::Program; break;
        case 0x02: payload = 1, kind = Kind::Identify; break;
        case 'R': payload = 4, kind = Kind::Read; break;
        case 'E': payload = 3, kind = Kind::End; break;
        case 'W':
            if (in_.size() < 6) return;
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
        if (in_.size() < total) return;
        SerialBytes frame(in_.begin(), in_.begin() + static_cast<long>(total));
        bool valid = frame[total - 3] == 0x45 && frame[total - 2] == 0x01 && frame[total - 1] == 0xFE &&
                     Sum(frame, 1, total - 5) == frame[total - 4];
        if (kind == Kind::Program) valid = valid && SerialBytes(frame.begin() + 2, frame.begin() + 9) == Text("PROGRAM");
        if (kind == Kind::End) valid = valid && SerialBytes(frame.begin() + 2, frame.begin() + 5) == Text("END");
        if (kind == Kind::Write) valid = valid && frame[total - 5] == kAck;
        if (!valid) {
            // No answer; look for the next start marker inside these bytes.
            Request r;
            r.kind = Kind::Damaged;
            r.frame = frame;
            r.outcome = "no answer";
            log_.push_back(r);
            changed_.notify_all();
            ++discarded_;
            in_.erase(in_.begin());
            continue;
        }
        in_.erase(in_.begin(), in_.begin() + static_cast<long>(total));
        const auto arrived = pacing_ ? inStart_ + std::chrono::microseconds(kByteMicros * static_cast<long>(total)) : now;
        if (!in_.empty()) inStart_ = now;
        Handle(frame, kind, arrived);
    }
}

void RadioSimulator::Handle(const SerialBytes& frame, Kind kind, Clock::time_point arrived)
{
    Request r;
    r.kind = kind;
    r.frame = frame;
    if (kind == Kind::Read || kind == Kind::Write) {
        r.address = frame[3] * 256 + frame[4];
        r.length = frame[5];
    }
    if (kind == Kind::Write) r.data.assign(frame.begin() + 6, frame.begin() + 6 + r.length);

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
        answer = {kNak};
    } else {
        answer = Answer(r);
        framed = answer.size() > 1;
        if (f.loseReply && !answer.empty()) {
            r.outcome = "reply lost";
            answer.clear();
        }
    }
    log_.push_back(r);
    if (!answer.empty()) Schedule(std::move(answer), f, framed, arrived);
    changed_.notify_all();
}

// Acts on a request and gives the answer (empty for none).
SerialBytes RadioSimulator::Answer(Request& r)
{
    SerialBytes a;
    switch (r.kind) {
    case Kind::Program:
        programMode_ = true;
        a = Frame({static_cast<std::uint8_t>(family_[0]), static_cast<std::uint8_t>(family_[1]), kAck});
        r.outcome = "reply";
        break;
    case Kind::End:
        programMode_ = false;
        a = {kAck};
        r.outcome = "ack";
        break;
    case Kind::Identify:
    case Kind::Read:
    case Kind::Write:
        if (!programMode_) {
            r.outcome = "not in program mode";
            return {};
        }
        if (r.kind == Kind::Identify) {
            SerialBytes p{'I'};
            const auto model = Padded(identity_.model, 7);
            const auto version = Padded(identity_.version, 4);
            p.insert(p.end(), model.begin(), model.end());
            p.push_back(identity_.band);
            p.insert(p.end(), version.begin(), version.end());
            p.insert(p.end(), identity_.spare.begin(), identity_.spare.end());
            p.push_back(kAck);
            a = Frame(p);
            r.outcome = "reply";
        } else if (r.kind == Kind::Read) {
            if (!Readable(r.address, r.length)) {
                a = {kNak};
                r.outcome = "nak";
                break;
            }
            SerialBytes p{'W', static_cast<std::uint8_t>(r.address >> 8), static_cast<std::uint8_t>(r.address & 0xFF),
                          static_cast<std::uint8_t>(r.length)};
            p.insert(p.end(), memory_.begin() + r.address, memory_.begin() + r.address + r.length);
            p.push_back(kAck);
            a = Frame(p);
            r.outcome = "reply";
        } else {
            if (!Writable(r.address, r.length)) {
                a = {kNak};
                r.outcome = "nak";
                break;
            }
            std::copy(r.data.begin(), r.data.end(), memory_.begin() + r.address);
            a = {kAck};
            r.outcome = "ack";
        }
        break;
    case Kind::Damaged: break;
    }
    r.answer = a;
    return a;
}

// Queues an answer with its faults; the line sends one byte after the other.
void RadioSimulator::Schedule(SerialBytes answer, const Faults& f, bool framed, Clock::time_point earliest)
{
    if (f.badChecksum && framed) answer[answer.size() - 4] = static_cast<std::uint8_t>(answer[answer.size() - 4] + 1);
    if (f.strayByte) answer.insert(answer.begin(), *f.strayByte);

    const auto now = Clock::now();
    auto t = std::max({earliest, now, lineFree_}) + std::chrono::milliseconds(f.delayMs);
    const std::chrono::microseconds byteTime(pacing_ ? kByteMicros : 0);
    for (int copy = 0; copy <= f.duplicates; ++copy) {
        if (copy > 0) t += std::chrono::milliseconds(f.duplicateGapMs);
        const std::size_t parts = static_cast<std::size_t>(std::clamp(f.pieces, 1, static_cast<int>(answer.size())));
        std::size_t from = 0;
        for (std::size_t p = 0; p < parts; ++p) {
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
    lineFree_ = t;
}

// Writes every queued part that is due.
void RadioSimulator::Flush(Clock::time_point now)
{
    std::stable_sort(out_.begin(), out_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
    std::size_t done = 0;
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
