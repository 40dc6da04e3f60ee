// The channel editor's rules without a window: a record shown in the controls,
// the squelch list, the rules between the controls and the commit on OK.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "ChannelEdit.h"
#include "ChannelEditorSetup.h"
#include "ChannelList.h"
#include "Fakes.h"
#include "Frequency.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

using Strings = std::vector<std::string>;

// A control's state as text, by its name as the dialog names it: a list's selected
// item, a box's text, a check box's 0 or 1; "name.hidden" and "name.enabled" give
// "1" or "0". The dialog's caption is "caption".
std::string Shown(const ChEditControls& c, const std::string& what)
{
    // The caption belongs to no control, so it is answered before the name lookup.
    if (what == "caption") return c.caption;

    // Splits a name such as "Combo1(2).hidden" at the dot. Without a dot the part is empty, and
    // the control's value is wanted.
    const auto dot = what.find('.');
    const std::string name = what.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : what.substr(dot + 1);
    std::optional<std::string> shown;
    // ForEachControl calls back once per control with its dialog name. Only the matching control
    // fills shown, and its type decides how the value reads: a list's selected text, a box's text,
    // or a check box's number.
    ForEachControl(c, [&](const std::string& controlName, const auto& control) {
        if (controlName != name) return;
        using T = std::decay_t<decltype(control)>;
        // hidden and enabled exist on every control type, so they are tested before the
        // type-specific value.
        if (part == "hidden") shown = control.hidden ? "1" : "0";
        else if (part == "enabled") shown = control.enabled ? "1" : "0";
        else if constexpr (std::is_same_v<T, EditList>) shown = control.Text();
        else if constexpr (std::is_same_v<T, EditBox>) shown = control.text;
        else shown = std::to_string(control.value);
    });
    // A name that matches no control throws, so a misspelt entry in a case table fails the test
    // instead of comparing against nothing.
    if (!shown) throw std::logic_error("no control " + name);
    return *shown;
}

Strings Items(const EditList& list)
{
    return list.items;
}

// Fixture shared by the editor tests. It builds a test environment for one variant, writes the
// editor's texts, selects language 1 and starts a channel list. It then opens the editor in the
// dialog's load order.
class ChEditBase {
protected:
    explicit ChEditBase(const Variant& v) : env(v)
    {
        // The editor's language texts are written into the test folder before any editor loads
        // them.
        WriteChannelEditorTexts(env.folder.path());
        SetLanguage(m, 1);
        // Starts the list on band 1; the frequency commit cases restart it on their own band.
        StartChannelList(env.ctx, 1);
        // The editor reports changed rows through the context's view, and CountingView records
        // them in rows.
        env.ctx.view = &view;
        // No 2-Tone or 5-Tone entry in use unless a test says so.
        for (auto& entry : m.Tone2List()) entry.Empty = 1;
        for (auto& entry : m.Tone5List()) entry.Empty = 1;
        // Roger-beep set 2 is defined, the others are not.
        m.RogerBeep()[2].RecycleTimes = 1;
        // Together with RecycleTimes 1, this makes set 2 the only roger-beep set the tone lists
        // offer. ListsFilledOnLoad expects "Off" and "2" as a result.
        m.RogerBeep()[2].Tone[1].ToneLong = 10;
    }
    // A frequency inside band 1 of the deliverable.
    const char* Mhz() const { return env.variant.txCheckUsesTxBand ? "431" : "145"; }

    // Loads the editor for channel no as the dialog's load does.
    ChannelEdit& Open(Integer no)
    {
        // The editor reads which channel to edit from the model, so this must be set before the
        // editor is built.
        m.EditChannelNo = no;
        // Replacing the editor destroys the previous one, so a reference kept from an earlier Open
        // must not be used after the next Open.
        edit = std::make_unique<ChannelEdit>(env.ctx);
        // Language texts come first, then the combo lists, and only then the record. Loading the
        // record selects items in lists that must already be filled.
        edit->ChangShowByLanguage();
        edit->InitComboLists();
        edit->LoadChannelForEdit();
        return *edit;
    }
    Strings Messages() const { return env.messages.Texts(); }
    const ChannelRecord* Find(Integer no) const
    {
        // FindChannel gives the list index of the number, or a negative value when no record has
        // it.
        const int at = FindChannel(m, no);
        return at >= 0 ? &m.ChannelList[at] : nullptr;
    }

    TestEnv env;
    // A reference into env, which works only because env is declared first and members initialise
    // in declaration order.
    Model& m = *env.model;
    CountingView view;
    std::unique_ptr<ChannelEdit> edit;
};

class ChEdit : public EachVariant, public ChEditBase {
protected:
    ChEdit() : ChEditBase(V()) {}
};
// Each ChEdit test runs once for each variant, so IsUhf decides the expected defaults.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ChEdit);

// ---- a record shown in the controls ----

struct DisplayCase {
    const char* name;
    Integer channelNo;
    std::function<void(ChannelRecord&)> record; // null: the channel has no record
    // Each pair is a control name in the form Shown accepts and the text that control must show.
    std::vector<std::pair<std::string, std::string>> shown;
};
// Names each parameterised instance after its case in the test output.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }


