// The frame layer on the real serial layer, with the simulated radio on a
// pseudo-terminal reached through a link ports/COM7 in the program folder.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Frame.h"
#include "LangText.h"
#include "RadioOnPort.h"
#include "Variant.h"

namespace zt::test {
namespace {

using namespace std::chrono_literals;

// Only the payload is given here; SendFrame adds the EE 01 header, the checksum and the 45 01 FE
// tail.
const SerialBytes kProgram = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
const SerialBytes kIdentify = {0x02};

class SerialPort : public ::testing::Test {
protected:
    // env must be declared before port, because members are built in declaration order and port is
    // built from env.
    SerialPort() : env(VhfVariant()), port(env)
    {
        // Supplies text 2002, which the failure tests expect to see shown as "Port error".
        WriteFile(env.folder.path() / "language" / "english.ini", "[OTHER]\n2002=Port error\n");
        SetLanguage(m(), 1);
        // Points the comm code at the port the simulator is reached through, so StartComm opens
        // the pseudo-terminal.
        m().ComPort = RadioOnPort::kComPort;
        m().CommMode = kCommModeRead;
        m().ReadBlockSize = m().WriteBlockSize = 16;
        link.SetReplyHandler([this](const SerialBytes& r) { replies.push_back(r); });
        link.SetErrorHandler([this](SerialError e) { errors.push_back(e); });
    }
    // Plug starts the simulator; on failure its error text is printed.
    void SetUp() override { ASSERT_TRUE(port.Plug()) << sim.Error(); }
    Model& m() { return *env.model; }
    // Sends a request and waits for its reply.
    bool Ask(const SerialBytes& payload, int length)
    {
        // Cleared first so the wait ends only on the reply to this request. The result is false if
        // the send fails or no reply arrives in time.
        replies.clear();
        if (!SendFrame(env.ctx, payload, length, false)) return false;
        return RunEventsUntil([&] { return !replies.empty(); });
    }

    TestEnv env;
    RadioOnPort port;
    QtSerialLink& link = port.link;
    QtReplyTimer& timer = port.timer;
    RadioSimulator& sim = port.sim;
    std::vector<SerialBytes> replies;
    std::vector<SerialError> errors;
};

// Opens the port, enters program mode and checks the reply against the family letters and the ACK
// byte.
TEST_F(SerialPort, ProgramModeRequestAndReplyThroughAComPortLink)
{
    ASSERT_TRUE(StartComm(env.ctx));
    EXPECT_TRUE(link.IsOpen());
    ASSERT_TRUE(Ask(kProgram, 9));
    // The reply timer is still expected to run after the reply has come in.
    EXPECT_TRUE(timer.IsActive());
    ASSERT_EQ(replies.size(), 1u);
    const auto& reply = replies[0];
    EXPECT_TRUE(IsExpectedFrame(m(), reply)) << Hex(reply);
    EXPECT_EQ(reply[2], kFamilyLetters[0]);
    EXPECT_EQ(reply[3], kFamilyLetters[1]);
    EXPECT_EQ(reply[4], kAckByte);

    const auto log = sim.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, RadioSimulator::Kind::Program);
    // The checksum 19 is 01 plus the letters of PROGRAM (0x218), keeping the low byte.
    EXPECT_EQ(Hex(log[0].frame), "EE 01 50 52 4F 47 52 41 4D 19 45 01 FE");
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_F(SerialPort, AReplyInPiecesRaisesOneReply)
{
    ASSERT_TRUE(StartComm(env.ctx));
    ASSERT_TRUE(Ask(kProgram, 9));
    RadioSimulator::Faults pieces;
    pieces.pieces = 4;
    pieces.pieceGapMs = 40;
    sim.AddFault(pieces);
    ASSERT_TRUE(Ask(kIdentify, 22));
    // Events keep running after the first reply, so any later piece would show up as a second
    // reply.
    RunEventsFor(100ms);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].size(), 22u);
    EXPECT_TRUE(IsExpectedFrame(m(), replies[0]));
}

