// The transfer exchange and the transfer commands on the fake link and timer,
// against the in-process radio of ExchangeHarness.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "CodecFixture.h"
#include "ExchangeHarness.h"
#include "Password.h"
#include "TransferCommands.h"

namespace zt::test {
namespace {

using Kind = RadioProtocol::Kind;
using Request = RadioProtocol::Request;

// An identify reply of the given model, band and version bytes.
SerialBytes IdentifyReplyOf(const SerialBytes& model7, Byte band, const SerialBytes& version4)
{
    // The model and version bytes go into strings byte for byte, NULs and 0xFF included, so the
    // parse cases below can hand the frame builder raw bytes that no terminated string could
    // carry.
    return RadioProtocol::IdentifyFrame({std::string(model7.begin(), model7.end()), band,
                                         std::string(version4.begin(), version4.end())});
}

// A data set with channels 1, 2, 77, 130 and 512, the VFO, every FM preset in
// use, and options and roger-beep sets with values of their own.
std::unique_ptr<Model> RadioDataSet(ExchangeRig& r, const std::vector<int>& channels = {1, 2, 77, 130, 512})
{
    // The namespace is spelled out because this overload, declared in the unnamed namespace, hides
    // the outer RadioDataSet of the same name; an unqualified call would find only this one and
    // fail to match a Model&.
    return zt::test::RadioDataSet(r.M(), channels);
}

// Every block the read fetched from the radio's image holds what the data set
// now encodes to: each field of every used channel, the bitmaps, the FM presets,
// the options and the roger-beep sets came through.
void ExpectDataSetMatchesRadio(ExchangeRig& r)
{
    // The comparison encodes a copy of the read data set, so the model under test is left exactly
    // as the read made it.
    auto scratch = std::make_unique<Model>(r.M());
    // Starting from zeros means every compared byte comes from this encoding and not from whatever
    // the copy carried over.
    std::fill(scratch->CommData.begin(), scratch->CommData.end(), 0);
    // WriteOK is set first and checked after, since SetCommData leaves it false when encoding
    // fails (as the failed-encoding command test shows); a failed encoding would make the byte
    // comparison meaningless.
    scratch->WriteOK = true;
    Context c{r.variant, r.env.platform, *scratch};
    SetCommData(c);
    ASSERT_TRUE(scratch->WriteOK);
    int compared = 0;
    // Only blocks the radio was actually asked for are compared, in request order; a channel area
    // the plan skipped is not checked here.
    for (Long a : r.radio.Addresses(Kind::Read)) {
        // Addresses from 0x5C00 up (the 7A10 password block and the 7FC0/7FD0 calibration blocks)
        // lie outside the image that SetCommData fills, the same bound the write test uses.
        if (a >= 0x5C00) continue;
        // Every read covers 16 bytes, matching the 0x10 step between the block addresses the tests
        // expect.
        for (Long i = 0; i < 16; ++i)
            ASSERT_EQ(scratch->CommData[a + i], r.radio.memory[a + i]) << "address " << InProcessRadio::HexAddr(a + i);
        ++compared;
    }
    // At least 21 blocks must have been compared, so a read that fetched almost nothing cannot
    // pass by comparing nothing.
    EXPECT_GT(compared, 20);
}

// The channel numbers of the first ChannelCount entries, in list order, which is where the VFO's
// position is checked.
std::vector<int> ChannelNumbers(Model& m)
{
    std::vector<int> out;
    for (int i = 0; i < m.ChannelCount(); ++i) out.push_back(m.ChannelList[i].ChNo);
    return out;
}

// EachVariant supplies V(); every TEST_P of this suite runs once per variant through the
// instantiations at the end.
class ExchangeRead : public EachVariant {};

TEST_P(ExchangeRead, FetchesBitmapsThenThePlanAndDecodesAtTheEnd)
{
    ExchangeRig r(V());
    auto source = RadioDataSet(r);
    r.LoadRadioFrom(*source);

    // The command returns only when the transfer has ended, because showing the progress window
    // runs the rig's Run() as its modal loop.
    ReadRadioCommand(r.exchange);

    // Two boxes only: the built-in read confirmation in the data set's language, then the done
    // message.
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{r.Builtin(r.M().Texts.MsgReadConfirm), "Read done"}));
    const auto kinds = r.radio.Kinds();
    ASSERT_GE(kinds.size(), 10u);
    // The fixed opening before any planned block: program, identify, the 7A10 password block, four
    // blocks from 4040 to 4070, then 5A90.
    EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 8),
              (std::vector<std::string>{"program", "identify", "read 7A10", "read 4040", "read 4050", "read 4060",
                                        "read 4070", "read 5A90"}));
    // END closes the exchange, and the last planned block before it is 5BF0.
    EXPECT_EQ(kinds.back(), "end");
    EXPECT_EQ(kinds[kinds.size() - 2], "read 5BF0"); // no calibration blocks outside test mode
    // Used channels 1 and 2 share a slot pair with nothing else; 3 to 76 are skipped.
    const auto reads = r.radio.Addresses(Kind::Read);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x0040), 0);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x0020), 1);

    // The read data set lists the used channels in ascending order with the VFO last.
    EXPECT_EQ(ChannelNumbers(r.M()), (std::vector<int>{1, 2, 77, 130, 512, kVfoChannelNo}));
    ExpectDataSetMatchesRadio(r);
    EXPECT_EQ(r.M().ChannelList[2].Name, source->ChannelList[2].Name);
    EXPECT_EQ(r.M().ChannelList[2].RxFreq, source->ChannelList[2].RxFreq);
    EXPECT_EQ(r.M().RadioData().Options.PowerOnMessage, source->RadioData().Options.PowerOnMessage);

    // A read turns the data set into an untitled one named "new.dat" that counts as unmodified, so
    // no save question follows.
    EXPECT_EQ(r.M().FileIsUntitled, -1);
    EXPECT_EQ(r.M().DataFileName, "new.dat");
    EXPECT_FALSE(IsDataModified(r.M()));
    // The view is shown exactly once, after decoding.
    EXPECT_EQ(r.view.shown, 1);
    // Everything is torn down: mode and step idle, port closed, reply timer stopped, progress
    // window closed.
    EXPECT_EQ(r.M().CommMode, kCommModeIdle);
    EXPECT_EQ(r.M().CommStep, kCommStepIdle);
    EXPECT_FALSE(r.env.serial.open);
    EXPECT_FALSE(r.env.replyTimer.active);
    EXPECT_FALSE(r.windows.loaded);

    // Progress: the read plan's blocks only, counted when requested.
    const TransferPlan& p = r.M().Plan;
    // Every planned block was counted once; the first pass and the password block are not in
    // PlanBlocks.
    EXPECT_EQ(p.DoneBlocks, p.PlanBlocks);
    ASSERT_FALSE(r.windows.percents.empty());
    EXPECT_EQ(r.windows.percents.front(), 0);
    // The last value is PlanBlocks*100/(PlanBlocks+1) in integer division; with 29 planned blocks
    // that is 2900/30 = 96, so a plain read never shows 100.
    EXPECT_EQ(r.windows.percents.back(), p.PlanBlocks * 100 / (p.PlanBlocks + 1));
    // is_sorted allows equal neighbours, so the bar may repeat a value but never goes back.
    EXPECT_TRUE(std::is_sorted(r.windows.percents.begin(), r.windows.percents.end()));
}

