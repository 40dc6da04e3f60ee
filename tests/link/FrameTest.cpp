/*
 * Tests the framing of serial messages and the layer that sends them over a fake serial link. A
 * frame is EE 01, the payload, a one-byte checksum, then 45 01 FE, so a payload of n bytes gives a
 * frame of n + 6 bytes. StartComm picks the address range for the mode and opens the port that
 * matches ComPort. SendFrame or ResendFrame then set the receive threshold, clear both buffers,
 * arm the reply timer and write. Port failures show text 2002 and leave the timer running.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "Frame.h"
#include "LangText.h"
#include "Variant.h"

namespace zt::test {
namespace {

// The fixture stores this as text 2002 of the language file; PortErrors counts message boxes that
// show exactly this text with an Ok button, so each port failure below raises that count by one.
const char* const kPortErrorText = "Port error 2002";

TEST(Frame, WorkedFramesAndChecksums)
{
    // The checksum of each frame sits at index n + 2, right after the payload.
    const struct {
        const char* payload;
        const char* frame;
        Byte checksum;
    } cases[] = {
        {"50 52 4F 47 52 41 4D", "EE 01 50 52 4F 47 52 41 4D 19 45 01 FE", 0x19}, // PROGRAM
        {"02", "EE 01 02 03 45 01 FE", 0x03},                                      // identify
        {"45 4E 44", "EE 01 45 4E 44 D8 45 01 FE", 0xD8},                          // END
        {"52 00 00 10", "EE 01 52 00 00 10 63 45 01 FE", 0x63},                    // read 0x0000
    };
    for (const auto& c : cases) {
        const auto frame = BuildFrame(Bytes(c.payload));
        EXPECT_EQ(Hex(frame), c.frame) << c.payload;
        const int n = static_cast<int>(Bytes(c.payload).size());
        // FrameChecksum adds the bytes from index 1 to n + 1 inclusive and keeps the low byte: for
        // payload 02 that is 01 + 02 = 03, and for FF FF 03 from 0 to 2 it is 0x201, kept as 0x01.
        EXPECT_EQ(FrameChecksum(frame, 1, n + 1), c.checksum) << c.payload;
        // IsChecksumOk computes the same sum and compares it with the byte at index n + 2.
        EXPECT_TRUE(IsChecksumOk(frame, 1, n + 1, n + 2)) << c.payload;
        EXPECT_TRUE(IsFrameValid(frame, n + 6)) << c.payload;
    }
    // The sum wraps at 256.
    EXPECT_EQ(FrameChecksum(Bytes("FF FF 03"), 0, 2), 0x01);
    // Index 2 lies past the end of the two bytes, so the check fails instead of comparing.
    EXPECT_FALSE(IsChecksumOk(Bytes("01 02"), 0, 1, 2)); // no byte to compare with
}

TEST(Frame, EachRuleOfTheFrameCheckRejects)
{
    // A program-mode reply: Z T 06.
    const SerialBytes good = Bytes("EE 01 5A 54 06 B5 45 01 FE");
    // B5 is 01 + 5A + 54 + 06; the frame must pass before each change, or the failures below would
    // prove nothing.
    ASSERT_TRUE(IsFrameValid(good, 9));
    const struct {
        const char* rule;
        int index;
    } cases[] = {
        {"start marker", 0}, {"first fixed byte", 1}, {"checksum", 5},
        {"0x45", 6},         {"second fixed byte", 7}, {"end marker", 8},
    };
    for (const auto& c : cases) {
        auto bad = good;
        // Adding one to a single byte breaks exactly one rule, and the payload bytes at 2 to 4 are
        // never touched, so the payload is never the cause.
        ++bad[static_cast<std::size_t>(c.index)];
        EXPECT_FALSE(IsFrameValid(bad, 9)) << c.rule;
    }
    // The length passed in must not exceed the bytes held and must be at least 6, the size of a
    // frame with no payload.
    EXPECT_FALSE(IsFrameValid(good, 10)) << "longer than the bytes";
    EXPECT_FALSE(IsFrameValid(Bytes("EE 01 01 45 01 FE"), 5)) << "length below 6";
    EXPECT_TRUE(IsFrameValid(Bytes("EE 01 01 45 01 FE"), 6)) << "an empty payload is still a frame";
}

TEST(Frame, ExpectedReplyAndAcknowledgement)
{
    Model m;
    m.RecvLength = 27;
    // 21 payload bytes plus the 6 framing bytes give the 27 that RecvLength expects.
    const auto block = BuildFrame(Bytes("57 00 00 10 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 06"));
    ASSERT_EQ(block.size(), 27u);
    EXPECT_TRUE(IsExpectedFrame(m, block));
    auto stray = block;
    stray.insert(stray.begin(), 0x00);
    // IsExpectedFrame needs the size to equal RecvLength exactly, so one extra leading byte or one
    // missing trailing byte is refused.
    EXPECT_FALSE(IsExpectedFrame(m, stray)) << "28 bytes while 27 are expected";
    EXPECT_FALSE(IsExpectedFrame(m, SerialBytes(block.begin(), block.end() - 1)));

    // An acknowledgement is the single byte 06; it is no frame, so IsExpectedFrame refuses it even
    // with RecvLength 1.
    m.RecvLength = 1;
    const struct {
        const char* reply;
        bool ack;
    } acks[] = {{"06", true}, {"15", false}, {"EE", false}, {"06 06", false}, {"", false}};
    for (const auto& a : acks) {
        EXPECT_EQ(IsAckByte(Bytes(a.reply)), a.ack) << a.reply;
        EXPECT_FALSE(IsExpectedFrame(m, Bytes(a.reply))) << a.reply;
    }
}

// The frame layer over the fake link, with COM3 in the system's list.
class FrameLayer : public ::testing::Test {
protected:
    FrameLayer() : env(VhfVariant())
    {
        // The language file is written before SetLanguage so that text 2002 resolves to
        // kPortErrorText; ComPort 3 is then matched to the COM3 entry, whose device /dev/ttyS2 is
        // what StartComm opens.
        WriteFile(env.folder.path() / "language" / "english.ini",
                  std::string("[OTHER]\n2002=") + kPortErrorText + "\n");
        SetLanguage(m(), 1);
        env.serialPorts.ports = {{"COM3", "/dev/ttyS2"}, {"COM5", "/dev/ttyUSB0"}};
        m().ComPort = 3;
        m().ReadBlockSize = 16;
        m().WriteBlockSize = 16;
    }
    Model& m() { return *env.model; }
    int PortErrors() const
    {
        int n = 0;
        for (const auto& s : env.messages.shown) n += s.text == kPortErrorText && s.buttons == MsgButtons::Ok;
        return n;
    }

    TestEnv env;
};

TEST_F(FrameLayer, StartCommSetsTheAddressesOfEachModeAndOpensThePort)
{
    const struct {
        // Read and write mode end at 0x5BF0 and identify mode at 0x7AFF; CommAddr starts 16 below
        // the first address, 0 or 0x7A00.
        Long mode, endAddr, addr;
    } cases[] = {{kCommModeRead, 0x5BF0, -16}, {kCommModeWrite, 0x5BF0, -16}, {kCommModeIdentify, 0x7AFF, 0x7A00 - 16}};
    for (const auto& c : cases) {
        m().CommMode = c.mode;
        m().CommStep = kCommStepRestartEnd;
        m().LastPercent = 37;
        env.replyTimer.active = true;
        env.serial.calls.clear();
        // StartComm resets CommStep, LastPercent and the reply timer whatever state the loop left
        // them in.
        ASSERT_TRUE(StartComm(env.ctx)) << c.mode;
        EXPECT_EQ(m().CommEndAddr, c.endAddr);
        EXPECT_EQ(m().CommAddr, c.addr);
        EXPECT_EQ(m().CommStep, kCommStepIdle);
        EXPECT_EQ(m().LastPercent, 0);
        EXPECT_FALSE(env.replyTimer.active);
        EXPECT_TRUE(env.serial.open);
        EXPECT_EQ(env.serial.device, "/dev/ttyS2");
        EXPECT_EQ(env.serial.calls.back(), "open /dev/ttyS2");
    }
    // A second start closes the open port first.
    EXPECT_EQ(env.serial.calls.front(), "close");
    EXPECT_EQ(PortErrors(), 0);
}

TEST_F(FrameLayer, StartCommFailures)
{
    // With no mode chosen StartComm fails quietly, with no message and no serial call.
    m().CommMode = kCommModeIdle;
    EXPECT_FALSE(StartComm(env.ctx));
    EXPECT_TRUE(env.messages.shown.empty());
    EXPECT_TRUE(env.serial.calls.empty());

    m().CommMode = kCommModeRead;
    m().ComPort = 7; // not in the list
    EXPECT_FALSE(StartComm(env.ctx));
    EXPECT_EQ(PortErrors(), 1);

    m().ComPort = 5;
    env.serial.openFailures = {SerialError::PermissionDenied};
    EXPECT_FALSE(StartComm(env.ctx));
    EXPECT_EQ(PortErrors(), 2);
    EXPECT_FALSE(env.serial.open);

    // A missing serial link is reported with the same port error.
    env.ctx.platform.serialLink = nullptr;
    EXPECT_FALSE(StartComm(env.ctx));
    EXPECT_EQ(PortErrors(), 3);
}

TEST_F(FrameLayer, SendFrameArmsTheTimerClearsBothBuffersAndWrites)
{
    m().CommMode = kCommModeRead;
    ASSERT_TRUE(StartComm(env.ctx));
    env.serial.calls.clear();
    bool timerRunningAtWrite = false;
    // The write hook records whether the reply timer is already running when the bytes go out.
    env.serial.onWrite = [&](const SerialBytes&) { timerRunningAtWrite = env.replyTimer.active; };

    ASSERT_TRUE(SendFrame(env.ctx, Bytes("50 52 4F 47 52 41 4D"), 9, false));
    // SendFrame sets the receive threshold to the expected reply length, clears both buffers and
    // only then writes.
    const std::vector<std::string> calls = {"threshold 9", "clear output", "clear input",
                                            "write EE 01 50 52 4F 47 52 41 4D 19 45 01 FE"};
    EXPECT_EQ(env.serial.calls, calls);
    EXPECT_TRUE(timerRunningAtWrite);
    EXPECT_EQ(env.replyTimer.interval, kWaitTimerMs);
    // RecvLength is the expected reply length, SendLength the payload length of 7, and SendCount
    // restarts at 0 on a new frame.
    EXPECT_EQ(m().RecvLength, 9);
    EXPECT_EQ(m().SendLength, 7);
    EXPECT_EQ(m().SendCount, 0);
    EXPECT_EQ(Hex(m().SendBuffer), "EE 01 50 52 4F 47 52 41 4D 19 45 01 FE");

    // A resend: the same bytes, the same expected length, one more in the count.
    ASSERT_TRUE(SendFrame(env.ctx, Bytes("45 4E 44"), 1, false));
    ASSERT_TRUE(ResendFrame(env.ctx));
    ASSERT_TRUE(ResendFrame(env.ctx));
    EXPECT_EQ(m().SendCount, 2);
    EXPECT_EQ(m().RecvLength, 1);
    EXPECT_EQ(m().SendLength, 3);
    ASSERT_EQ(env.serial.written.size(), 4u);
    // Write 3 is the second resend and equals write 1, the END frame, so ResendFrame reuses
    // SendBuffer; each of the four sends and resends restarts the timer and sets the threshold
    // again.
    EXPECT_EQ(env.serial.written[3], env.serial.written[1]);
    EXPECT_EQ(env.serial.calls[env.serial.calls.size() - 4], "threshold 1");
    EXPECT_EQ(env.replyTimer.starts, 4);
    EXPECT_EQ(PortErrors(), 0);
}

TEST_F(FrameLayer, BytesThatArriveBeforeASendAreDropped)
{
    m().CommMode = kCommModeRead;
    ASSERT_TRUE(StartComm(env.ctx));
    std::vector<std::string> replies;
    env.serial.onReply = [&](const SerialBytes& r) { replies.push_back(Hex(r)); };
    ASSERT_TRUE(SendFrame(env.ctx, Bytes("02"), 22, false));
    // The resend clears the input buffer, so these three bytes are dropped; only the later 21 + 1
    // bytes reach the threshold of 22 and make one reply.
    env.serial.Receive(Bytes("06 06 06")); // below the threshold: waits
    ASSERT_TRUE(ResendFrame(env.ctx));
    env.serial.Receive(SerialBytes(21, 0x11));
    EXPECT_TRUE(replies.empty());
    env.serial.Receive(Bytes("22"));
    ASSERT_EQ(replies.size(), 1u);
    // Hex prints two digits per byte with one space between, so 22 bytes give 22 * 3 - 1 = 65
    // characters.
    EXPECT_EQ(replies[0].size(), 22u * 3 - 1);
}

TEST_F(FrameLayer, PayloadLimits)
{
    m().CommMode = kCommModeRead;
    ASSERT_TRUE(StartComm(env.ctx));
    env.serial.calls.clear();
    m().SendBuffer = Bytes("AA");
    // A payload of 33 bytes or of none is refused before any serial call, the timer stays off and
    // SendBuffer keeps AA; 32 bytes is the largest accepted and frames to 38.
    EXPECT_FALSE(SendFrame(env.ctx, SerialBytes(33, 0x57), 1, false));
    EXPECT_FALSE(SendFrame(env.ctx, {}, 1, false));
    EXPECT_EQ(PortErrors(), 2);
    EXPECT_TRUE(env.serial.calls.empty());
    EXPECT_FALSE(env.replyTimer.active);
    EXPECT_EQ(Hex(m().SendBuffer), "AA");

    ASSERT_TRUE(SendFrame(env.ctx, SerialBytes(32, 0x57), 1, false));
    EXPECT_EQ(env.serial.written.back().size(), 38u);
}

TEST_F(FrameLayer, APortThatCannotBeOpenedOrWrittenLeavesTheTimerRunning)
{
    // The port was closed after a time-out; the send opens it again.
    m().CommMode = kCommModeRead;
    ASSERT_TRUE(StartComm(env.ctx));
    CloseCommPort(env.ctx);
    // SendFrame reopens a closed port by itself.
    ASSERT_TRUE(SendFrame(env.ctx, Bytes("02"), 22, false));
    EXPECT_TRUE(env.serial.open);

    // It cannot be opened: the new frame is kept for the resend and the timer runs.
    CloseCommPort(env.ctx);
    env.serial.openFailures = {SerialError::NotFound};
    env.replyTimer.active = false;
    // The frame and RecvLength are stored and the timer armed before the open is tried, so a later
    // ResendFrame sends this new frame.
    EXPECT_FALSE(SendFrame(env.ctx, Bytes("52 00 10 10"), 27, false));
    EXPECT_EQ(PortErrors(), 1);
    EXPECT_TRUE(env.replyTimer.active);
    EXPECT_EQ(m().RecvLength, 27);
    EXPECT_EQ(Hex(m().SendBuffer), "EE 01 52 00 10 10 73 45 01 FE");

    // A write error: text 2002, and the time-out goes on as for a missing reply.
    ASSERT_TRUE(OpenCommPort(env.ctx));
    env.replyTimer.active = false;
    env.serial.writeFailures = {SerialError::WriteFailed};
    // A failed write shows the same text, and the running timer lets the time-out handle it like a
    // missing reply.
    EXPECT_FALSE(ResendFrame(env.ctx));
    EXPECT_EQ(PortErrors(), 2);
    EXPECT_TRUE(env.replyTimer.active);
}

} // namespace
} // namespace zt::test