// Each case builds a record, or none, opens the editor and compares only the listed controls;
// controls not listed are not checked. A channel with no record shows empty frequency boxes and
// default lists, with most channel fields disabled.
const DisplayCase kDisplayCases[] = {
    {"NoRecord", 7, nullptr,
     {{"caption", "Channel--- CH 7"}, {"Text1(0)", ""}, {"Text1(10)", ""}, {"Combo2", "Off"}, {"Text1(2)", ""},
      {"Combo1(0)", "Off"}, {"Combo1(14)", "Off"}, {"Combo1(1)", "25KHz"}, {"Combo1(2)", "High"},
      {"Combo1(5)", "None"}, {"Combo1(10)", "None"}, {"Check6", "1"}, {"Combo1(13)", "Off"}, {"Combo1(9)", "Carrier"},
      {"Text2", "00000"}, {"Text1(0).enabled", "1"}, {"Text1(10).enabled", "0"}, {"Text1(8).enabled", "0"},
      {"Combo1(1).enabled", "0"}, {"Check6.enabled", "0"}, {"Combo3(0).hidden", "1"}, {"Check3.hidden", "1"},
      {"Combo1(3).hidden", "1"}, {"Combo1(11).hidden", "1"}}},
    {"Vfo", kVfoChannelNo, [](ChannelRecord&) {},
     {{"caption", "Channel--- CH VFO"}, {"Text1(10).enabled", "1"}, {"Combo1(1).enabled", "1"},
      {"Check1.enabled", "1"}, {"Text2.enabled", "0"}, {"Check6.enabled", "0"}, {"Check7.enabled", "0"}}},
    {"MemoryChannelEnabled", 7, [](ChannelRecord&) {},
     {{"Text2.enabled", "1"}, {"Check6.enabled", "1"}, {"Check7.enabled", "1"}, {"Text1(2).enabled", "1"}}},
    {"ReverseAndTalkaroundShowTalkaround", 7,
     [](ChannelRecord& r) { r.Reverse = r.Talkaround = 1; }, {{"Check4(0)", "0"}, {"Check4(1)", "1"}}},
    {"BothPttIdsShowTheFiveTone", 7,
     [](ChannelRecord& r) {
         // With both PTT-ID kinds set, the DTMF list shows Off and the 5-Tone list keeps its
         // value, Both.
         r.DtmfPttId = 2;
         r.FiveTonePttId = 3;
     },
     {{"Combo1(7)", "Off"}, {"Combo1(8)", "Both"}}},
    {"ExtraDisplay3ShowsFirst", 7, [](ChannelRecord& r) { r.ExtraDisplay = 3; }, {{"Combo1(12)", "Off"}}},
    {"ExtraDisplay4", 7, [](ChannelRecord& r) { r.ExtraDisplay = 4; }, {{"Combo1(12)", "D4"}}},
    {"ExtraDisplay10IsLast", 7, [](ChannelRecord& r) { r.ExtraDisplay = 10; }, {{"Combo1(12)", "D10"}}},
    {"ExtraDisplayNegative", 7, [](ChannelRecord& r) { r.ExtraDisplay = -1; }, {{"Combo1(12)", "Off"}}},
    {"Power3ShowsHigh", 7, [](ChannelRecord& r) { r.Power = 3; }, {{"Combo1(2)", "High"}}},
    {"CallToneOfUndefinedSetIsOff", 7,
     [](ChannelRecord& r) {
         // Set 3 has RecycleTimes 0, so the call tone shows Off. Set 2 is defined in the fixture,
         // so the roger tone shows 2.
         r.CallTone = 3;
         r.RogerTone = 2;
     },
     {{"Combo1(0)", "Off"}, {"Combo1(14)", "2"}}},
    {"OutOfRangeValuesShowFirstItems", 7,
     [](ChannelRecord& r) {
         // Every value here lies outside its list, so each combo falls back to its first item. The
         // tone types still select which boxes appear: DCS for receive and CTCSS for transmit, and
         // the DTMF code list for OptSignal 1.
         r.OffsetDir = 7;
         r.RxToneType = 2;
         r.RxDcs = 600;
         r.TxToneType = 1;
         r.TxCtcss = 70;
         r.SqlMode = 9;
         r.OptSignal = 1;
         r.DtmfNo = 20;
         r.Bandwidth = -4;
         r.BusyLock = 3;
     },
     {{"Combo2", "Off"}, {"Combo3(2)", "000"}, {"Combo3(2).hidden", "0"}, {"Check2(0).hidden", "0"},
      {"Combo3(1)", "62.5"}, {"Combo3(1).hidden", "0"}, {"Combo1(9)", "Carrier"}, {"Combo1(4)", "None"},
      {"Combo4(0)", "M1"}, {"Combo4(0).hidden", "0"}, {"Combo1(1)", "12.5KHz"}, {"Combo1(13)", "Off"}}},
    {"StoredTonesKeptWhereHidden", 7,
     [](ChannelRecord& r) {
         // The receive tone type stays none. The stored CTCSS index 5 and DCS code 19 are still
         // selected in their hidden boxes and can be seen if the type changes.
         r.RxCtcss = 5;
         r.RxDcs = 19;
         r.RxDcsInvert = 1;
     },
     {{"Combo3(0)", "77.0"}, {"Combo3(0).hidden", "1"}, {"Combo3(2)", "023"}, {"Check2(0)", "1"},
      {"Check2(0).hidden", "1"}}},
    {"DcsReceiveTone", 7,
     [](ChannelRecord& r) {
         // Type 2 is DCS, so the DCS box and the invert check show while the CTCSS box stays
         // hidden.
         r.RxToneType = 2;
         r.RxDcs = 19;
         r.RxDcsInvert = 1;
     },
     {{"Combo1(5)", "DCS"}, {"Combo3(2)", "023"}, {"Combo3(2).hidden", "0"}, {"Combo3(2).enabled", "1"},
      {"Check2(0)", "1"}, {"Check2(0).hidden", "0"}, {"Combo3(0).hidden", "1"}}},
    {"NameAndPttIdCode", 7,
     [](ChannelRecord& r) {
         // Each character of the name fills one box from Text1(2) on, and the boxes past the end
         // of the name stay empty.
         r.Name.Set("A C\xE9");
         r.PttIdCode.Set("123");
     },
     {{"Text1(2)", "A"}, {"Text1(3)", " "}, {"Text1(4)", "C"}, {"Text1(5)", "\xC3\xA9"}, {"Text1(6)", ""},
      {"Text2", "123"}}},
    {"UsedWithoutFrequencyIsDisabled", 7, [](ChannelRecord& r) { r.RxFreq.Set(std::string(kNoFreqCode)); },
     {{"Text1(0)", ""}, {"Combo1(1).enabled", "0"}, {"Text1(0).enabled", "1"}}},
    {"NotUsedShowsNoFrequency", 7, [](ChannelRecord& r) { r.Used = 0; },
     {{"Text1(0)", ""}, {"Text1(10)", ""}, {"Combo1(1).enabled", "0"}}},
    {"CheckValuesOtherThanOneShowClear", 7,
     [](ChannelRecord& r) {
         // Only a stored 1 ticks a check box: TxInhibit 5 shows Check1 clear, ScanAdd 0 clears
         // Check6 and Compander 1 ticks Check5.
         r.TxInhibit = 5;
         r.ScanAdd = 0;
         r.Compander = 1;
     },
     {{"Check1", "0"}, {"Check6", "0"}, {"Check5", "1"}}},
};