TEST_P(ExchangeRead, EmptyRadioReadsTheTwentyNineBlocksOfItsPlan)
{
    ExchangeRig r(V());
    // The radio memory was never loaded, so this is the plan of a radio with nothing in use.
    ReadRadioCommand(r.exchange);
    const auto reads = r.radio.Addresses(Kind::Read);
    // 7A10, five first-pass blocks, then the plan.
    ASSERT_EQ(reads.size(), 1u + 5u + 29u);
    EXPECT_EQ(r.M().Plan.PlanBlocks, 29);
    // 29*100/(29+1) = 96 by integer division, the same rule as the test above.
    EXPECT_EQ(r.windows.percents.back(), 96);
    EXPECT_EQ(r.Texts().back(), "Read done");
}

TEST_P(ExchangeRead, TestModeCarriesTheCalibrationBlocksAfterTheImage)
{
    ExchangeRig r(V());
    r.M().IsTestMode = 1;
    // TestData[24] is never transferred; 77 shows the read leaves it alone.
    r.M().TestData[24] = 77;
    // The two bytes at 7FC6 and 7FC7 come back as the single value TestData[6] = 0x03*256 + 0xFF =
    // 1023.
    r.radio.memory[0x7FC6] = 0x03;
    r.radio.memory[0x7FC7] = 0xFF;
    r.radio.memory[0x7FC0] = 0x2C;
    r.radio.memory[0x7FDF] = 0x42;
    ReadRadioCommand(r.exchange);

    const auto kinds = r.radio.Kinds();
    ASSERT_GE(kinds.size(), 4u);
    // Both calibration blocks follow the last image block 5BF0 and come before END.
    EXPECT_EQ(std::vector<std::string>(kinds.end() - 4, kinds.end()),
              (std::vector<std::string>{"read 5BF0", "read 7FC0", "read 7FD0", "end"}));
    EXPECT_EQ(r.M().TestData[6], 1023);
    EXPECT_EQ(r.M().TestData[0], 0x2C);
    EXPECT_EQ(r.M().TestData[23], 0x42);
    EXPECT_EQ(r.M().TestData[24], 77); // values that never travel keep theirs
    // With the calibration blocks read, the bar reaches 100, unlike the 96 of the read outside
    // test mode.
    EXPECT_EQ(r.windows.percents.back(), 100);
    EXPECT_EQ(r.Texts().back(), "Read done");
}

class ExchangeWrite : public EachVariant {};

TEST_P(ExchangeWrite, SendsThePlannedBlocksAndLeavesTheRestOfTheRadioAlone)
{
    ExchangeRig r(V());
    // Channels 3, 4, 200 and 511 only, so channel 1's block is unused and must not be written.
    auto source = RadioDataSet(r, {3, 4, 200, 511});
    // Four unused presets take the 5900 block out of the plan (checked below).
    source->FmList()[0].Used = source->FmList()[1].Used = source->FmList()[2].Used = source->FmList()[3].Used = 0;
    r.M().RadioDataAll = source->RadioDataAll;
    r.M().ChannelList = source->ChannelList;
    // 0xA5 marks every byte the write must leave alone, both in the image below 0x5C00 and in the
    // calibration area from 7FC0.
    std::fill(r.radio.memory.begin(), r.radio.memory.begin() + 0x5C00, 0xA5);
    std::fill(r.radio.memory.begin() + 0x7FC0, r.radio.memory.end(), 0xA5);

    WriteRadioCommand(r.exchange);

    EXPECT_EQ(r.Texts(), (std::vector<std::string>{r.Builtin(r.M().Texts.MsgWriteConfirm), "Write done"}));
    const auto writes = r.radio.Addresses(Kind::Write);
    // One write request per planned block, none repeated.
    EXPECT_EQ(static_cast<int>(writes.size()), r.M().Plan.PlanBlocks);
    EXPECT_EQ(r.radio.Addresses(Kind::Read), (std::vector<Long>{0x7A10})); // only the password block
    // One flag per 16-byte block below 0x5C00, that is 0x5C00/16 = 1472 flags.
    std::vector<bool> planned(0x5C00 / 16, false);
    for (Long a : writes) planned[a / 16] = true;
    EXPECT_FALSE(planned[0x5900 / 16]); // four unused presets
    EXPECT_TRUE(planned[0x0040 / 16]);  // channel 3
    EXPECT_FALSE(planned[0x0000 / 16]); // channel 1 is not in the data set
    // Every image byte is checked: planned blocks hold the encoded CommData, every other byte
    // still holds 0xA5.
    for (Long a = 0; a < 0x5C00; ++a) {
        const Byte expected = planned[a / 16] ? r.M().CommData[a] : 0xA5;
        ASSERT_EQ(r.radio.memory[a], expected) << "address " << InProcessRadio::HexAddr(a);
    }
    EXPECT_EQ(r.radio.memory[0x7FC0], 0xA5); // no calibration block outside test mode
    // Blocks go out in ascending address order.
    EXPECT_TRUE(std::is_sorted(writes.begin(), writes.end()));
    EXPECT_EQ(r.windows.percents.back(), 100);
    EXPECT_FALSE(r.env.serial.open);
}

TEST_P(ExchangeWrite, TestModeSendsTheCalibrationValuesLast)
{
    ExchangeRig r(V());
    // One normal channel besides the VFO, since a write of the VFO alone is refused before the
    // port opens.
    r.M().ChannelList[1] = SampleChannel(1);
    r.M().ChannelList[1].ChNo = 1;
    r.M().ChannelCount() = 2;
    r.M().IsTestMode = 1;
    // 1023 goes out split as 0x03 at 7FC6 and 0xFF at 7FC7, the reverse of the read test's
    // decoding.
    r.M().TestData[6] = 1023;
    r.M().TestData[23] = 9;
    WriteRadioCommand(r.exchange);
    const auto writes = r.radio.Addresses(Kind::Write);
    ASSERT_GE(writes.size(), 3u);
    // The two calibration blocks are the last writes, after the image's 5BF0.
    EXPECT_EQ(std::vector<Long>(writes.end() - 3, writes.end()), (std::vector<Long>{0x5BF0, 0x7FC0, 0x7FD0}));
    EXPECT_EQ(r.radio.memory[0x7FC6], 0x03);
    EXPECT_EQ(r.radio.memory[0x7FC7], 0xFF);
    EXPECT_EQ(r.radio.memory[0x7FDF], 9);
    EXPECT_EQ(r.Texts().back(), "Write done");
}

