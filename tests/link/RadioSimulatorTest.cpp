// The simulated radio on its own: requests written by hand from the protocol
// table onto the slave side of its pseudo-terminal, replies read back raw.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "FakeSerial.h"
#include "RadioSimulator.h"

namespace zt::test {
namespace {

using namespace std::chrono_literals;
using Sim = RadioSimulator;

// The program's side of the line, without any of the program's code.
class RawPort {
public:
    explicit RawPort(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios tio{};
        if (fd_ >= 0 && ::tcgetattr(fd_, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(fd_, TCSANOW, &tio);
        }
    }
    ~RawPort()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    bool HungUp()
    {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 200) == 1 && (p.revents & POLLHUP);
    }
    void Send(const std::string& hex)
    {
        const auto b = Bytes(hex);
        ASSERT_EQ(::write(fd_, b.data(), b.size()), static_cast<ssize_t>(b.size()));
    }
    // What arrives until `count` bytes are there or the line stays quiet for `quiet`.
    SerialBytes Read(std::size_t count, std::chrono::milliseconds quiet = 400ms)
    {
        SerialBytes got;
        while (got.size() < count) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(quiet.count())) <= 0) break;
            std::uint8_t buf[256];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0) break;
            got.insert(got.end(), buf, buf + n);
        }
        return got;
    }
    // Sends a request and returns the reply as hex.
    std::string Ask(const std::string& hex, std::size_t replyLength, std::chrono::milliseconds quiet = 400ms)
    {
        Send(hex);
        return Hex(Read(replyLength, quiet));
    }

private:
    int fd_ = -1;
};

constexpr const char* kProgram = "EE 01 50 52 4F 47 52 41 4D 19 45 01 FE";
constexpr const char* kIdentify = "EE 01 02 03 45 01 FE";
constexpr const char* kEnd = "EE 01 45 4E 44 D8 45 01 FE";
constexpr const char* kRead0000 = "EE 01 52 00 00 10 63 45 01 FE";
// Reply to program mode: family letters Z T, 06; checksum 01+5A+54+06 = B5.
constexpr const char* kProgramReply = "EE 01 5A 54 06 B5 45 01 FE";

// A frame written out by hand: EE 01 payload checksum 45 01 FE.
std::string Framed(const SerialBytes& payload)
{
    unsigned sum = 1;
    for (auto b : payload) sum += b;
    SerialBytes f{0xEE, 0x01};
    f.insert(f.end(), payload.begin(), payload.end());
    f.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    f.insert(f.end(), {0x45, 0x01, 0xFE});
    return Hex(f);
}

SerialBytes Counting(int n, int first = 0)
{
    SerialBytes b;
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(first + i));
    return b;
}

class RadioSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Start()) << sim.Error();
        port = std::make_unique<RawPort>(sim.SlavePath());
        ASSERT_TRUE(port->ok());
    }
    void EnterProgramMode() { ASSERT_EQ(port->Ask(kProgram, 9), kProgramReply); }

    Sim sim;
    std::unique_ptr<RawPort> port;
};

TEST_F(RadioSimulatorTest, AnswersTheRequestsOfTheProtocolTable)
{
    sim.SetMemory(0x0000, Counting(16, 0x30));
    EnterProgramMode();
    EXPECT_TRUE(sim.InProgramMode());
    // Identify: I, model (7, padded with 00), band, version (4), 2 spare bytes, 06.
    EXPECT_EQ(port->Ask(kIdentify, 22),
              Framed(Bytes("49 5A 54 56 48 46 00 00 01 56 31 30 30 00 00 06")));
    EXPECT_EQ(port->Ask(kRead0000, 27), Framed(Bytes("57 00 00 10 " + Hex(Counting(16, 0x30)) + " 06")));
    // A block write is stored and acknowledged.
    const std::string write = Framed(Bytes("57 12 30 10 " + Hex(Counting(16, 0xA0)) + " 06"));
    EXPECT_EQ(port->Ask(write, 1), "06");
    EXPECT_EQ(sim.Memory(0x1230, 16), Counting(16, 0xA0));
    EXPECT_EQ(port->Ask(Framed(Bytes("52 12 30 10")), 27), Framed(Bytes("57 12 30 10 " + Hex(Counting(16, 0xA0)) + " 06")));
    EXPECT_EQ(port->Ask(kEnd, 1), "06");
    EXPECT_FALSE(sim.InProgramMode());

    const auto log = sim.Requests();
    ASSERT_EQ(log.size(), 6u);
    const Sim::Kind kinds[] = {Sim::Kind::Program, Sim::Kind::Identify, Sim::Kind::Read,
                               Sim::Kind::Write,   Sim::Kind::Read,     Sim::Kind::End};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(log[i].kind, kinds[i]) << i;
    EXPECT_EQ(log[3].address, 0x1230);
    EXPECT_EQ(log[3].length, 16);
    EXPECT_EQ(log[3].data, Counting(16, 0xA0));
    EXPECT_EQ(Hex(log[0].frame), kProgram);
}