class ChEditDisplay : public ::testing::TestWithParam<std::tuple<const Variant*, DisplayCase>>, public ChEditBase {
protected:
    // The variant comes from the first tuple element and the case from the second.
    ChEditDisplay() : ChEditBase(*std::get<0>(GetParam())) {}
};

TEST_P(ChEditDisplay, RecordToControls)
{
    const DisplayCase& c = std::get<1>(GetParam());
    if (c.record) {
        // The VFO record lives at index 0 of the list, so the VFO case edits it instead of adding
        // a channel.
        ChannelRecord& r = c.channelNo == kVfoChannelNo ? m.ChannelList[0] : AddChannel(env.ctx, c.channelNo, Mhz());
        c.record(r);
    }
    const ChannelEdit& e = Open(c.channelNo);
    for (const auto& [control, expected] : c.shown) EXPECT_EQ(Shown(e.c, control), expected) << control;
    // Showing a record must raise no message box, however odd its values are.
    EXPECT_TRUE(Messages().empty());
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS_AND_CASES(ChEditDisplay, kDisplayCases);

TEST_P(ChEdit, DefaultRecordAndFrequenciesPerDeliverable)
{
    // Channel 7 has no record, so the offset box shows the variant's default: 600.00 on VHF and
    // 0.00 on UHF.
    EXPECT_EQ(Open(7).c.Text1[1].text, IsUhf() ? "0.00" : "600.00");
    AddChannel(env.ctx, 8, Mhz());
    const ChannelEdit& e = Open(8);
    EXPECT_EQ(e.c.Text1[0].text, IsUhf() ? "431.00000" : "145.00000");
    // AddChannel stores one frequency for both directions, so both boxes show the same text with
    // five decimals.
    EXPECT_EQ(e.c.Text1[10].text, e.c.Text1[0].text);
}

TEST_P(ChEdit, ListsFilledOnLoad)
{
    // FeatureFlags[2] is the DTMF signalling switch the squelch cases set. With all four flags 0,
    // the signalling list offers only None and both PTT-ID lists are hidden.
    m.FeatureFlags = {0, 0, 0, 0};
    // 2-Tone entries 3 and 10 in use appear in Combo4(1) as 2 and 9, each one less than its entry.
    m.Tone2List()[3].Empty = 0;
    m.Tone2List()[10].Empty = 0;
    const ChannelEdit& e = Open(7);
    EXPECT_EQ(Items(e.c.Combo2), (Strings{"Off", "-", "+"}));
    EXPECT_EQ(Items(e.c.Combo1[0]), (Strings{"Off", "2"}));
    EXPECT_EQ(Items(e.c.Combo1[14]), Items(e.c.Combo1[0]));
    EXPECT_EQ(Items(e.c.Combo1[4]), (Strings{"None"}));
    EXPECT_EQ(Items(e.c.Combo1[11]), (Strings{"Carrier", "Tone", "Signal", "Tone+Signal", "Tone|Signal"}));
    EXPECT_EQ(Items(e.c.Combo1[12]).size(), 10u);
    // The tone boxes hold 51 CTCSS tones and 512 DCS codes. DCS item i is i in octal, so item 8 is
    // 010.
    EXPECT_EQ(e.c.Combo3[0].items.size(), 51u);
    EXPECT_EQ(e.c.Combo3[1].items.back(), "254.1");
    EXPECT_EQ(e.c.Combo3[3].items.size(), 512u);
    EXPECT_EQ(e.c.Combo3[2].items[8], "010");
    EXPECT_EQ(e.c.Combo3[2].items[511], "777");
    EXPECT_EQ(e.c.Combo4[0].items.back(), "M16");
    EXPECT_EQ(Items(e.c.Combo4[1]), (Strings{"2", "9"}));
    EXPECT_TRUE(e.c.Combo1[7].hidden);
    EXPECT_TRUE(e.c.Combo1[8].hidden);

    // With the first three flags set, the signalling list gains DTMF, 2Tone and 5Tone and the
    // PTT-ID lists show.
    m.FeatureFlags = {1, 1, 1, 0};
    const ChannelEdit& all = Open(7);
    EXPECT_EQ(Items(all.c.Combo1[4]), (Strings{"None", "DTMF", "2Tone", "5Tone"}));
    EXPECT_FALSE(all.c.Combo1[7].hidden);
    EXPECT_FALSE(all.c.Combo1[8].hidden);
}

// ---- the squelch list ----

struct SquelchCase {
    const char* name;
    // Values put into the record before opening; dtmfEnabled goes into FeatureFlags[2].
    Integer dtmfEnabled, optSignal, rxType, txType, reverse, sqlMode;
    Strings items;
    const char* shown;
};
void PrintTo(const SquelchCase& c, std::ostream* os) { *os << c.name; }


// items is what Combo1(9) offers and shown is the item selected. Tone needs a tone type, and
// Signal needs both the DTMF flag and an optional signal. With reverse ticked, the transmit tone
// type decides. A stored mode is matched by meaning, so mode 2 shows Signal even as the second
// item; a mode not offered shows Carrier.
const SquelchCase kSquelchCases[] = {
    {"NoToneNoSignalling", 0, 0, 0, 0, 0, 0, {"Carrier"}, "Carrier"},
    {"ReceiveCtcss", 0, 0, 1, 0, 0, 1, {"Carrier", "Tone"}, "Tone"},
    {"ReceiveDcs", 0, 0, 2, 0, 0, 1, {"Carrier", "Tone"}, "Tone"},
    {"ModeNoLongerOfferedShowsFirst", 0, 0, 0, 0, 0, 1, {"Carrier"}, "Carrier"},
    {"ReverseFollowsTransmitType", 0, 0, 1, 0, 1, 0, {"Carrier"}, "Carrier"},
    {"ReverseModeOfTransmitTypeOnlyShowsFirst", 0, 0, 0, 1, 1, 1, {"Carrier", "Tone"}, "Carrier"},
    {"SignallingWithTone", 1, 1, 1, 0, 0, 4, {"Carrier", "Tone", "Signal", "Tone+Signal", "Tone|Signal"}, "Tone|Signal"},
    {"SignallingWithoutTone", 1, 1, 0, 0, 0, 2, {"Carrier", "Signal"}, "Signal"},
    {"SignallingNotOffered", 0, 1, 1, 0, 0, 2, {"Carrier", "Tone"}, "Carrier"},
};

class ChEditSquelch : public ::testing::TestWithParam<std::tuple<const Variant*, SquelchCase>>, public ChEditBase {
protected:
    ChEditSquelch() : ChEditBase(*std::get<0>(GetParam())) {}
};

TEST_P(ChEditSquelch, ModesOfferedAndShown)
{
    const SquelchCase& c = std::get<1>(GetParam());
    m.FeatureFlags[2] = c.dtmfEnabled;
    ChannelRecord& r = AddChannel(env.ctx, 7, Mhz());
    r.OptSignal = c.optSignal;
    r.RxToneType = c.rxType;
    r.TxToneType = c.txType;
    r.Reverse = c.reverse;
    r.SqlMode = c.sqlMode;
    const ChannelEdit& e = Open(7);
    EXPECT_EQ(Items(e.c.Combo1[9]), c.items);
    EXPECT_EQ(e.c.Combo1[9].Text(), c.shown);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS_AND_CASES(ChEditSquelch, kSquelchCases);

// ---- the rules between the controls ----

TEST_P(ChEdit, ToneTypeChoicesResetTheirTone)
{
    ChannelRecord& r = AddChannel(env.ctx, 7, Mhz());
    r.RxDcs = 19;
    r.RxDcsInvert = 1;
    r.RxCtcss = 5;
    r.SqlMode = 0;
    ChannelEdit& e = Open(7);
    // DCS code 19 shows as 023, its octal form.
    ASSERT_EQ(e.c.Combo3[2].Text(), "023");

    // Choosing DCS again resets the code to 000 and clears invert, discarding the stored 19 with
    // invert.
    e.Select(e.c.Combo1[5], 2);
    EXPECT_FALSE(e.c.Combo3[2].hidden);
    EXPECT_EQ(e.c.Combo3[2].Text(), "000");
    EXPECT_FALSE(e.c.Check2[0].hidden);
    EXPECT_EQ(e.c.Check2[0].value, 0);
    EXPECT_EQ(Items(e.c.Combo1[9]), (Strings{"Carrier", "Tone"}));

    // Tone squelch is picked before the switch to CTCSS, to check that it survives while some tone
    // type remains.
    e.Select(e.c.Combo1[9], 1);
    // The CTCSS box resets to its first tone, 62.5, not to the stored index 5.
    e.Select(e.c.Combo1[5], 1);
    EXPECT_TRUE(e.c.Combo3[2].hidden);
    EXPECT_TRUE(e.c.Check2[0].hidden);
    EXPECT_FALSE(e.c.Combo3[0].hidden);
    EXPECT_EQ(e.c.Combo3[0].Text(), "62.5");
    EXPECT_EQ(e.c.Combo1[9].Text(), "Tone");

    // No tone: the tone mode is no longer offered and falls back to the first.
    e.Select(e.c.Combo1[5], 0);
    EXPECT_TRUE(e.c.Combo3[0].hidden);
    EXPECT_EQ(Items(e.c.Combo1[9]), (Strings{"Carrier"}));
    EXPECT_EQ(e.c.Combo1[9].index, 0);

    // The transmit type decides only with reverse ticked.
    e.Select(e.c.Combo1[10], 2);
    EXPECT_FALSE(e.c.Combo3[3].hidden);
    EXPECT_EQ(Items(e.c.Combo1[9]), (Strings{"Carrier"}));
    // Ticking reverse rebuilds the squelch list at once from the DCS transmit type.
    e.SetCheck(e.c.Check4[0], 1);
    EXPECT_EQ(Items(e.c.Combo1[9]), (Strings{"Carrier", "Tone"}));
}

TEST_P(ChEdit, ReverseTalkaroundAndPttIdsExcludeEachOther)
{
    AddChannel(env.ctx, 7, Mhz());
    ChannelEdit& e = Open(7);
    // Reverse and talkaround exclude each other: ticking one clears the other, and unticking
    // reverse leaves talkaround clear.
    e.SetCheck(e.c.Check4[0], 1);
    e.SetCheck(e.c.Check4[1], 1);
    EXPECT_EQ(e.c.Check4[0].value, 0);
    e.SetCheck(e.c.Check4[0], 1);
    EXPECT_EQ(e.c.Check4[1].value, 0);
    e.SetCheck(e.c.Check4[0], 0);
    EXPECT_EQ(e.c.Check4[1].value, 0);

    // The two PTT-ID lists exclude each other in the same way: a nonzero choice in either resets
    // the other to item 0.
    e.Select(e.c.Combo1[8], 2);
    e.Select(e.c.Combo1[7], 1);
    EXPECT_EQ(e.c.Combo1[8].index, 0);
    e.Select(e.c.Combo1[8], 3);
    EXPECT_EQ(e.c.Combo1[7].index, 0);
}

TEST_P(ChEdit, SignallingChoiceShowsItsNumbers)
{
    m.FeatureFlags = {1, 1, 1, 0};
    m.Tone5List()[4].Empty = 0;
    AddChannel(env.ctx, 7, Mhz());
    ChannelEdit& e = Open(7);
    // Signalling 1 shows the DTMF code list at M1. It offers Signal squelch but not Tone, since no
    // receive tone is set.
    e.Select(e.c.Combo1[4], 1);
    EXPECT_FALSE(e.c.Combo4[0].hidden);
    EXPECT_EQ(e.c.Combo4[0].Text(), "M1");
    EXPECT_EQ(Items(e.c.Combo1[9]), (Strings{"Carrier", "Signal"}));

    // 2-Tone: no entry in use, so nothing to select.
    e.Select(e.c.Combo1[4], 2);
    EXPECT_TRUE(e.c.Combo4[0].hidden);
    EXPECT_FALSE(e.c.Combo4[1].hidden);
    // The 2-Tone list is empty, so nothing is selected and the index stays -1.
    EXPECT_EQ(e.c.Combo4[1].index, -1);

    e.Select(e.c.Combo1[4], 3);
    // Entry 4 is the only 5-Tone entry in use and shows as 3, one less than its entry.
    EXPECT_EQ(e.c.Combo4[2].Text(), "3");
    e.Select(e.c.Combo1[4], 0);
    EXPECT_TRUE(e.c.Combo4[2].hidden);
}

TEST_P(ChEdit, ReceiveBoxSwitchesTheChannelFields)
{
    // A receive tone type on the VFO record makes Combo3(0) visible, so its enabled state can be
    // checked.
    m.ChannelList[0].RxToneType = 1;
    ChannelEdit& e = Open(kVfoChannelNo);
    ASSERT_FALSE(e.c.Combo3[0].hidden);
    // Emptying the receive box disables every channel field listed below, and the box itself stays
    // enabled.
    e.SetText(e.c.Text1[0], "");
    for (const char* control : {"Text1(1)", "Text1(2)", "Text1(8)", "Text1(10)", "Text2", "Combo2", "Combo1(0)",
                                "Combo1(14)", "Check1", "Check4(1)", "Combo3(0)"})
        EXPECT_EQ(Shown(e.c, std::string(control) + ".enabled"), "0") << control;
    EXPECT_TRUE(e.c.Text1[0].enabled);
    EXPECT_TRUE(e.c.Combo1[11].enabled); // the hidden full squelch list is no channel field

    // Only emptiness counts: any text enables, for the VFO without Text2, Check6, Check7.
    e.SetText(e.c.Text1[0], ".");
    for (const char* control : {"Text1(1)", "Text1(8)", "Combo1(14)", "Check4(1)", "Combo3(0)"})
        EXPECT_EQ(Shown(e.c, std::string(control) + ".enabled"), "1") << control;
    // On the VFO these three stay disabled even with text in the receive box.
    EXPECT_FALSE(e.c.Text2.enabled);
    EXPECT_FALSE(e.c.Check6.enabled);
    EXPECT_FALSE(e.c.Check7.enabled);
}

TEST_P(ChEdit, OffsetBoxCorrectedWhenLeft)
{
    // Leaving the offset box rounds it to a 12.5 step and clamps it. 606.2 gives 600.00 because
    // 606.2/12.5 is about 48.5 minus a little, and 606.3 gives 612.50. A negative value becomes
    // 0.00, and empty or non-numeric text becomes 0.
    ChannelEdit& e = Open(7);
    for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
             {"606.2", "600.00"}, {"606.3", "612.50"}, {"-5", "0.00"}, {"abc", "0"}, {"", "0"}}) {
        e.SetText(e.c.Text1[1], typed);
        e.Text1_LostFocus(1);
        EXPECT_EQ(e.c.Text1[1].text, shown) << typed;
    }
    // With DataBand 1, a typed 2500 is clamped to 2000.00.
    m.DataBand = 1;
    e.SetText(e.c.Text1[1], "2500");
    e.Text1_LostFocus(1);
    EXPECT_EQ(e.c.Text1[1].text, "2000.00");
}