// ---------------------------------------------------------------- identification

TEST(ExchangeIdentify, ParsesModelBandAndVersion)
{
    struct Case {
        SerialBytes model7;
        Byte band;
        SerialBytes version4;
        std::string model;
        Integer bandCode;
        std::string version;
    };
    // Traced: the model stops at its first NUL or 0xFF ("Z", "ZT"), while the version drops NUL
    // and 0xFF and keeps going ("V10", "V1"); seven letters need no terminator; bands 0x19 and
    // 0x47 both give 7, while 0x31 passes through unchanged.
    const std::vector<Case> cases = {
        {{'Z', 'T', 'V', 'H', 'F', 0, 0}, 1, {'V', '1', '0', '0'}, "ZTVHF", 1, "V100"},
        {{'Z', 0, 'T', 'V', 'H', 'F', 0}, 0, {'V', 0, '1', '0'}, "Z", 0, "V10"},
        {{'Z', 'T', 0xFF, 'H', 'F', 0, 0}, 0x19, {0xFF, 'V', '1', 0xFF}, "ZT", 7, "V1"},
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G'}, 0x47, {'V', '1', '0', '0'}, "ABCDEFG", 7, "V100"},
        {{'Z', 0, 0, 0, 0, 0, 0}, 0x31, {'V', '1', '0', '0'}, "Z", 0x31, "V100"},
    };
    for (const auto& c : cases) {
        IdentifyReply id;
        ASSERT_TRUE(ParseIdentifyReply(IdentifyReplyOf(c.model7, c.band, c.version4), id));
        EXPECT_EQ(id.model, c.model);
        EXPECT_EQ(id.band, c.bandCode);
        EXPECT_EQ(id.version, c.version);
    }
    IdentifyReply id;
    // Seven 'Z' and four 'V' make a well-formed reply; putting 0x15 (ASCII NAK) in place of byte
    // 17 alone must make it fail.
    SerialBytes noAck = IdentifyReplyOf(SerialBytes(7, 'Z'), 1, SerialBytes(4, 'V'));
    noAck[17] = 0x15;
    EXPECT_FALSE(ParseIdentifyReply(noAck, id));
    // The short program reply, "ZT" followed by ACK (0x06), is not an identify reply.
    EXPECT_FALSE(ParseIdentifyReply(RadioProtocol::Frame({'Z', 'T', 0x06}), id));
    EXPECT_TRUE(IsProgramReply(RadioProtocol::Frame({'Z', 'T', 0x06})));
    // A program reply needs both 'Z','T' and the ACK; another second letter or a NAK fails it.
    EXPECT_FALSE(IsProgramReply(RadioProtocol::Frame({'Z', 'X', 0x06})));
    EXPECT_FALSE(IsProgramReply(RadioProtocol::Frame({'Z', 'T', 0x15})));
}

class ExchangeRadioCheck : public EachVariant {};