TEST_F(RadioSimulatorTest, ServesOnlyItsThreeAreasAndNeverWritesTheIdentificationArea)
{
    sim.SetMemory(0x7A00, Counting(16, 0x40));
    sim.SetMemory(0x7FD0, Counting(16, 0x60));
    EnterProgramMode();
    EXPECT_EQ(port->Ask(Framed(Bytes("52 7A 00 10")), 27), Framed(Bytes("57 7A 00 10 " + Hex(Counting(16, 0x40)) + " 06")));
    EXPECT_EQ(port->Ask(Framed(Bytes("52 7F D0 10")), 27), Framed(Bytes("57 7F D0 10 " + Hex(Counting(16, 0x60)) + " 06")));
    EXPECT_EQ(port->Ask(Framed(Bytes("57 7F C0 10 " + Hex(Counting(16, 1)) + " 06")), 1), "06");
    EXPECT_EQ(sim.Memory(0x7FC0, 16), Counting(16, 1));

    // 0x5C00 lies outside; 0x5BF8 runs over the end of the area; 0x7A00 is read-only.
    EXPECT_EQ(port->Ask(Framed(Bytes("52 5C 00 10")), 1), "15");
    EXPECT_EQ(port->Ask(Framed(Bytes("52 5B F8 10")), 1), "15");
    EXPECT_EQ(port->Ask(Framed(Bytes("57 7A 00 10 " + Hex(Counting(16)) + " 06")), 1), "15");
    EXPECT_EQ(sim.Memory(0x7A00, 16), Counting(16, 0x40));
}

TEST_F(RadioSimulatorTest, OutsideProgramModeOnlyProgramAndEndAreAnswered)
{
    EXPECT_EQ(port->Ask(kIdentify, 22, 200ms), "");
    EXPECT_EQ(port->Ask(kRead0000, 27, 200ms), "");
    EXPECT_EQ(port->Ask(kEnd, 1), "06");
    EnterProgramMode();
    EXPECT_EQ(port->Ask(kIdentify, 22).size(), 22u * 3 - 1);
    ASSERT_EQ(sim.RequestCount(), 5u);
    EXPECT_EQ(sim.Requests()[0].outcome, "not in program mode");
}

TEST_F(RadioSimulatorTest, DamagedFramesGetNoAnswerAndTheRadioFindsTheNextFrame)
{
    EnterProgramMode();
    const struct {
        const char* what;
        std::string frame;
    } cases[] = {
        {"checksum off by one", "EE 01 02 04 45 01 FE"},
        {"wrong fixed byte", "EE 01 02 03 46 01 FE"},
        {"wrong end marker", "EE 01 02 03 45 01 FF"},
        {"PROGRAM misspelt", "EE 01 50 52 4F 47 52 41 4E 1A 45 01 FE"},
        {"write without the closing 06", Framed(Bytes("57 00 00 01 AA 07"))},
    };
    for (const auto& c : cases) EXPECT_EQ(port->Ask(c.frame, 1, 200ms), "") << c.what;
    // Noise and a damaged frame right in front of a good one.
    EXPECT_EQ(port->Ask(std::string("00 13 EE 01 02 03 45 01 ") + kIdentify, 22).size(), 22u * 3 - 1);
    EXPECT_GT(sim.DiscardedBytes(), 0u);
    EXPECT_EQ(sim.Memory(0, 1), Bytes("00"));
    EXPECT_EQ(sim.Requests()[1].kind, Sim::Kind::Damaged);
}