// ---- the commit ----

// Frequencies typed into the two boxes and what OK makes of them.
struct FreqCase {
    const char* variant;
    const char* name;
    int band;
    const char* storedRx; // null: a new channel
    const char* storedTx;
    const char* typedRx;
    const char* typedTx;
    const char* rx;
    const char* tx;
    // How many "Out of range" message boxes OK must show.
    int warnings;
};
void PrintTo(const FreqCase& c, std::ostream* os) { *os << c.name; }


// An out-of-range receive frequency keeps the stored value, or for a new channel takes the nearest
// band edge. A bad or empty transmit frequency keeps the stored value, or takes a band edge. Band
// 1 receive runs 144 to 146 on VHF. UHF band 0 transmit runs 400 to 480, while its receive accepts
// 500.
const FreqCase kFreqCases[] = {
    {"ZT_VHF", "RxOutsideBandKeepsStored", 1, "014500000", "014500000", "150", "145", "145.00000", "145.00000", 1},
    {"ZT_VHF", "RxOutsideBandNewTakesLimit", 1, nullptr, nullptr, "150", "145", "146.00000", "145.00000", 1},
    {"ZT_VHF", "BandEdgesAccepted", 1, nullptr, nullptr, "144", "146", "144.00000", "146.00000", 0},
    {"ZT_VHF", "TxNotANumberKeepsStored", 1, "014500000", "014550000", "145.5", "abc", "145.50000", "145.50000", 1},
    {"ZT_VHF", "TxEmptyNewTakesRxLow", 1, nullptr, nullptr, "145", "", "145.00000", "144.00000", 1},
    {"ZT_VHF", "TxCheckedAgainstReceiveBand", 0, nullptr, nullptr, "150", "500", "150.00000", "174.00000", 1},
    {"ZT_VHF", "BothOutsideTwoWarnings", 1, "014500000", "014500000", "100", "200", "145.00000", "145.00000", 2},
    {"ZT_UHF", "RxOutsideBandKeepsStored", 1, "043100000", "043100000", "150", "431", "431.00000", "431.00000", 1},
    {"ZT_UHF", "TxAboveTxBandKeepsStored", 0, "045000000", "045000000", "450", "500", "450.00000", "450.00000", 1},
    {"ZT_UHF", "TxAboveTxBandWithoutStoredTakesLimit", 0, "045000000", "FFFFFFFFF", "450", "500", "450.00000",
     "480.00000", 1},
    {"ZT_UHF", "NewTxBelowBand", 0, nullptr, nullptr, "450", "390", "450.00000", "400.00000", 1},
    {"ZT_UHF", "NewTxAtBandEdges", 0, nullptr, nullptr, "480", "400", "480.00000", "400.00000", 0},
    {"ZT_UHF", "NewTxUpperEdge", 0, nullptr, nullptr, "400", "480", "400.00000", "480.00000", 0},
    {"ZT_UHF", "RxAboveTxBandAccepted", 0, nullptr, nullptr, "500", "450", "500.00000", "450.00000", 0},
    {"ZT_UHF", "Band1NewTxAbove", 1, nullptr, nullptr, "431", "433", "431.00000", "432.00000", 1},
    {"ZT_UHF", "EmptyTxNewTakesTxLow", 0, nullptr, nullptr, "450", "", "450.00000", "400.00000", 1},
    {"ZT_UHF", "EmptyTxKeepsStored", 1, "043100000", "043150000", "431", "", "431.00000", "431.50000", 1},
};