TEST_P(ExchangeRadioCheck, RefusesAnotherModelVersionOrBandBeforeAnyBlock)
{
    // Short names for the three modes, so each case fits on one line.
    constexpr Long Read = kCommModeRead, Write = kCommModeWrite, Ident = kCommModeIdentify;
    struct Case {
        const char* name;
        Long mode;
        // The suffix is appended to the variant's model identifier, and the result is cut or
        // zero-padded to seven bytes by the fault below.
        std::string modelSuffix; // after the model identifier (7 bytes in all)
        Byte band;
        SerialBytes version;
        // Pointers to members of BuiltinTexts; each is looked up in the data set's Texts with .*
        // so the expected text is in the data set's language.
        std::vector<const Bilingual BuiltinTexts::*> refusals;
        bool success;
    };
    const SerialBytes v100 = {'V', '1', '0', '0'};
    // Traced: a NUL after the model ends it and passes, a blank does not; a read takes band 0 from
    // the radio, while a write refuses it; a model and band that both differ give two refusals,
    // model first.
    const std::vector<Case> cases = {
        {"model then NUL passes", Read, std::string(1, '\0'), 1, v100, {}, true},
        {"model then blank", Read, " ", 1, v100, {&BuiltinTexts::MsgModelWrong}, false},
        {"version with a NUL inside", Read, "", 1, {'V', 0, '1', '0'}, {&BuiltinTexts::MsgVersionWrong}, false},
        {"other band, read takes it", Read, "", 0, v100, {}, true},
        {"band code without a text, read keeps the data set's band", Read, "", 0x31, v100, {}, true},
        {"other band, write refused", Write, "", 0, v100, {&BuiltinTexts::MsgBandError}, false},
        {"other model and band, write", Write, "X", 0, v100,
         {&BuiltinTexts::MsgModelWrong, &BuiltinTexts::MsgBandError}, false},
        {"other band, identification read", Ident, "", 0, v100, {}, true},
        {"other version, identification read", Ident, "", 1, {'V', '2', '0', '0'}, {&BuiltinTexts::MsgVersionWrong},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig per case, so no port, timer or password state carries over between cases.
        ExchangeRig r(V());
        // One saved channel avoids both the VFO-only write refusal and the save question that a
        // modified data set brings before a read.
        r.HoldOneChannelSaved();
        const std::string before = r.DataSetBytes();
        const std::string modelBefore = r.M().RadioModel;
        // Only the identify reply is replaced; every other request gets the radio's own answer.
        r.fault = [&](const Request& q, SerialBytes& answer) {
            if (q.kind != Kind::Identify) return;
            SerialBytes m7(7, 0);
            const std::string text = V().modelId + c.modelSuffix;
            for (std::size_t i = 0; i < 7 && i < text.size(); ++i) m7[i] = static_cast<Byte>(text[i]);
            answer = IdentifyReplyOf(m7, c.band, c.version);
        };
        // RunCommand runs the identification read to its end itself, since that mode has no
        // progress window to do it.
        r.RunCommand(c.mode);
        // Expected boxes: the confirmation (none for the identification read), each refusal in
        // order, then done (again not for the identification read) or failed.
        std::vector<std::string> expected;
        if (c.mode == Read) expected.push_back(r.Builtin(r.M().Texts.MsgReadConfirm));
        if (c.mode == Write) expected.push_back(r.Builtin(r.M().Texts.MsgWriteConfirm));
        for (auto text : c.refusals) expected.push_back(r.Builtin(r.M().Texts.*text));
        if (c.success && c.mode != Ident) expected.push_back(DoneText(c.mode));
        if (!c.success) expected.push_back(FailedText(c.mode));
        EXPECT_EQ(r.Texts(), expected);
        EXPECT_EQ(r.M().CommMode, kCommModeIdle);
        EXPECT_FALSE(r.env.serial.open);
        EXPECT_FALSE(r.windows.loaded);
        if (!c.success) {
            // The identify request is the last one logged: a refusal sends neither a block request
            // nor END.
            EXPECT_EQ(r.radio.log.back().kind, Kind::Identify); // nothing after the refusal
            EXPECT_EQ(r.DataSetBytes(), before);
            EXPECT_EQ(r.M().RadioModel, modelBefore);
            EXPECT_EQ(r.windows.radioInfoShown, 0);
        }
        if (c.success && c.mode == Read) {
            // Band 0 or 1 is taken from the radio; for 0x31 the expected band is 1, the data set's
            // own, and its text follows.
            EXPECT_EQ(r.M().DataBand, c.band <= 1 ? c.band : 1);
            EXPECT_EQ(r.M().DataBandText, BandText(V(), r.M().DataBand));
        }
        // A successful identification read ends by showing the radio information once.
        if (c.success && c.mode == Ident) {
            EXPECT_EQ(r.windows.radioInfoShown, 1);
        }
    }
}

// ---------------------------------------------------------------- password

TEST(ExchangePasswordBlock, RadioPasswordAndItsTest)
{
    // A 7A10 read reply whose four password bytes follow eight filler bytes, then four zeros and
    // an ACK, all wrapped by RadioProtocol::Frame.
    const auto reply = [](SerialBytes four) {
        SerialBytes p{0x57, 0x7A, 0x10, 0x10, 1, 2, 3, 4, 5, 6, 7, 8};
        p.insert(p.end(), four.begin(), four.end());
        p.insert(p.end(), {0, 0, 0, 0, 0x06});
        return RadioProtocol::Frame(p);
    };
    // Traced: all 0xFF or all zeros give an empty password, a NUL ends it ("12"), trailing blanks
    // are cut ("AB"), an inner blank stays and 0xFF ends it ("A B").
    EXPECT_EQ(RadioPasswordOf(reply({0xFF, 0xFF, 0xFF, 0xFF})), "");
    EXPECT_EQ(RadioPasswordOf(reply({0, 0, 0, 0})), "");
    EXPECT_EQ(RadioPasswordOf(reply({'1', '2', 0, '9'})), "12");
    EXPECT_EQ(RadioPasswordOf(reply({'A', 'B', ' ', ' '})), "AB");
    EXPECT_EQ(RadioPasswordOf(reply({'A', ' ', 'B', 0xFF})), "A B");

    // A model in the block step of a read, holding the stored password "ab".
    Model m;
    m.CommMode = kCommModeRead;
    m.CommStep = kCommStepBlocks;
    m.PassWord = "ab";
    const SerialBytes none = {0xFF, 0xFF, 0xFF, 0xFF};
    // An erased radio password is still a password reply while a read or write is in its block
    // step.
    EXPECT_TRUE(IsPasswordReply(m, reply(none)));
    // The comparison is by exact bytes, so "AB" from the radio does not match the stored "ab".
    EXPECT_FALSE(IsPasswordOk(m, reply({'A', 'B', 0xFF, 0xFF}))); // letter case counts
    EXPECT_TRUE(IsPasswordOk(m, reply({'a', 'b', 0xFF, 0xFF})));
    // A leading 0xFF makes the radio password empty, which the stored "ab" passes, whatever bytes
    // follow.
    EXPECT_TRUE(IsPasswordOk(m, reply({0xFF, 'x', 'y', 'z'})));
    // The same frame is not a password reply at the identify step, nor during an identification
    // read.
    m.CommStep = kCommStepIdentify;
    EXPECT_FALSE(IsPasswordReply(m, reply(none)));
    m.CommStep = kCommStepBlocks;
    m.CommMode = kCommModeIdentify;
    EXPECT_FALSE(IsPasswordReply(m, reply(none)));
}

class ExchangePassword : public EachVariant {};

TEST_P(ExchangePassword, AsksOnlyWhenTheRadioHasAnotherPassword)
{
    using Answer = std::optional<std::string>;
    struct Case {
        const char* name;
        Long mode;
        SerialBytes radioPassword;
        std::string stored;
        std::vector<Answer> answers;
        int dialogs;
        bool success;
    };
    // Traced: an erased, zeroed or NUL-ended radio password that equals the stored one asks
    // nothing; otherwise one dialog, where a matching entry succeeds and a wrong case, a Cancel
    // (Answer()) or an empty box fails.
    const std::vector<Case> cases = {
        {"erased", kCommModeRead, {0xFF, 0xFF, 0xFF, 0xFF}, "", {}, 0, true},
        {"zeros", kCommModeRead, {0, 0, 0, 0}, "", {}, 0, true},
        {"stops at NUL", kCommModeRead, {'1', '2', 0, '9'}, "12", {}, 0, true},
        {"trailing blanks, entered", kCommModeRead, {'A', 'B', ' ', ' '}, "", {Answer("AB")}, 1, true},
        {"entered with blanks", kCommModeRead, {'W', 'X', 'Y', 'Z'}, "nope", {Answer("WXYZ")}, 1, true},
        {"wrong case", kCommModeRead, {'a', 'b', 'c', 'd'}, "", {Answer("ABCD")}, 1, false},
        {"cancelled", kCommModeRead, {'a', 'b', 'c', 'd'}, "", {Answer()}, 1, false},
        {"empty box", kCommModeRead, {'a', 'b', 'c', 'd'}, "", {Answer("")}, 1, false},
        {"write, cancelled", kCommModeWrite, {'p', 'w', 0xFF, 0xFF}, "", {Answer()}, 1, false},
        {"write, entered", kCommModeWrite, {'p', 'w', 0xFF, 0xFF}, "", {Answer("pw")}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeRig r(V());
        r.HoldOneChannelSaved();
        const std::string before = r.DataSetBytes();
        // The raw bytes go into the radio as given, 0xFF and NUL included.
        r.radio.SetPassword(std::string(c.radioPassword.begin(), c.radioPassword.end()));
        r.M().PassWord = c.stored;
        // Answers are consumed in order, one per dialog; ShowPasswordDialog trims each and stores
        // it as the data set's password.
        for (const auto& a : c.answers) r.windows.passwordAnswers.push_back(a);
        r.RunCommand(c.mode);

        EXPECT_EQ(r.windows.passwordShown, c.dialogs);
        const auto kinds = r.radio.Kinds();
        // A right entry restarts the exchange from the program request, so two program requests;
        // no dialog or a failed one leaves a single one.
        const long programCount = std::count(kinds.begin(), kinds.end(), "program");
        EXPECT_EQ(programCount, c.dialogs && c.success ? 2 : 1); // a right entry starts again
        EXPECT_EQ(r.Texts().back(), c.success ? DoneText(c.mode) : FailedText(c.mode));
        // A failed password stops the exchange right after the 7A10 read: nothing is written and
        // the data set is unchanged.
        if (!c.success) {
            EXPECT_EQ(r.radio.Addresses(Kind::Read), (std::vector<Long>{0x7A10}));
            EXPECT_TRUE(r.radio.Addresses(Kind::Write).empty());
            EXPECT_EQ(r.DataSetBytes(), before);
        }
        EXPECT_EQ(r.M().CommMode, kCommModeIdle);
        EXPECT_FALSE(r.windows.loaded);
    }
}

TEST_P(ExchangePassword, EnteredOnceServesTheRestOfTheRun)
{
    ExchangeRig r(V());
    r.radio.SetPassword("1234");
    // Only one answer is queued, so a second dialog would have nothing to enter; one dialog over
    // two reads shows the entered password was kept for the second.
    r.windows.passwordAnswers.push_back(std::string("1234"));
    ReadRadioCommand(r.exchange);
    EXPECT_EQ(r.Texts().back(), "Read done");
    ReadRadioCommand(r.exchange);
    EXPECT_EQ(r.Texts().back(), "Read done");
    EXPECT_EQ(r.windows.passwordShown, 1);
}

TEST_P(ExchangePassword, LateDuplicateOfThePasswordReplyIsNotTakenForABlock)
{
    ExchangeRig r(V());
    auto source = RadioDataSet(r);
    r.LoadRadioFrom(*source);
    bool sent = false;
    // The duplicate is pushed inside the fault, which runs before the rig delivers the 4040
    // answer, so the stale 7A10 reply arrives first.
    r.fault = [&](const Request& q, SerialBytes&) {
        if (q.kind == Kind::Read && q.address == 0x4040 && !sent) {
            sent = true;
            r.env.serial.Receive(r.radio.ReadReply(0x7A10)); // the password reply once more
        }
    };
    ReadRadioCommand(r.exchange);
    const auto reads = r.radio.Addresses(Kind::Read);
    // Each of 4040 and 4050 is read once: the duplicate neither passes for 4040's reply nor causes
    // a resend.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x4040), 1);
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x4050), 1);
    EXPECT_EQ(r.Texts().back(), "Read done");
    EXPECT_EQ(ChannelNumbers(r.M()), (std::vector<int>{1, 2, 77, 130, 512, kVfoChannelNo}));
    ExpectDataSetMatchesRadio(r);
}

