/*
 * Converts between the 2-Tone block's bytes and the dialog's control values. ShowTone2Data turns
 * stored bytes into list indexes and tone texts, and repairs unset bytes in the block first.
 * SaveTone2Data checks the tone texts, writes them back, and derives the decode frequencies and
 * divisors of the chosen pair. Sixteen-bit values are split into high and low bytes by SetHiLo and
 * read back by HiLoValue, and tones A to D are reached through the member pointers in kTones. The
 * dialog works on RadioDataEdit, which BeginTone2Edit copies in and ConfirmTone2Edit copies back.
 */
#include "TwoTone.h"

#include <algorithm>
#include <cmath>

#include "ChannelList.h"
#include "ItemLists.h"
#include "NumberText.h"

namespace zt {
namespace {

// Indexes follow the pair list items; indexes 12 to 14 are the long pairs, whose second tone is
// kNoTone.
constexpr std::array<Tone2Pair, kTone2Pairs> kPairs{{
    {kToneA, kToneB}, {kToneA, kToneC}, {kToneA, kToneD}, {kToneB, kToneA}, {kToneB, kToneC},
    {kToneB, kToneD}, {kToneC, kToneA}, {kToneC, kToneB}, {kToneC, kToneD}, {kToneD, kToneA},
    {kToneD, kToneB}, {kToneD, kToneC}, {kToneA, kNoTone}, {kToneB, kNoTone}, {kToneC, kNoTone},
}};

// Member pointers let one loop read and write the low and high byte of any tone A to D.
struct ToneBytes {
    Byte T2ToneData::*lo;
    Byte T2ToneData::*hi;
    Byte defaultLo;
    Byte defaultHi;
};
// Tones A to D: their fields and their defaults (321.7, 928.1, 626.5, 2043.8 Hz).
constexpr std::array<ToneBytes, kTone2Tones> kTones{{
    {&T2ToneData::ToneALo, &T2ToneData::ToneAHi, 145, 12},
    {&T2ToneData::ToneBLo, &T2ToneData::ToneBHi, 65, 36},
    {&T2ToneData::ToneCLo, &T2ToneData::ToneCHi, 121, 24},
    {&T2ToneData::ToneDLo, &T2ToneData::ToneDHi, 214, 79},
}};

// Stored times are offset, so a stored byte of 5 is item 0 and a stored byte of 100 is item 95.
constexpr int kTimeItems = 96;      // 0.5 to 10.0
constexpr int kTimeOffset = 5;      // item i is time i + 5
constexpr int kGapTimeItems = 21;   // 0 to 2000
constexpr int kOptionItems = 3;

constexpr std::string_view kNotANumberTone = "2000";

// at() throws std::out_of_range for a tone outside 0 to 3.
const ToneBytes& TonesOf(int tone) { return kTones.at(static_cast<std::size_t>(tone)); }

// The value is clamped into low..kToneMax before it is formatted, so 5000 shows "3106".
std::string Clamped(double v, double low) { return NumberToText(std::clamp(v, low, kToneMax)); }

// A box text that is no number counts as 0.
double BoxValue(const std::string& text) { return ParseNumber(text).value_or(0.0); }

} // namespace

Tone2Pair Tone2PairOf(int decPair)
{
    return kPairs[static_cast<std::size_t>(ListItemOf(decPair, kTone2Pairs, 0))];
}

std::vector<std::string> Tone2PairItems()
{
    return {"A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B",
            "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};
}

std::array<bool, kTone2Tones> Tone2PairBoxes(int decPair)
{
    std::array<bool, kTone2Tones> on{};
    // This check comes before Tone2PairOf, which would map a bad value to pair 0 and enable boxes
    // A and B.
    if (decPair < 0 || decPair >= kTone2Pairs) return on;
    const Tone2Pair p = Tone2PairOf(decPair);
    on[static_cast<std::size_t>(p.first)] = true;
    if (p.second != kNoTone) on[static_cast<std::size_t>(p.second)] = true;
    return on;
}

int ToneTenths(double hz)
{
    // When hz x 10 does not fit ToInt32, the result is 0.
    return ToInt32(hz * 10.0).value_or(0);
}

int DecodeDivisor(double hz)
{
    // Example: 1000 Hz gives 9600000 / 2000 = 4800, and ListDivisor gives 9600000 / 16000 = 600.
    return static_cast<int>(std::trunc(9600000.0 / (2.0 * hz)));
}

int ListDivisor(double hz)
{
    return static_cast<int>(std::trunc(9600000.0 / (16.0 * hz)));
}

int HiLoValue(Byte hi, Byte lo)
{
    // Example: hi 12 and lo 145 give 12 x 256 + 145 = 3217.
    return hi * 256 + lo;
}

void SetHiLo(int value, Byte& hi, Byte& lo)
{
    // Only the low 16 bits are kept, so a value above 65535 loses its upper bits.
    hi = static_cast<Byte>((value >> 8) & 0xFF);
    lo = static_cast<Byte>(value & 0xFF);
}

int Tone2Tone(const T2ToneData& t, int tone)
{
    const ToneBytes& b = TonesOf(tone);
    return HiLoValue(t.*b.hi, t.*b.lo);
}

void SetTone2Tone(T2ToneData& t, int tone, int tenths)
{
    const ToneBytes& b = TonesOf(tone);
    SetHiLo(tenths, t.*b.hi, t.*b.lo);
}

std::string LeaveToneBox(std::string_view text)
{
    // An empty box counts as 0, which is clamped up to 288 and shows "288".
    if (text.empty()) return Clamped(0.0, kToneTypedMin);
    const auto v = ParseNumber(text);
    return v ? Clamped(*v, kToneTypedMin) : std::string(kNotANumberTone);
}

std::string CheckToneFreqText(std::string_view text)
{
    const auto v = ParseNumber(text);
    return v ? Clamped(*v, kToneSavedMin) : std::string(kNotANumberTone);
}

Tone2FormValues ShowTone2Data(T2ToneData& t)
{
    Tone2FormValues v;
    v.decPair = ListItemOf(t.DecPair, kTone2Pairs, 0);
    v.option = ListItemOf(t.Option, kOptionItems, 0);
    v.time1 = ListItemOf(t.Time1 - kTimeOffset, kTimeItems, 0);
    v.time2 = ListItemOf(t.Time2 - kTimeOffset, kTimeItems, 0);
    // The fallbacks differ: time3 falls back to item 5 and the gap time to item 10, the other
    // lists to item 0.
    v.time3 = ListItemOf(t.Time3 - kTimeOffset, kTimeItems, 5);
    v.gapTime = ListItemOf(t.GapTime, kGapTimeItems, 10);
    v.resetTime = ListItemOf(t.ResetTime, kResetTimeItemCount, 0);
    // The repair is written into the block itself, which is why t is not const.
    if (t.SideTone > 1) t.SideTone = 0;
    v.sideTone = t.SideTone == 1;
    v.toneEnabled = Tone2PairBoxes(t.DecPair);
    for (int i = 0; i < kTone2Tones; ++i) {
        const ToneBytes& b = TonesOf(i);
        // A high byte of 0 or 255 counts as unset, and both bytes then take the tone's defaults
        // from kTones.
        if (t.*b.hi == 0 || t.*b.hi == 255) {
            t.*b.hi = b.defaultHi;
            t.*b.lo = b.defaultLo;
        }
        v.tones[static_cast<std::size_t>(i)] = TenthsText(Tone2Tone(t, i));
    }
    return v;
}

void SaveTone2Data(Tone2FormValues& v, T2ToneData& t)
{
    t.Option = static_cast<Byte>(v.option);
    t.GapTime = static_cast<Byte>(v.gapTime);
    t.Time3 = static_cast<Byte>(v.time3 + kTimeOffset);
    t.Time1 = static_cast<Byte>(v.time1 + kTimeOffset);
    t.Time2 = static_cast<Byte>(v.time2 + kTimeOffset);
    t.ResetTime = static_cast<Byte>(v.resetTime);
    t.SideTone = v.sideTone ? 1 : 0;
    // The tones are checked before anything is derived from them, so the divisors never see a text
    // outside 280..3106.
    for (auto& text : v.tones) text = CheckToneFreqText(text);
    t.DecPair = static_cast<Byte>(v.decPair);

    const Tone2Pair pair = Tone2PairOf(v.decPair);
    const double f1 = BoxValue(v.tones[static_cast<std::size_t>(pair.first)]);
    // A long pair has no second tone, so f2 is 0 and the second decode frequency and divisor are
    // cleared.
    const double f2 = pair.second == kNoTone ? 0.0 : BoxValue(v.tones[static_cast<std::size_t>(pair.second)]);
    SetHiLo(ToneTenths(f1), t.DecFreq1Hi, t.DecFreq1Lo);
    // The divisor comes from the clamped value; for example, 280 Hz gives Fix(9600000 / 560) =
    // 17142.
    SetHiLo(DecodeDivisor(f1), t.DecDiv1Hi, t.DecDiv1Lo);
    if (f2 > 0) {
        SetHiLo(ToneTenths(f2), t.DecFreq2Hi, t.DecFreq2Lo);
        SetHiLo(DecodeDivisor(f2), t.DecDiv2Hi, t.DecDiv2Lo);
    } else {
        t.DecFreq2Hi = t.DecFreq2Lo = t.DecDiv2Hi = t.DecDiv2Lo = 0;
    }
    // Tones A to D are stored from the checked texts, so "321.7" is stored as 3217.
    for (int i = 0; i < kTone2Tones; ++i) SetTone2Tone(t, i, ToneTenths(BoxValue(v.tones[static_cast<std::size_t>(i)])));
}

std::vector<std::string> Tone2TimeItems()
{
    // The items stand for stored values 5 to 100, that is kTimeOffset to kTimeOffset + 95.
    return TenthsItems(kTimeOffset, kTimeOffset + kTimeItems - 1);
}

std::vector<std::string> Tone2GapTimeItems()
{
    // Steps of 100 give the 21 items that kGapTimeItems counts.
    return NumberItems(0, 2000, 100);
}

std::vector<std::string> Tone2ResetTimeItems()
{
    return ResetTimeItems();
}

void BeginTone2Edit(Model& m)
{
    m.RadioDataEdit = m.RadioData();
}

void ConfirmTone2Edit(Context& ctx)
{
    ctx.model.RadioData() = ctx.model.RadioDataEdit;
    // This runs after the copy, so the channel repair sees the new settings.
    RepairChannelSignalling(ctx);
}

} // namespace zt