class ChEditFreqCommit : public ::testing::TestWithParam<FreqCase>, public ChEditBase {
protected:
    // Each case holds for one variant only, so the fixture picks the variant from the case's own
    // field.
    ChEditFreqCommit() : ChEditBase(std::string(GetParam().variant) == "ZT_UHF" ? UhfVariant() : VhfVariant()) {}
};

TEST_P(ChEditFreqCommit, CheckedAndWrittenBack)
{
    const FreqCase& c = GetParam();
    // Restarts the list on the case's band before any channel is added.
    StartChannelList(env.ctx, c.band);
    // Channel 1 is placed inside the band so the list holds a channel besides the one being
    // edited.
    AddChannel(env.ctx, 1, c.band == 1 ? Mhz() : (env.variant.txCheckUsesTxBand ? "450" : "150"));
    if (c.storedRx) {
        // The raw codes are set after adding, so a stored value can lie outside the band.
        ChannelRecord& r = AddChannel(env.ctx, 7, "0");
        r.RxFreq.Set(c.storedRx);
        r.TxFreq.Set(c.storedTx);
    }
    ChannelEdit& e = Open(7);
    e.SetText(e.c.Text1[0], c.typedRx);
    e.SetText(e.c.Text1[10], c.typedTx);
    // An out-of-range frequency does not refuse the commit; it is corrected, warned about and
    // saved.
    ASSERT_EQ(e.CommandOK_Click(), ChCommit::Closed);
    EXPECT_EQ(e.c.Text1[0].text, c.rx);
    EXPECT_EQ(e.c.Text1[10].text, c.tx);
    EXPECT_EQ(Messages(), Strings(static_cast<std::size_t>(c.warnings), "Out of range"));
    const ChannelRecord* r = Find(7);
    ASSERT_NE(r, nullptr);
    // The record holds the code of the corrected text shown in the box, not of what was typed.
    EXPECT_EQ(r->RxFreq.Raw(), FreqTextToCode(c.rx));
    EXPECT_EQ(r->TxFreq.Raw(), FreqTextToCode(c.tx));
    // Each range warning uses the exclamation icon.
    for (const auto& s : env.messages.shown) EXPECT_EQ(s.icon, MsgIcon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChEditFreqCommit, ::testing::ValuesIn(kFreqCases),
                         [](const auto& info) { return std::string(info.param.variant) + "_" + info.param.name; });

TEST_P(ChEdit, TypedFieldsAreStored)
{
    ChannelRecord& stored = AddChannel(env.ctx, 7, Mhz());
    stored.PttId = 1;
    stored.Spare4 = 9;
    stored.OptSignal = 3; // 5-Tone is not offered: shown and stored as none
    stored.DtmfPttId = 2; // with both PTT-IDs set the 5-Tone one shows and is stored
    stored.FiveTonePttId = 3;
    ChannelEdit& e = Open(7);
    // Clears Text1(2) to Text1(8) so that only the letters typed next form the name.
    for (int box = 2; box <= 8; ++box) e.SetText(e.c.Text1[static_cast<std::size_t>(box)], "");
    e.SetText(e.c.Text1[2], "A");
    e.SetText(e.c.Text1[4], "C");
    e.SetText(e.c.Text1[1], "606.3");
    e.SetText(e.c.Text2, "12");
    e.Select(e.c.Combo2, 2);
    e.Select(e.c.Combo1[0], 1);
    e.Select(e.c.Combo1[1], 0);
    // Item 3 of the extra-display list is stored as ExtraDisplay 4.
    e.Select(e.c.Combo1[12], 3);
    e.Select(e.c.Combo1[5], 2);
    // Item 19 of the DCS list is code 19, shown as 023.
    e.Select(e.c.Combo3[2], 19);
    e.SetCheck(e.c.Check2[0], 1);
    e.Select(e.c.Combo1[9], 1);
    e.SetCheck(e.c.Check4[1], 1);
    e.SetCheck(e.c.Check6, 0);

    ASSERT_EQ(e.CommandOK_Click(), ChCommit::Closed);
    EXPECT_TRUE(Messages().empty());
    const ChannelRecord* r = Find(7);
    ASSERT_NE(r, nullptr);
    // The seven boxes each give one character, and an empty box gives a blank, so "A", empty and
    // "C" become "A C" padded to seven.
    EXPECT_EQ(r->Name.Raw(), "A C    ");
    EXPECT_EQ(e.c.Text1[1].text, "612.50");
    // The offset is stored in hundredths: 612.50 becomes 61250.
    EXPECT_EQ(r->Offset, 61250);
    // The PTT-ID code is padded on the right with zeros to five characters, in both the box and
    // the record.
    EXPECT_EQ(e.c.Text2.text, "12000");
    EXPECT_EQ(r->PttIdCode.Raw(), "12000");
    EXPECT_EQ(r->OffsetDir, 2);
    EXPECT_EQ(r->CallTone, 2);
    EXPECT_EQ(r->RogerTone, 0);
    EXPECT_EQ(r->Bandwidth, 0);
    EXPECT_EQ(r->ExtraDisplay, 4);
    EXPECT_EQ(r->RxToneType, 2);
    EXPECT_EQ(r->RxDcs, 19);
    EXPECT_EQ(r->RxDcsInvert, 1);
    EXPECT_EQ(r->SqlMode, 1);
    EXPECT_EQ(r->Talkaround, 1);
    EXPECT_EQ(r->ScanAdd, 0);
    EXPECT_EQ(r->Power, 2);
    // OptSignal 3 was shown as None, and None is what gets stored.
    EXPECT_EQ(r->OptSignal, 0);
    EXPECT_EQ(r->DtmfPttId, 0);
    EXPECT_EQ(r->FiveTonePttId, 3);
    // Kept from the stored record.
    EXPECT_EQ(r->PttId, 1);
    EXPECT_EQ(r->Spare4, 9);
    EXPECT_EQ(r->ChNo, 7);
    EXPECT_EQ(r->Used, 1);
    // The model's EditChannel copy equals the saved record.
    EXPECT_EQ(m.EditChannel, *r);
    // The view is told of exactly one changed row.
    EXPECT_EQ(view.rows, (std::vector<std::pair<int, int>>{{0, 7}}));
}

TEST_P(ChEdit, ShownRecordIsStoredUnchangedWhereItWasShownAsIs)
{
    ChannelRecord& stored = AddChannel(env.ctx, 7, Mhz());
    stored.Name.Set("ZT-1");
    stored.RxToneType = 1;
    stored.RxCtcss = 12;
    stored.TxDcs = 83;
    stored.TxDcsInvert = 1;
    stored.SqlMode = 1;
    stored.CallTone = 2;
    stored.ExtraDisplay = 7;
    stored.Scrambler = 1;
    stored.BusyLock = 2;
    stored.Offset = 125000;
    // Copied before opening. OK with no edits must write back an equal record, including values
    // that sat in hidden controls or were shown unchanged.
    const ChannelRecord before = stored;
    ASSERT_EQ(Open(7).CommandOK_Click(), ChCommit::Closed);
    EXPECT_EQ(*Find(7), before);
}

TEST_P(ChEdit, NewChannelIsAppended)
{
    AddChannel(env.ctx, 1, Mhz());
    // MemChannel holds the channel number less one, so 40 names channel 41. Channel 41 is absent,
    // so the commit repairs the value to 8, which names channel 9, the new last channel.
    m.RadioData().Options.MemChannel = 40; // no channel 41: repaired to the last channel
    ChannelEdit& e = Open(9);
    e.SetText(e.c.Text1[0], Mhz());
    e.SetText(e.c.Text1[10], Mhz());
    e.SetText(e.c.Text1[2], "X");
    ASSERT_EQ(e.CommandOK_Click(), ChCommit::Closed);
    // The list holds the VFO, channel 1 and the new channel 9, appended at index 2.
    ASSERT_EQ(m.ChannelCount(), 3);
    const ChannelRecord& r = m.ChannelList[2];
    EXPECT_EQ(r.ChNo, 9);
    EXPECT_EQ(r.Used, 1);
    EXPECT_EQ(r.PttId, 0);
    EXPECT_EQ(r.Name.Raw(), "X      ");
    // A new channel takes the variant's default offset in hundredths (600.00 on VHF gives 60000).
    // It also gets bandwidth 2, scan add on, PTT-ID 0 and code "00000".
    EXPECT_EQ(r.Offset, IsUhf() ? 0 : 60000);
    EXPECT_EQ(r.ScanAdd, 1);
    EXPECT_EQ(r.Bandwidth, 2);
    EXPECT_EQ(r.PttIdCode.Raw(), "00000");
    EXPECT_EQ(m.RadioData().Options.MemChannel, 8);
    EXPECT_EQ(view.rows, (std::vector<std::pair<int, int>>{{0, 9}}));
}

TEST_P(ChEdit, NewChannelIntoAFullListAddsNothing)
{
    // A damaged file: every entry taken, numbers repeated, channel 9 not among them.
    while (m.ChannelCount() < kMaxChannels) AddChannel(env.ctx, 1, Mhz());
    const auto before = m.ChannelList;
    ChannelEdit& e = Open(9);
    e.SetText(e.c.Text1[0], Mhz());
    // With no free entry the commit still closes, but the list stays exactly as it was.
    EXPECT_EQ(e.CommandOK_Click(), ChCommit::Closed);
    EXPECT_EQ(m.ChannelCount(), kMaxChannels);
    EXPECT_EQ(m.ChannelList, before);
}

TEST_P(ChEdit, ModifyingAMissingChannelReportsIt)
{
    ChannelEdit& e = Open(7);
    const auto before = m.ChannelList;
    // Called directly for a channel with no record, the modify step shows a plain message with no
    // icon and changes nothing.
    e.ModifyUFreData(7);
    EXPECT_EQ(Messages(), (Strings{"No Find Data!"}));
    EXPECT_EQ(env.messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(m.ChannelList, before);
}

// OK with an empty or unreadable receive box.
struct EmptyRxCase {
    const char* name;
    Integer channelNo;
    std::vector<Integer> channels; // memory channels besides the VFO
    const char* typed;
    ChCommit result;
    Strings messages;
    // Whether the channel must be gone from the list afterwards.
    bool deleted;
};
void PrintTo(const EmptyRxCase& c, std::ostream* os) { *os << c.name; }


// An empty box deletes a memory channel unless it is the only one. The VFO refuses both empty and
// unreadable text. Unreadable text is refused without touching the list. An empty box on a channel
// with no record closes and changes nothing.
const EmptyRxCase kEmptyRxCases[] = {
    {"EmptyVfoRefused", kVfoChannelNo, {1}, "", ChCommit::Refused, {kMsgVfoCantBeNull}, false},
    {"UnreadableVfoRefused", kVfoChannelNo, {1}, ".", ChCommit::Refused, {kMsgVfoCantBeNull}, false},
    {"EmptyOnlyChannelRefused", 1, {1}, "", ChCommit::Refused, {kMsgLeaveOneChannel}, false},
    {"EmptyChannelDeleted", 7, {1, 7}, "", ChCommit::Closed, {}, true},
    {"UnreadableChannelKept", 7, {1, 7}, "145..5", ChCommit::Refused, {"Not a number"}, false},
    {"UnreadableOnlyChannelKept", 1, {1}, ".", ChCommit::Refused, {"Not a number"}, false},
    {"EmptyMissingChannelChangesNothing", 9, {1}, "", ChCommit::Closed, {}, false},
    {"UnreadableMissingChannelRefused", 9, {1}, "145..5", ChCommit::Refused, {"Not a number"}, false},
};

class ChEditEmptyRx : public ::testing::TestWithParam<std::tuple<const Variant*, EmptyRxCase>>, public ChEditBase {
protected:
    ChEditEmptyRx() : ChEditBase(*std::get<0>(GetParam())) {}
};

TEST_P(ChEditEmptyRx, DeletesOrRefuses)
{
    const EmptyRxCase& c = std::get<1>(GetParam());
    for (Integer no : c.channels) AddChannel(env.ctx, no, Mhz());
    // MemChannel 6 names channel 7, so deleting channel 7 must repair the setting.
    m.RadioData().Options.MemChannel = 6;
    const auto before = m.ChannelList;
    const Integer count = m.ChannelCount();
    ChannelEdit& e = Open(c.channelNo);
    e.SetText(e.c.Text1[0], c.typed);
    EXPECT_EQ(e.CommandOK_Click(), c.result);
    EXPECT_EQ(Messages(), c.messages);
    // The box keeps what was typed, whether the commit closes or is refused.
    EXPECT_EQ(e.c.Text1[0].text, c.typed);
    if (c.deleted) {
        EXPECT_EQ(m.ChannelCount(), count - 1);
        EXPECT_EQ(Find(c.channelNo), nullptr);
        EXPECT_EQ(m.RadioData().Options.MemChannel, 0); // channel 1 is the last one left
    } else {
        EXPECT_EQ(m.ChannelCount(), count);
        EXPECT_EQ(m.ChannelList, before);
    }
    const bool closed = c.result == ChCommit::Closed;
    // Only a commit that closes reports a row to the view, even when it changed nothing.
    EXPECT_EQ(view.rows.size(), closed ? 1u : 0u);
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS_AND_CASES(ChEditEmptyRx, kEmptyRxCases);

} // namespace
} // namespace zt::test