TEST_P(ExchangePassword, RepliesUnderTheDialogAreDropped)
{
    ExchangeRig r(V());
    r.radio.SetPassword("key");
    r.windows.passwordAnswers.push_back(std::string("key"));
    std::size_t writtenBefore = 0, writtenAfter = 0;
    // Runs while the dialog is open: a late 7A10 reply and a lone ACK arrive, and the written
    // count before and after shows whether the exchange answered them.
    r.windows.duringPassword = [&] {
        // A second dialog would mean the duplicate was taken as a fresh password reply.
        if (r.windows.passwordShown > 1) return; // a nested dialog: the reply was not dropped
        writtenBefore = r.env.serial.written.size();
        r.env.serial.Receive(r.radio.ReadReply(0x7A10)); // a late duplicate
        r.env.serial.Receive({0x06});
        writtenAfter = r.env.serial.written.size();
    };
    ReadRadioCommand(r.exchange);
    EXPECT_EQ(r.windows.passwordShown, 1);
    // Nothing was written while the dialog was open.
    EXPECT_EQ(writtenAfter, writtenBefore);
    EXPECT_EQ(r.Texts().back(), "Read done");
}

// ---------------------------------------------------------------- silence and retry

class ExchangeSilence : public EachVariant {};

// One request stays unanswered three times; then the user retries. The
// exchange says "END", starts again and resumes with the block that stayed
// unanswered (or, after a stage of its own, with the next block).
TEST_P(ExchangeSilence, RetryResumesWithTheUnansweredBlock)
{
    // For program and identify the address -1 is compared with the logged request's own address
    // field as it stands.
    struct Case {
        Long mode;
        Kind kind;
        Long address;
        std::string resumeWith;
    };
    // Traced: silence at program, identify or 7A10 resumes with 4040, the first block, since the
    // restart repeats those steps itself; any block resumes with that same block; in a write,
    // silence at 7A10 resumes with write 0000.
    const std::vector<Case> cases = {
        {kCommModeRead, Kind::Program, -1, "read 4040"},     {kCommModeRead, Kind::Identify, -1, "read 4040"},
        {kCommModeRead, Kind::Read, 0x7A10, "read 4040"},    {kCommModeRead, Kind::Read, 0x4050, "read 4050"},
        {kCommModeRead, Kind::Read, 0x5A90, "read 5A90"},    {kCommModeRead, Kind::Read, 0x0020, "read 0020"},
        {kCommModeRead, Kind::Read, 0x5BF0, "read 5BF0"},    {kCommModeWrite, Kind::Write, 0x0000, "write 0000"},
        {kCommModeWrite, Kind::Write, 0x4080, "write 4080"}, {kCommModeWrite, Kind::Read, 0x7A10, "write 0000"},
    };
    for (const auto& c : cases) {
        // The label uses the same form as Kinds(), so it can be searched for in the request list.
        const std::string silent =
            c.address < 0 ? KindName(c.kind) : KindName(c.kind) + (" " + InProcessRadio::HexAddr(c.address));
        SCOPED_TRACE(silent);
        ExchangeRig r(V());
        auto source = RadioDataSet(r);
        // A read needs the radio loaded; a write needs the data set in the rig's model.
        if (c.mode == kCommModeRead) {
            r.LoadRadioFrom(*source);
        } else {
            r.M().RadioDataAll = source->RadioDataAll;
            r.M().ChannelList = source->ChannelList;
        }
        int dropped = 0;
        // The first three answers to the chosen request are dropped; the fourth and later ones
        // pass.
        r.fault = [&](const Request& q, SerialBytes& answer) {
            if (q.kind == c.kind && q.address == c.address && dropped < 3) {
                ++dropped;
                answer.clear();
            }
        };
        r.RunCommand(c.mode);

        const auto kinds = r.radio.Kinds();
        // Three nested finds reach the third time the silent request appears in the log.
        const auto third = std::find(std::find(std::find(kinds.begin(), kinds.end(), silent) + 1, kinds.end(), silent) + 1,
                                     kinds.end(), silent);
        ASSERT_NE(third, kinds.end());
        // After the third silence: END, then program, identify and the password block again, then
        // the resumed request.
        ASSERT_GE(kinds.end() - third, 6);
        EXPECT_EQ(std::vector<std::string>(third + 1, third + 6),
                  (std::vector<std::string>{"end", "program", "identify", "read 7A10", c.resumeWith}));
        // One retry question and no other error box before the done message.
        EXPECT_EQ(r.Texts(), (std::vector<std::string>{r.Builtin(c.mode == kCommModeRead ? r.M().Texts.MsgReadConfirm
                                                                                              : r.M().Texts.MsgWriteConfirm),
                                                       "No reply. Retry?", DoneText(c.mode)}));
        // The second box is the question, with Retry and Cancel buttons.
        EXPECT_EQ(r.env.messages.shown[1].buttons, MsgButtons::RetryCancel);
        if (c.mode == kCommModeRead) {
            // The resent block is not counted a second time.
            EXPECT_EQ(r.M().Plan.DoneBlocks, r.M().Plan.PlanBlocks); // nothing counted twice
            EXPECT_EQ(ChannelNumbers(r.M()), (std::vector<int>{1, 2, 77, 130, 512, kVfoChannelNo}));
            ExpectDataSetMatchesRadio(r);
        } else {
            const auto writes = r.radio.Addresses(Kind::Write);
            for (Long a : writes)
                for (Long i = 0; i < 16; ++i) ASSERT_EQ(r.radio.memory[a + i], r.M().CommData[a + i]);
            // Repeated writes collapse in the set; the distinct blocks written equal the plan.
            EXPECT_EQ(std::set<Long>(writes.begin(), writes.end()).size(), static_cast<std::size_t>(r.M().Plan.PlanBlocks));
            EXPECT_EQ(r.windows.percents.back(), 100);
        }
    }
}