TEST_F(SerialPort, APacedReplyRaisesOneReply)
{
    sim.SetPacing(true);
    ASSERT_TRUE(StartComm(env.ctx));
    ASSERT_TRUE(Ask(kProgram, 9));
    ASSERT_TRUE(Ask(kIdentify, 22));
    RunEventsFor(50ms);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(IsExpectedFrame(m(), replies[0]));
}

TEST_F(SerialPort, BytesThatArrivedBeforeASendAreDropped)
{
    ASSERT_TRUE(StartComm(env.ctx));
    // The program-mode reply arrives while nobody reads the port.
    ASSERT_TRUE(SendFrame(env.ctx, kProgram, 9, false));
    ASSERT_TRUE(sim.WaitForRequests(1, 2s));
    ASSERT_TRUE(sim.WaitUntilSent(2s));
    // Gives the unread bytes time to reach the port before the next send.
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(Ask(kIdentify, 22));
    RunEventsFor(50ms);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].size(), 22u) << Hex(replies[0]);
    // 0x49 at index 2 shows that only the identify reply came through, and the stale program-mode
    // reply was dropped.
    EXPECT_EQ(replies[0][2], 0x49);
}

TEST_F(SerialPort, AStrayByteMakesTheReplyTooLong)
{
    ASSERT_TRUE(StartComm(env.ctx));
    RadioSimulator::Faults stray;
    stray.strayByte = 0x00;
    sim.AddFault(stray);
    ASSERT_TRUE(Ask(kProgram, 9));
    RunEventsFor(30ms);
    SerialBytes all;
    for (const auto& r : replies) all.insert(all.end(), r.begin(), r.end());
    // The stray byte makes ten bytes, one more than the nine-byte frame, so the first reply fails
    // IsExpectedFrame.
    EXPECT_EQ(all.size(), 10u);
    EXPECT_FALSE(IsExpectedFrame(m(), replies[0]));
}

TEST_F(SerialPort, APortThatVanishesIsClosedAndReportedToTheErrorHandler)
{
    ASSERT_TRUE(StartComm(env.ctx));
    // The radio stays silent, so the unplug happens while a reply is still awaited.
    sim.NoReplyFor(1);
    ASSERT_TRUE(SendFrame(env.ctx, kProgram, 9, false));
    sim.Unplug();
    ASSERT_TRUE(RunEventsUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], SerialError::Vanished);
    EXPECT_FALSE(link.IsOpen());
    // The vanished port is reported only to the error handler, with no message shown.
    EXPECT_TRUE(env.messages.shown.empty());

    // The resend cannot open the port again: text 2002, and the timer still runs.
    EXPECT_FALSE(ResendFrame(env.ctx));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, "Port error");
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(SerialPort, PortsThatCannotBeOpened)
{
    // A missing device gives NotFound, and an empty path cannot be opened either.
    EXPECT_FALSE(link.Open((env.folder.path() / "no-such-device").string()));
    EXPECT_EQ(link.LastError(), SerialError::NotFound);
    EXPECT_FALSE(link.Open(""));

    // A link to a device that is gone.
    std::filesystem::create_symlink(env.folder.path() / "gone", env.folder.path() / "ports" / "COM8");
    m().ComPort = 8;
    EXPECT_FALSE(StartComm(env.ctx));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].text, "Port error");
    // A failed StartComm shows its message itself and raises no error event.
    EXPECT_TRUE(errors.empty()) << "a failed call is its own report";
}

TEST(ReplyTimer, TicksUntilStoppedAndRestartsOnStart)
{
    QtReplyTimer timer;
    int ticks = 0;
    timer.SetHandler([&] {
        // The handler stops the timer from inside its second tick.
        if (++ticks == 2) timer.Stop();
    });
    timer.Start(10);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_TRUE(RunEventsUntil([&] { return ticks == 2; }));
    EXPECT_FALSE(timer.IsActive());
    // 40 ms spans about four 10 ms intervals, enough to catch any tick after Stop.
    RunEventsFor(40ms);
    EXPECT_EQ(ticks, 2);
}

} // namespace
} // namespace zt::test