TEST_F(RadioSimulatorTest, IdentityAndPasswordAreWhatTheTestSets)
{
    Sim::Identity id;
    id.model = std::string("ZTUHF ", 6); // a blank after the model
    id.band = 0x19;
    id.version = std::string("V\0" "10", 4);
    id.spare = {0xAB, 0xCD};
    sim.SetIdentity(id);
    sim.SetFamilyLetters('Q', 'R');
    sim.SetPassword("12");
    ASSERT_EQ(port->Ask(kProgram, 9), Framed(Bytes("51 52 06")));
    EXPECT_EQ(port->Ask(kIdentify, 22), Framed(Bytes("49 5A 54 55 48 46 20 00 19 56 00 31 30 AB CD 06")));
    // The password block: data bytes 8 to 11 hold the password, padded with FF.
    const std::string reply = port->Ask(Framed(Bytes("52 7A 10 10")), 27);
    EXPECT_EQ(reply.substr(3 * 14, 11), "31 32 FF FF");
}

TEST_F(RadioSimulatorTest, ScenariosShapeTheAnswers)
{
    EnterProgramMode();
    Sim::Faults f;

    sim.NoReplyFor(2);
    EXPECT_EQ(port->Ask(kIdentify, 22, 200ms), "");
    EXPECT_EQ(port->Ask(kEnd, 1, 200ms), "");
    EXPECT_TRUE(sim.InProgramMode()); // the lost END did nothing

    f = {};
    f.nak = true;
    sim.AddFault(f);
    EXPECT_EQ(port->Ask(kIdentify, 22, 200ms), "15");

    f = {};
    f.badChecksum = true;
    sim.AddFault(f);
    EXPECT_EQ(port->Ask(kProgram, 9), "EE 01 5A 54 06 B6 45 01 FE");

    f = {};
    f.strayByte = 0x00;
    sim.AddFault(f);
    EXPECT_EQ(port->Ask(kProgram, 10), std::string("00 ") + kProgramReply);

    f = {};
    f.duplicates = 1;
    sim.AddFault(f);
    EXPECT_EQ(port->Ask(kProgram, 18), std::string(kProgramReply) + " " + kProgramReply);

    // A reply in three parts: the first part comes alone.
    f = {};
    f.pieces = 3;
    f.pieceGapMs = 150;
    sim.AddFault(f);
    port->Send(kProgram);
    EXPECT_EQ(Hex(port->Read(9, 100ms)), "EE 01 5A");
    EXPECT_EQ(Hex(port->Read(6, 400ms)), "54 06 B5 45 01 FE");

    // A late reply: nothing within the first 150 ms.
    f = {};
    f.delayMs = 400;
    sim.AddFault(f);
    port->Send(kProgram);
    EXPECT_EQ(Hex(port->Read(9, 150ms)), "");
    EXPECT_EQ(Hex(port->Read(9, 600ms)), kProgramReply);

    // A lost reply: the write is done, only the acknowledgement is missing.
    f = {};
    f.loseReply = true;
    sim.AddFault(f);
    EXPECT_EQ(port->Ask(Framed(Bytes("57 00 20 01 5A 06")), 1, 200ms), "");
    EXPECT_EQ(sim.Memory(0x20, 1), Bytes("5A"));
}

TEST_F(RadioSimulatorTest, FaultsCanAimAtOneKindOfRequestOrOneAddress)
{
    EnterProgramMode();
    Sim::Faults silent;
    silent.ignore = true;
    sim.AddFault(silent, 1, {Sim::Kind::Read, 0x0010});
    EXPECT_EQ(port->Ask(kRead0000, 27).size(), 27u * 3 - 1);
    EXPECT_EQ(port->Ask(Framed(Bytes("52 00 10 10")), 27, 200ms), "");
    EXPECT_EQ(port->Ask(Framed(Bytes("52 00 10 10")), 27).size(), 27u * 3 - 1); // the rule is used up
    const auto log = sim.Requests();
    EXPECT_EQ(log[2].outcome, "ignored");
    EXPECT_EQ(log[3].outcome, "reply");
}

TEST_F(RadioSimulatorTest, PacedRepliesStillArriveWhole)
{
    sim.SetPacing(true);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port->Ask(kProgram, 9), kProgramReply);
    // 13 bytes in and 9 out at about 1 ms each.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
}

TEST_F(RadioSimulatorTest, UnplugHangsUpTheLine)
{
    EnterProgramMode();
    sim.Unplug();
    EXPECT_TRUE(port->HungUp());
}

} // namespace
} // namespace zt::test