TEST_P(ExchangeSilence, CancelEndsTheReadWithTheDataSetUnchanged)
{
    // -1 silences the identify request; 4060 is in the first pass and 0020 in the plan.
    for (Long silentAt : {Long{-1}, Long{0x4060}, Long{0x0020}}) {
        SCOPED_TRACE(silentAt);
        ExchangeRig r(V());
        auto source = RadioDataSet(r);
        r.LoadRadioFrom(*source);
        const std::string before = r.DataSetBytes();
        // Unlike the retry test, the silence here has no limit.
        r.fault = [&](const Request& q, SerialBytes& answer) {
            if ((silentAt < 0 && q.kind == Kind::Identify) || (q.kind == Kind::Read && q.address == silentAt)) answer.clear();
        };
        // OK to the confirmation, then Cancel to the retry question.
        r.env.messages.answers = {MsgAnswer::Ok, MsgAnswer::Cancel};
        ReadRadioCommand(r.exchange);
        EXPECT_EQ(r.Texts().back(), "Read failed");
        EXPECT_EQ(r.Texts()[1], "No reply. Retry?");
        // After a cancel the data set is unchanged and the view is never shown.
        EXPECT_EQ(r.DataSetBytes(), before);
        EXPECT_EQ(r.view.shown, 0);
        EXPECT_FALSE(r.windows.loaded);
        EXPECT_FALSE(r.env.serial.open);
        EXPECT_EQ(r.M().CommMode, kCommModeIdle);
        // The last request is the silent one: a cancel sends no END.
        EXPECT_EQ(r.radio.log.back().kind, silentAt < 0 ? Kind::Identify : Kind::Read); // no END after a cancel
    }
}

TEST_P(ExchangeSilence, FinalEndUnansweredStillSucceeds)
{
    for (Long mode : {kCommModeRead, kCommModeWrite}) {
        ExchangeRig r(V());
        r.HoldOneChannelSaved();
        // Every END goes unanswered.
        r.fault = [](const Request& q, SerialBytes& answer) {
            if (q.kind == Kind::End) answer.clear();
        };
        r.RunCommand(mode);
        const auto kinds = r.radio.Kinds();
        // END goes out three times in all, after which the transfer still counts as done.
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "end"), 3);
        EXPECT_EQ(r.Texts().back(), DoneText(mode));
        // Only the confirmation and the done message: an unanswered final END brings no retry
        // question.
        EXPECT_EQ(r.Texts().size(), 2u);
        if (mode == kCommModeRead) {
            EXPECT_EQ(r.view.shown, 1);
        }
    }
}

TEST_P(ExchangeSilence, EndOfARestartUnansweredAsksAgain)
{
    for (MsgAnswer second : {MsgAnswer::Retry, MsgAnswer::Cancel}) {
        ExchangeRig r(V());
        int identifies = 0, ends = 0;
        r.fault = [&](const Request& q, SerialBytes& answer) {
            // Three silent identifies bring the first question; after Retry the exchange sends
            // END, and its three silences bring the second.
            if (q.kind == Kind::Identify && ++identifies <= 3) answer.clear();
            if (q.kind == Kind::End && ++ends <= 3) answer.clear();
        };
        // A reply that arrives while the second question is open is dropped.
        std::size_t writtenUnderQuestion = 0;
        int questions = 0;
        // Only under the second question: an ACK arrives, and the change in the written count
        // shows whether the exchange answered it.
        r.messages.whileOpen = [&](const std::string& text) {
            if (text != "No reply. Retry?" || ++questions != 2) return;
            const std::size_t before = r.env.serial.written.size();
            r.env.serial.Receive({0x06});
            writtenUnderQuestion = r.env.serial.written.size() - before;
        };
        // OK to the confirmation, Retry to the first question, then the answer under test.
        r.env.messages.answers = {MsgAnswer::Ok, MsgAnswer::Retry, second};
        ReadRadioCommand(r.exchange);
        EXPECT_EQ(questions, 2);
        EXPECT_EQ(writtenUnderQuestion, 0u);
        const auto kinds = r.radio.Kinds();
        if (second == MsgAnswer::Retry) {
            // With Retry the fourth END is answered, the exchange starts again, and the fifth is
            // the final END.
            EXPECT_EQ(ends, 5); // three unanswered, the repeat, the final one
            EXPECT_EQ(r.Texts().back(), "Read done");
        } else {
            // With Cancel no END follows the three unanswered ones.
            EXPECT_EQ(ends, 3);
            EXPECT_EQ(r.Texts().back(), "Read failed");
        }
        EXPECT_EQ(r.M().CommMode, kCommModeIdle);
        EXPECT_FALSE(r.env.serial.open);
    }
}

// The cable goes during a read: the link closes the port and reports it gone,
// which the exchange does not show; the two resends each find no port, then
// the question to retry, whose new port fails too.
TEST_P(ExchangeSilence, PortThatGoesAwayShowsOnlyTheResendsAndTheRetry)
{
    ExchangeRig r(V());
    // At the 4050 read the answer is dropped, the port vanishes, and the next three opens fail
    // with NotFound.
    r.fault = [&](const Request& q, SerialBytes& answer) {
        if (q.kind != Kind::Read || q.address != 0x4050) return;
        answer.clear();
        r.env.serial.Vanish();
        r.env.serial.openFailures.assign(3, SerialError::NotFound);
    };
    ReadRadioCommand(r.exchange);
    // Traced: the two resends each fail to open a port, the question follows, and Retry's reopen
    // fails too; the port vanishing itself shows no box.
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{r.Builtin(r.M().Texts.MsgReadConfirm), "Port error", "Port error",
                                                   "No reply. Retry?", "Port error", "Read failed"}));
    // The fourth box is the question.
    EXPECT_EQ(r.env.messages.shown[3].buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(r.M().CommMode, kCommModeIdle);
    EXPECT_FALSE(r.env.replyTimer.active);
}

TEST_P(ExchangeSilence, PortThatCannotBeReopenedEndsTheTransfer)
{
    // Either the reopen after Retry fails, or the reopen works and the next write fails.
    for (bool openFails : {true, false}) {
        for (Long mode : {kCommModeRead, kCommModeWrite}) {
            ExchangeRig r(V());
            r.HoldOneChannelSaved();
            const std::string before = r.DataSetBytes();
            // Every block request goes unanswered, so the question always comes.
            r.fault = [](const Request& q, SerialBytes& answer) {
                if (q.kind == Kind::Read || q.kind == Kind::Write) answer.clear();
            };
            // The failure is armed only while the question is open, so it hits what Retry does
            // next.
            r.messages.whileOpen = [&](const std::string& text) {
                if (text != "No reply. Retry?") return;
                if (openFails) r.env.serial.openFailures.push_back(SerialError::NotFound);
                else r.env.serial.writeFailures.push_back(SerialError::WriteFailed);
            };
            r.RunCommand(mode);
            const auto texts = r.Texts();
            ASSERT_GE(texts.size(), 3u);
            // The transfer ends on the port error after Retry, with no second question.
            EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
                      (std::vector<std::string>{"No reply. Retry?", "Port error", FailedText(mode)}));
            EXPECT_EQ(r.M().CommMode, kCommModeIdle);
            EXPECT_FALSE(r.windows.loaded);
            EXPECT_FALSE(r.env.replyTimer.active);
            EXPECT_EQ(r.DataSetBytes(), before);
        }
    }
}

// ---------------------------------------------------------------- damaged replies

TEST_P(ExchangeSilence, DamagedRepliesBringTheResend)
{
    struct Case {
        const char* name;
        std::function<void(ExchangeRig&, SerialBytes&)> damage;
    };
    // Traced: another block's reply, a checksum byte changed (four from the end), a stray leading
    // byte, a reply short by one byte, and a bare NAK (0x15).
    const std::vector<Case> cases = {
        {"another address", [](ExchangeRig& r, SerialBytes& a) { a = r.radio.ReadReply(0x4060); }},
        {"bad checksum", [](ExchangeRig&, SerialBytes& a) { ++a[a.size() - 4]; }},
        {"stray byte first", [](ExchangeRig&, SerialBytes& a) { a.insert(a.begin(), 0x00); }},
        {"cut short", [](ExchangeRig&, SerialBytes& a) { a.pop_back(); }},
        {"negative acknowledgement", [](ExchangeRig&, SerialBytes& a) { a = {0x15}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeRig r(V());
        auto source = RadioDataSet(r);
        r.LoadRadioFrom(*source);
        // Only the first 4050 reply is damaged; the resend gets a good one.
        bool damaged = false;
        r.fault = [&](const Request& q, SerialBytes& answer) {
            if (q.kind == Kind::Read && q.address == 0x4050 && !damaged) {
                damaged = true;
                c.damage(r, answer);
            }
        };
        ReadRadioCommand(r.exchange);
        const auto reads = r.radio.Addresses(Kind::Read);
        // Each damage costs exactly one resend of 4050.
        EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x4050), 2);
        EXPECT_EQ(r.Texts().back(), "Read done");
        // No box beyond the confirmation and done: a damaged reply is resent silently.
        EXPECT_EQ(r.Texts().size(), 2u);
        ExpectDataSetMatchesRadio(r);
    }
}

TEST_P(ExchangeSilence, TicksUnderAPortMessageWaitForIt)
{
    ExchangeRig r(V());
    // The first write goes through; the second, the identify request, fails and brings the port
    // error box.
    r.env.serial.writeFailures = {SerialError::None, SerialError::WriteFailed}; // the identify request
    int resendsUnderMessage = 0;
    // While the port error box is open the reply timer fires once; the serial calls made during
    // that tick are counted.
    r.messages.whileOpen = [&](const std::string& text) {
        if (text != "Port error") return;
        const std::size_t before = r.env.serial.calls.size();
        r.env.replyTimer.Fire();
        resendsUnderMessage = static_cast<int>(r.env.serial.calls.size() - before);
    };
    ReadRadioCommand(r.exchange);
    // A tick under the box starts no resend.
    EXPECT_EQ(resendsUnderMessage, 0);
    EXPECT_EQ(r.Texts().back(), "Read done");
}

// ---------------------------------------------------------------- identification read

class ExchangeIdentArea : public EachVariant {};

TEST_P(ExchangeIdentArea, ReadsSixteenBlocksWithoutPasswordOrProgress)
{
    ExchangeRig r(V());
    // Test mode is set to show it adds no calibration blocks to this read.
    r.M().IsTestMode = 1; // no effect on this read
    // A radio password is set, yet this read asks for none.
    r.radio.SetPassword("secr");
    // Bytes 28 and 29 of the 7A00 area, 2 and 15, come out as the version "V2.15".
    r.radio.memory[0x7A00 + 28] = 2;
    r.radio.memory[0x7A00 + 29] = 15;
    // The first six bytes of the area are the model text.
    for (int i = 0; i < 6; ++i) r.radio.memory[0x7A00 + i] = static_cast<Byte>("ZTMODL"[i]);
    ReadIdentificationCommand(r.exchange);
    r.Run();
    std::vector<Long> expected;
    // Sixteen blocks, 7A00 to 7AF0, in ascending order.
    for (Long a = 0x7A00; a <= 0x7AF0; a += 16) expected.push_back(a);
    EXPECT_EQ(r.radio.Addresses(Kind::Read), expected);
    EXPECT_EQ(r.radio.Kinds().back(), "end");
    EXPECT_EQ(r.windows.progressShown, 0);
    EXPECT_EQ(r.windows.passwordShown, 0);
    EXPECT_EQ(r.windows.radioInfoShown, 1);
    EXPECT_EQ(r.M().RadioInfo.RFVersion, "V2.15");
    EXPECT_EQ(r.M().RadioInfo.ModelText, "ZTMODL");
    // EmgCommData holds the area's bytes as read, from 7A00 on.
    EXPECT_TRUE(std::equal(r.M().EmgCommData.begin(), r.M().EmgCommData.end(), r.radio.memory.begin() + 0x7A00));
    // The identification read shows no message box, not even a confirmation.
    EXPECT_TRUE(r.Texts().empty());
    EXPECT_EQ(r.M().CommMode, kCommModeIdle);
}

TEST_P(ExchangeIdentArea, AReadStartedMeanwhileTakesOver)
{
    ExchangeRig r(V());
    ReadIdentificationCommand(r.exchange);
    // Six events, each answering one written frame or firing the timer, leave the identification
    // read running.
    r.Run(6); // program, identify, a few blocks
    ASSERT_EQ(r.M().CommMode, kCommModeIdentify);
    // A read started now runs to its end, and the identification read never shows its radio
    // information.
    ReadRadioCommand(r.exchange);
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{r.Builtin(r.M().Texts.MsgReadConfirm), "Read done"}));
    EXPECT_EQ(r.windows.radioInfoShown, 0);
    EXPECT_EQ(r.M().CommMode, kCommModeIdle);
}

// ---------------------------------------------------------------- commands

class TransferCommand : public EachVariant {};

TEST_P(TransferCommand, SaveQuestionBeforeAReadOfAModifiedDataSet)
{
    for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
        ExchangeRig r(V());
        // Editing a name makes the data set differ from its saved copy.
        r.M().ChannelList[0].Name.Set("EDITED");
        ASSERT_TRUE(IsDataModified(r.M()));
        // The first answer goes to the save question, the second to the read confirmation.
        r.env.messages.answers = {a, MsgAnswer::Ok};
        ReadRadioCommand(r.exchange);
        ASSERT_GE(r.env.messages.shown.size(), 3u);
        EXPECT_EQ(r.env.messages.shown[0].text, "Save the changes?");
        EXPECT_EQ(r.env.messages.shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(r.env.messages.shown[0].icon, MsgIcon::Exclamation);
        // Only Yes saves.
        EXPECT_EQ(r.windows.saves, a == MsgAnswer::Yes ? 1 : 0);
        EXPECT_EQ(r.Texts().back(), "Read done"); // Cancel does not stop the read
    }
}

TEST_P(TransferCommand, CancelAtTheConfirmationSendsNothing)
{
    for (Long mode : {kCommModeRead, kCommModeWrite}) {
        ExchangeRig r(V());
        r.HoldOneChannelSaved();
        // Cancel to the confirmation, the first box.
        r.env.messages.answers = {MsgAnswer::Cancel};
        r.RunCommand(mode);
        // Only the confirmation was shown, with OK and Cancel and the question icon.
        EXPECT_EQ(r.env.messages.shown.size(), 1u);
        EXPECT_EQ(r.env.messages.shown[0].buttons, MsgButtons::OkCancel);
        EXPECT_EQ(r.env.messages.shown[0].icon, MsgIcon::Question);
        // Nothing was written and the port is closed again.
        EXPECT_TRUE(r.env.serial.written.empty());
        EXPECT_FALSE(r.env.serial.open);
        EXPECT_EQ(r.M().CommMode, kCommModeIdle);
        EXPECT_EQ(r.windows.progressShown, 0);
        // A later transfer starts normally.
        r.RunCommand(mode);
        EXPECT_EQ(r.Texts().back(), DoneText(mode));
    }
}

TEST_P(TransferCommand, WriteOfOnlyTheVfoIsRefusedWithoutOpeningThePort)
{
    ExchangeRig r(V());
    // A fresh data set holds two entries; keeping one leaves only the VFO.
    ASSERT_EQ(r.M().ChannelCount(), 2);
    r.M().ChannelCount() = 1;
    WriteRadioCommand(r.exchange);
    EXPECT_EQ(r.Texts(), (std::vector<std::string>{"One normal channel must be reserved"}));
    // The refusal comes before any serial call.
    EXPECT_TRUE(r.env.serial.calls.empty());
    EXPECT_EQ(r.M().CommMode, kCommModeIdle);
}

TEST_P(TransferCommand, PortThatDoesNotOpenStopsTheCommand)
{
    for (Long mode : {kCommModeRead, kCommModeWrite, kCommModeIdentify}) {
        ExchangeRig r(V());
        // Port 9 is not in the fake's list of ports, so the open fails.
        r.M().ComPort = 9; // not in the system's list
        r.RunCommand(mode);
        // Only the port error: for read and write the port is opened before the confirmation is
        // asked.
        EXPECT_EQ(r.Texts(), (std::vector<std::string>{"Port error"}));
        EXPECT_EQ(r.M().CommMode, kCommModeIdle);
        EXPECT_TRUE(r.env.serial.written.empty());
        EXPECT_EQ(r.windows.progressShown, 0);
    }
}

TEST_P(TransferCommand, FailedEncodingStartsNoTransfer)
{
    ExchangeRig r(V());
    r.M().ChannelList[1] = SampleChannel(1);
    // An offset of 16777216 (2^24) makes the encoding fail, as WriteOK shows below.
    r.M().ChannelList[1].Offset = 16777216;
    r.M().ChannelCount() = 2;
    WriteRadioCommand(r.exchange);
    const auto texts = r.Texts();
    // The encoding error is the second of two boxes.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "SetCommDataByFrequencyError");
    EXPECT_FALSE(r.M().WriteOK);
    // No progress window, nothing written and the port closed: a failed encoding never reaches the
    // link.
    EXPECT_EQ(r.windows.progressShown, 0);
    EXPECT_TRUE(r.env.serial.written.empty());
    EXPECT_FALSE(r.env.serial.open);
    EXPECT_EQ(r.M().CommMode, kCommModeIdle);
}

// Each suite runs once for each of the two variants.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ExchangeRead);
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ExchangeWrite);
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ExchangeRadioCheck);
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ExchangePassword);
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ExchangeSilence);
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ExchangeIdentArea);
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(TransferCommand);

} // namespace
} // namespace zt::test
