/*
 * Checks, for each build variant, that a new data set gets the expected default value in every
 * block of the radio data. Each block's defaults are a table of named rows, and each row can
 * render one field as text and store its literal default into a record. ExpectBlock applies every
 * row to a starting record, then compares the actual block with it field by field and then as a
 * whole record. ExpectDefaultDataSet runs all the tables against a model, both after NewData
 * without an Init folder and on the template files the build ships. The other tests cover template
 * lookup by model and band, the band-1 fallback, model names that would reach outside the Init
 * folder, template edit mode, window redraw, radio info defaults and per-variant build parameters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <type_traits>

#include "DataFile.h"
#include "Defaults.h"
#include "Fakes.h"
#include "Frequency.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

// ---- The defaults, one table per block, every value a literal ----
//
// A row names a field, reads it as text and stores its default into a record.
// ExpectBlock stores every row into a record that starts with the fields the
// defaults keep (or all 0) and compares field by field, then the whole record,
// so a field that the table leaves at 0 must be 0 as well.

template <class R>
struct Field {
    // Label added to a failed expectation, and the key that With matches rows on.
    std::string name;
    // Renders the field of a record as text, so text and number fields both compare through
    // EXPECT_EQ with a readable failure message.
    std::function<std::string(const R&)> show;
    // Writes the row's default into a record; ExpectBlock calls it only on the expected record,
    // never on the actual one.
    std::function<void(R&)> store;
};
template <class R>
using Table = std::vector<Field<R>>;

// Quotes the bytes and writes each NUL as backslash-zero, so a failure shows where a field holds
// NULs instead of blanks: bytes 'A', NUL, ' ' print as "A\0 ".
template <std::size_t N>
std::string Shown(const FixText<N>& t)
{
    std::string out = "\"";
    for (char c : t.bytes) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out + "\"";
}
// Casts every arithmetic field to long long, so all integer widths print through the same
// to_string overload and a byte holding 20 prints as "20".
template <class T>
    requires std::is_arithmetic_v<T>
std::string Shown(T v)
{
    return std::to_string(static_cast<long long>(v));
}

// Only a default of exactly N bytes is copied; on a length mismatch ASSERT_EQ returns from Store
// alone, the field keeps its earlier content, and the later comparison reports it too.
template <std::size_t N>
void Store(FixText<N>& t, const std::string& raw)
{
    ASSERT_EQ(raw.size(), N) << "a text default must give all " << N << " bytes";
    std::copy(raw.begin(), raw.end(), t.bytes.begin());
}
// Narrows the literal to the field's own type. A text field overloads to the FixText version
// above, because std::invoke yields a reference to the field itself.
template <class T>
    requires std::is_arithmetic_v<T>
void Store(T& field, long long v)
{
    field = static_cast<T>(v);
}

// get: a member pointer or a lambda taking the record and returning the field.
template <class R, class Get, class V>
Field<R> F(std::string name, Get get, V value)
{
    // Both lambdas copy get and value, so the row outlives this call. With std::invoke, get can be
    // a member pointer or a lambda returning a reference, so store writes into the record rather
    // than into a copy.
    return {std::move(name), [get](const R& r) { return Shown(std::invoke(get, r)); },
            [get, value](R& r) { Store(std::invoke(get, r), value); }};
}

// Later rows replace the rows of the same name.
template <class R>
Table<R> With(Table<R> table, const Table<R>& changes)
{
    // Linear search by name for each change. A match is replaced where it stands, which keeps the
    // table order, and an unknown name is appended. FirstChannelTable, for example, replaces 3 of
    // the 10 default-channel rows and leaves 7 as they are.
    for (const auto& c : changes) {
        auto it = std::find_if(table.begin(), table.end(), [&](const Field<R>& f) { return f.name == c.name; });
        if (it != table.end()) *it = c;
        else table.push_back(c);
    }
    return table;
}

// want is taken by value as the starting record: either value-initialised, or preloaded with the
// fields the defaults keep, which the rows then overwrite.
template <class R>
void ExpectBlock(const std::string& block, const R& actual, const Table<R>& table, R want)
{
    // Every row is stored before any comparison, so each show call compares against the finished
    // expected record.
    for (const auto& f : table) f.store(want);
    for (const auto& f : table) EXPECT_EQ(f.show(actual), f.show(want)) << block << " " << f.name;
    // The whole-record == catches any field that no row names, which must therefore equal the
    // starting record.
    EXPECT_TRUE(actual == want) << block << " differs from its table (a field the table does not name must be 0)";
}

// Text defaults padded with spaces; Nul below gives a leading NUL followed by n-1 blanks.
std::string Blank(std::size_t n) { return std::string(n, ' '); }
// A single NUL, padded with blanks.
std::string Nul(std::size_t n) { return std::string(1, '\0') + Blank(n - 1); }
// Decimal index text for row labels such as "Codes(3).Code".
std::string Num(int i) { return std::to_string(i); }

// The frequency code of the VFO and of channel 1 in a new data set.
std::string DefaultFreqCode(bool uhf, int band)
{
    // The nine digits read as MHz with five decimals after a leading zero: NewChannelWithFreq
    // turns "145.125" into "014512500", and FreqText turns "046200000" back into "462.00000".
    if (!uhf) return "014450000";                 // 144.5 MHz in both bands
    return band == 0 ? "046200000" : "043150000"; // 462.0 and 431.5 MHz
}

using C = ChannelRecord;

// DefaultChannel; every other field 0.
Table<C> DefaultChannelTable(int chNo, bool uhf)
{
    // Both frequencies are all F, the name is seven blanks, and Offset follows the variant: 60000
    // for VHF and 0 for UHF, as the "default channel offset" build parameter also expects.
    return {F<C>("ChNo", &C::ChNo, chNo),
            F<C>("Used", &C::Used, 0),
            F<C>("ScanAdd", &C::ScanAdd, 1),
            F<C>("RxFreq", &C::RxFreq, std::string("FFFFFFFFF")),
            F<C>("TxFreq", &C::TxFreq, std::string("FFFFFFFFF")),
            F<C>("Offset", &C::Offset, uhf ? 0 : 60000),
            F<C>("Name", &C::Name, Blank(7)),
            F<C>("Bandwidth", &C::Bandwidth, 2),
            F<C>("Power", &C::Power, 2),
            F<C>("PttIdCode", &C::PttIdCode, std::string("00000"))};
}

// Channel 1 of a new data set: a default channel in use, at the default frequency.
Table<C> FirstChannelTable(bool uhf, int band)
{
    // Only Used and the two frequency rows differ from DefaultChannel; the other rows, including
    // ChNo 1 and the variant's offset, stay as they are.
    return With(DefaultChannelTable(1, uhf), {F<C>("Used", &C::Used, 1),
                                              F<C>("RxFreq", &C::RxFreq, DefaultFreqCode(uhf, band)),
                                              F<C>("TxFreq", &C::TxFreq, DefaultFreqCode(uhf, band))});
}

// The VFO; every other field 0.
Table<C> VfoTable(bool uhf, int band)
{
    // ChannelList[0], numbered 513. Unlike a default channel it is in use at the band's default
    // frequency, its name starts with a NUL, its offset is always 0, and both CTCSS fields are 20.
    return {F<C>("ChNo", &C::ChNo, 513),
            F<C>("Used", &C::Used, 1),
            F<C>("ScanAdd", &C::ScanAdd, 1),
            F<C>("RxFreq", &C::RxFreq, DefaultFreqCode(uhf, band)),
            F<C>("TxFreq", &C::TxFreq, DefaultFreqCode(uhf, band)),
            F<C>("Offset", &C::Offset, 0),
            F<C>("Name", &C::Name, Nul(7)),
            F<C>("Bandwidth", &C::Bandwidth, 2),
            F<C>("Power", &C::Power, 2),
            F<C>("TxCtcss", &C::TxCtcss, 20),
            F<C>("RxCtcss", &C::RxCtcss, 20),
            F<C>("PttIdCode", &C::PttIdCode, std::string("00000"))};
}

// Sixteen code slots, 0 to 15, each 24 blanks of length 0, then the PTT begin and end codes (24
// bytes), kill and stun codes (14 bytes) and the scalar settings: 54 rows in all.
Table<TDTMFData> DtmfTable()
{
    using D = TDTMFData;
    Table<D> t;
    for (int k = 0; k <= 15; ++k) {
        // A lambda taking auto& serves both show, which passes a const record, and store; the
        // auto& return keeps the reference, so Store writes the slot itself.
        t.push_back(F<D>("Codes(" + Num(k) + ").Code", [k](auto& d) -> auto& { return d.Codes[k].Code; }, Blank(24)));
        t.push_back(F<D>("Codes(" + Num(k) + ").CodeLen", [k](auto& d) -> auto& { return d.Codes[k].CodeLen; }, 0));
    }
    const Table<D> rest = {
        F<D>("PttBegin.Code", [](auto& d) -> auto& { return d.PttBegin.Code; }, Blank(24)),
        F<D>("PttBegin.CodeLen", [](auto& d) -> auto& { return d.PttBegin.CodeLen; }, 0),
        F<D>("PttEnd.Code", [](auto& d) -> auto& { return d.PttEnd.Code; }, Blank(24)),
        F<D>("PttEnd.CodeLen", [](auto& d) -> auto& { return d.PttEnd.CodeLen; }, 0),
        F<D>("KillCode.Code", [](auto& d) -> auto& { return d.KillCode.Code; }, Blank(14)),
        F<D>("KillCode.CodeLen", [](auto& d) -> auto& { return d.KillCode.CodeLen; }, 0),
        F<D>("StunCode.Code", [](auto& d) -> auto& { return d.StunCode.Code; }, Blank(14)),
        F<D>("StunCode.CodeLen", [](auto& d) -> auto& { return d.StunCode.CodeLen; }, 0),
        F<D>("ANI", &D::ANI, 0),
        F<D>("SendTime", &D::SendTime, 1),
        F<D>("PttIdMode", &D::PttIdMode, 3),
        F<D>("IDLen", &D::IDLen, 3),
        F<D>("OwnID", &D::OwnID, std::string("000\0 ", 5)),
        F<D>("Separator", &D::Separator, 14),
        F<D>("GroupCode", &D::GroupCode, 10),
        F<D>("DecodeResp", &D::DecodeResp, 0),
        F<D>("FirstDelay", &D::FirstDelay, 20),
        F<D>("PreDelay", &D::PreDelay, 20),
        F<D>("ResetTime", &D::ResetTime, 0),
        F<D>("PostDelay", &D::PostDelay, 20),
        F<D>("PauseTime", &D::PauseTime, 10),
        F<D>("SideTone", &D::SideTone, 0),
    };
    // Appends the remaining rows after the code slots; order only affects the order of failure
    // messages.
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

// The 2-Tone header and list; the entries' names are kept.
Table<T2ToneData> TwoToneTable()
{
    using T = T2ToneData;
    // Some pairs repeat: DecFreq1 Hi/Lo (12, 145) equals ToneA and entry 1's Freq1, DecFreq2 (36,
    // 65) equals ToneB and Freq2, and DecDiv (58, 72, 20, 52) equals entry 1's Div fields.
    Table<T> t = {
        F<T>("DecFreq1Hi", &T::DecFreq1Hi, 12), F<T>("DecFreq1Lo", &T::DecFreq1Lo, 145),
        F<T>("DecFreq2Hi", &T::DecFreq2Hi, 36), F<T>("DecFreq2Lo", &T::DecFreq2Lo, 65),
        F<T>("DecPair", &T::DecPair, 0),        F<T>("DecDiv1Hi", &T::DecDiv1Hi, 58),
        F<T>("DecDiv1Lo", &T::DecDiv1Lo, 72),   F<T>("DecDiv2Hi", &T::DecDiv2Hi, 20),
        F<T>("DecDiv2Lo", &T::DecDiv2Lo, 52),   F<T>("ResetTime", &T::ResetTime, 0),
        F<T>("Option", &T::Option, 0),          F<T>("SideTone", &T::SideTone, 0),
        F<T>("ToneALo", &T::ToneALo, 145),      F<T>("ToneAHi", &T::ToneAHi, 12),
        F<T>("ToneBLo", &T::ToneBLo, 65),       F<T>("ToneBHi", &T::ToneBHi, 36),
        F<T>("ToneCLo", &T::ToneCLo, 121),      F<T>("ToneCHi", &T::ToneCHi, 24),
        F<T>("ToneDLo", &T::ToneDLo, 214),      F<T>("ToneDHi", &T::ToneDHi, 79),
        F<T>("Time1", &T::Time1, 5),            F<T>("Time2", &T::Time2, 5),
        F<T>("Time3", &T::Time3, 10),           F<T>("GapTime", &T::GapTime, 0),
    };
    // Entry 1 holds a code, entries 2 to 32 are empty.
    for (int j = 1; j <= 32; ++j) {
        // Only entry 1 is in use with values; entries 2 to 32 have Empty 1 and every number 0.
        const bool first = j == 1;
        const std::string e = "List(" + Num(j) + ").";
        // Reference to the j-th entry, with List indexed from 1; the field lambdas copy it,
        // together with j, by value.
        auto entry = [j](auto& d) -> auto& { return d.List[j]; };
        t.push_back(F<T>(e + "Empty", [=](auto& d) -> auto& { return entry(d).Empty; }, first ? 0 : 1));
        t.push_back(F<T>(e + "Div1Hi", [=](auto& d) -> auto& { return entry(d).Div1Hi; }, first ? 58 : 0));
        t.push_back(F<T>(e + "Div1Lo", [=](auto& d) -> auto& { return entry(d).Div1Lo; }, first ? 72 : 0));
        t.push_back(F<T>(e + "Div2Hi", [=](auto& d) -> auto& { return entry(d).Div2Hi; }, first ? 20 : 0));
        t.push_back(F<T>(e + "Div2Lo", [=](auto& d) -> auto& { return entry(d).Div2Lo; }, first ? 52 : 0));
        t.push_back(F<T>(e + "Freq1Hi", [=](auto& d) -> auto& { return entry(d).Freq1Hi; }, first ? 12 : 0));
        t.push_back(F<T>(e + "Freq1Lo", [=](auto& d) -> auto& { return entry(d).Freq1Lo; }, first ? 145 : 0));
        t.push_back(F<T>(e + "Freq2Hi", [=](auto& d) -> auto& { return entry(d).Freq2Hi; }, first ? 36 : 0));
        t.push_back(F<T>(e + "Freq2Lo", [=](auto& d) -> auto& { return entry(d).Freq2Lo; }, first ? 65 : 0));
    }
    return t;
}

// The 5-Tone block; the names of the info codes and list entries and the PTT
// codes are kept.
Table<T5ToneData> FiveToneTable()
{
    using T = T5ToneData;
    // SelfID is a NUL and five blanks, and ToneLen 7 matches the ToneLen of every list entry
    // below.
    Table<T> t = {
        F<T>("Spare0", &T::Spare0, 0),        F<T>("SelfResponse", &T::SelfResponse, 0),
        F<T>("Standard", &T::Standard, 0),    F<T>("SelfIDLen", &T::SelfIDLen, 0),
        F<T>("ToneLen", &T::ToneLen, 7),      F<T>("SelfID", &T::SelfID, Nul(6)),
        F<T>("Time5", &T::Time5, 0),          F<T>("Time4", &T::Time4, 20),
        F<T>("Time6", &T::Time6, 20),         F<T>("Value7", &T::Value7, 10),
        F<T>("FirstDelay", &T::FirstDelay, 20), F<T>("PauseTime", &T::PauseTime, 20),
        F<T>("PauseCode", &T::PauseCode, 0),  F<T>("SideTone", &T::SideTone, 0),
        F<T>("AniDigit", &T::AniDigit, 13),
    };
    // Info codes are indexed 1 to 8, each with a 12-byte code that starts with a NUL.
    for (int k = 1; k <= 8; ++k) {
        const std::string e = "InfoCode(" + Num(k) + ").";
        t.push_back(F<T>(e + "Func", [k](auto& d) -> auto& { return d.InfoCode[k].Func; }, 0));
        t.push_back(F<T>(e + "Response", [k](auto& d) -> auto& { return d.InfoCode[k].Response; }, 0));
        t.push_back(F<T>(e + "CodeLen", [k](auto& d) -> auto& { return d.InfoCode[k].CodeLen; }, 0));
        t.push_back(F<T>(e + "Code", [k](auto& d) -> auto& { return d.InfoCode[k].Code; }, Nul(12)));
    }
    // All 100 entries, indexed from 1, are empty, with 40 blank code bytes and ToneLen 7.
    for (int j = 1; j <= 100; ++j) {
        const std::string e = "List(" + Num(j) + ").";
        t.push_back(F<T>(e + "Empty", [j](auto& d) -> auto& { return d.List[j].Empty; }, 1));
        t.push_back(F<T>(e + "SpareByte", [j](auto& d) -> auto& { return d.List[j].SpareByte; }, 0));
        t.push_back(F<T>(e + "Standard", [j](auto& d) -> auto& { return d.List[j].Standard; }, 0));
        t.push_back(F<T>(e + "CodeLen", [j](auto& d) -> auto& { return d.List[j].CodeLen; }, 0));
        t.push_back(F<T>(e + "ToneLen", [j](auto& d) -> auto& { return d.List[j].ToneLen; }, 7));
        t.push_back(F<T>(e + "Code", [j](auto& d) -> auto& { return d.List[j].Code; }, Blank(40)));
    }
    return t;
}

// Every other Integer 0.
Table<OptionData> OptionTable()
{
    using O = OptionData;
    // TBST 100 is the value TemplateEditModeSkipsTheTemplate expects once a template has been
    // skipped.
    return {F<O>("SpeakerVol", &O::SpeakerVol, 1),
            F<O>("Contrast", &O::Contrast, 1),
            F<O>("TBST", &O::TBST, 100),
            F<O>("MicVol", &O::MicVol, 1),
            F<O>("EarVol", &O::EarVol, 1),
            F<O>("StepFre", &O::StepFre, 4),
            F<O>("PowerOnPassWord", &O::PowerOnPassWord, Nul(5)),
            F<O>("PowerOnMessage", &O::PowerOnMessage, Nul(8))};
}

Table<ScanData> ScanTable()
{
    using S = ScanData;
    // The three priority groups share one pattern: Prio1 is 0 and Prio2 is 1.
    return {F<S>("ScanMode", &S::ScanMode, 0),       F<S>("PriorityMode", &S::PriorityMode, 0),
            F<S>("RevertCh", &S::RevertCh, 0),       F<S>("LookBackA", &S::LookBackA, 20),
            F<S>("LookBackB", &S::LookBackB, 30),    F<S>("RxResumeDelay", &S::RxResumeDelay, 31),
            F<S>("TxResumeDelay", &S::TxResumeDelay, 31), F<S>("Spare1", &S::Spare1, 0),
            F<S>("ScanEntryTone", &S::ScanEntryTone, 0), F<S>("Spare2", &S::Spare2, 0),
            F<S>("Spare3", &S::Spare3, 0),           F<S>("Prio1Group1", &S::Prio1Group1, 0),
            F<S>("Spare4", &S::Spare4, 0),           F<S>("Prio2Group1", &S::Prio2Group1, 1),
            F<S>("Prio1Group2", &S::Prio1Group2, 0), F<S>("Prio2Group2", &S::Prio2Group2, 1),
            F<S>("Prio1Group3", &S::Prio1Group3, 0), F<S>("Prio2Group3", &S::Prio2Group3, 1)};
}

// Every other field 0.
Table<AlertData> AlertTable()
{
    using A = AlertData;
    // Only these two fields are nonzero; the whole-record check covers the rest.
    return {F<A>("PreAlertTime", &A::PreAlertTime, 1), F<A>("LoneWorkTime", &A::LoneWorkTime, 5)};
}

using Book = IndexedArray<CommBookEntry, 0, 127>;
// All 128 entries, 0 to 127, with BookNo equal to the index and NUL-led call ID and name.
Table<Book> CommBookTable()
{
    Table<Book> t;
    for (int i = 0; i <= 127; ++i) {
        const std::string e = "CommBook(" + Num(i) + ").";
        t.push_back(F<Book>(e + "BookNo", [i](auto& b) -> auto& { return b[i].BookNo; }, i));
        t.push_back(F<Book>(e + "CallID", [i](auto& b) -> auto& { return b[i].CallID; }, Nul(5)));
        t.push_back(F<Book>(e + "Name", [i](auto& b) -> auto& { return b[i].Name; }, Nul(7)));
    }
    return t;
}

// Presets 0 to 98 empty, entry 99 the FM VFO at 100.0 MHz.
using FmPresets = IndexedArray<FmPreset, 0, 99>;
// Entries 0 to 98 have Index equal to their position and Freq all zeros; entry 99 has Index 100
// and Freq "01000000". WithoutTheBandTemplateTheBandOneTemplateIsAdapted expects this value to
// replace a saved "00880000".
Table<FmPresets> FmListTable()
{
    Table<FmPresets> t;
    for (int i = 0; i <= 99; ++i) {
        const bool vfo = i == 99;
        const std::string e = "FmList(" + Num(i) + ").";
        t.push_back(F<FmPresets>(e + "Index", [i](auto& f) -> auto& { return f[i].Index; }, vfo ? 100 : i));
        t.push_back(F<FmPresets>(e + "Used", [i](auto& f) -> auto& { return f[i].Used; }, vfo ? 1 : 0));
        t.push_back(F<FmPresets>(e + "Freq", [i](auto& f) -> auto& { return f[i].Freq; },
                                 std::string(vfo ? "01000000" : "00000000")));
        // Flag is 1 for every entry, used or not.
        t.push_back(F<FmPresets>(e + "Flag", [i](auto& f) -> auto& { return f[i].Flag; }, 1));
    }
    return t;
}

// Sets 1 to 5 (Freq / ToneLong per tone); their other tones and sets 6 to 8 are kept.
using RogerBeepSets = IndexedArray<RBToneSet, 1, 8>;
Table<RogerBeepSets> RogerBeepTable()
{
    // Each pair is (Freq, ToneLong) for one tone, and set s reads sets[s-1]; the five sets have 7,
    // 14, 7, 5 and 6 tones.
    const std::vector<std::vector<std::pair<int, int>>> sets = {
        {{210, 10}, {0, 10}, {210, 10}, {0, 10}, {210, 10}, {0, 10}, {210, 10}},
        {{80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4},
         {80, 4}, {0, 4}},
        {{170, 3}, {90, 3}, {170, 3}, {90, 3}, {170, 3}, {90, 3}, {170, 3}},
        {{64, 6}, {94, 6}, {134, 6}, {163, 6}, {192, 6}},
        {{150, 20}, {70, 20}, {150, 20}, {70, 20}, {150, 20}, {70, 20}},
    };
    Table<RogerBeepSets> t;
    for (int s = 1; s <= 5; ++s) {
        const std::string e = "RogerBeep(" + Num(s) + ").";
        const auto& tones = sets[static_cast<std::size_t>(s - 1)];
        // Tones are numbered from 1 up to the set's count. Tones past the count get no row, so set
        // 1's Tone(8) is kept, which NewData's test checks with 77.
        for (int k = 1; k <= static_cast<int>(tones.size()); ++k) {
            const auto [freq, length] = tones[static_cast<std::size_t>(k - 1)];
            const std::string tone = e + "Tone(" + Num(k) + ").";
            t.push_back(F<RogerBeepSets>(tone + "Freq", [s, k](auto& r) -> auto& { return r[s].Tone[k].Freq; }, freq));
            t.push_back(F<RogerBeepSets>(tone + "ToneLong", [s, k](auto& r) -> auto& { return r[s].Tone[k].ToneLong; },
                                         length));
        }
        // Every listed set repeats once with no gap between repeats.
        t.push_back(F<RogerBeepSets>(e + "RecycleTimes", [s](auto& r) -> auto& { return r[s].RecycleTimes; }, 1));
        t.push_back(F<RogerBeepSets>(e + "InterTime", [s](auto& r) -> auto& { return r[s].InterTime; }, 0));
    }
    return t;
}

// Every block of a new data set of the band against its table. The fields the
// defaults keep are taken from the data set itself.
void ExpectDefaultDataSet(const Model& m, bool uhf, int band)
{
    // The VFO and channel 1 only; on any other count the helper stops before indexing the list.
    ASSERT_EQ(m.ChannelCount(), 2);
    // Channel records start value-initialised, so every field the table leaves out must be zero.
    ExpectBlock("VFO", m.ChannelList[0], VfoTable(uhf, band), C{});
    ExpectBlock("channel 1", m.ChannelList[1], FirstChannelTable(uhf, band), C{});

    const TRadioData& d = m.RadioDataAll.RadioData;
    ExpectBlock("DTMFData", d.DTMFData, DtmfTable(), TDTMFData{});

    // A value-initialised record with only the 32 entry names copied from the data set, since the
    // defaults keep them.
    auto twoTone = std::make_unique<T2ToneData>();
    for (int j = 1; j <= 32; ++j) twoTone->List[j].Name = d.Tone2Data.List[j].Name;
    ExpectBlock("Tone2Data", d.Tone2Data, TwoToneTable(), *twoTone);

    // The info-code names, list-entry names and both PTT codes come from the data set; everything
    // else must match the table or be zero.
    auto fiveTone = std::make_unique<T5ToneData>();
    for (int k = 1; k <= 8; ++k) fiveTone->InfoCode[k].Name = d.Tone5Data.InfoCode[k].Name;
    for (int j = 1; j <= 100; ++j) fiveTone->List[j].Name = d.Tone5Data.List[j].Name;
    fiveTone->PttBegin = d.Tone5Data.PttBegin;
    fiveTone->PttEnd = d.Tone5Data.PttEnd;
    ExpectBlock("Tone5Data", d.Tone5Data, FiveToneTable(), *fiveTone);

    ExpectBlock("Options", d.Options, OptionTable(), OptionData{});
    ExpectBlock("ScanInfo", d.ScanInfo, ScanTable(), ScanData{});
    ExpectBlock("Alert", d.Alert, AlertTable(), AlertData{});
    ExpectBlock("CommBook", m.RadioDataAll.CommBook, CommBookTable(), Book{});
    ExpectBlock("FmList", m.RadioDataAll.FmList, FmListTable(), FmPresets{});
    // Starts from the data set's own record, so sets 6 to 8 and the tones past each set's count
    // compare equal to themselves, and only the table's rows are checked.
    ExpectBlock("RogerBeep", m.RadioDataAll.RogerBeep, RogerBeepTable(), m.RadioDataAll.RogerBeep);
}

// The model as start-up leaves it: the deliverable's model in one band.
class Defaults : public EachVariant {
protected:
    // Every test starts in band 1 unless it calls UseBand itself.
    void SetUp() override { UseBand(1); }
    // Sets model id, band number and the variant's band text, then requires ParseBandLimits to
    // succeed; a failure there stops only UseBand, not the calling test.
    void UseBand(int band)
    {
        m.RadioModel = V().modelId;
        m.DataBand = static_cast<Integer>(band);
        m.DataBandText = BandText(V(), band);
        ASSERT_TRUE(ParseBandLimits(m));
    }
    std::filesystem::path InitFolder() const { return env.folder.path() / "Init"; }
    // Saves the current data set as a template of the Init folder.
    void SaveTemplate(const std::string& name)
    {
        // Creates the folder first, so the save succeeds; the no-Init-folder test relies on it
        // existing only after a template is saved.
        std::filesystem::create_directories(InitFolder());
        ASSERT_TRUE(WriteDataFile(env.ctx, (InitFolder() / name).string()));
    }
    // Model id, underscore, band and ".dat": for VHF band 1 this gives "ZTVHF_1.dat", the name
    // BuildParameters expects as the fallback template.
    std::string Template(int band) const { return V().modelId + "_" + std::to_string(band) + ".dat"; }
    std::string FreqText(const FixText<9>& code) { return FreqCodeToText(env.ctx, code.Raw()); }

    // env is declared before m, so it is built first and m can bind to the model it owns.
    TestEnv env{V()};
    Model& m = *env.model;
};

TEST_P(Defaults, NewDataWithoutInitFolderBuildsTheDefaultDataSet)
{
    // Runs band 1 and then band 0 in one fixture, so the second pass starts from the data the
    // first pass left.
    for (int band : {1, 0}) {
        SCOPED_TRACE(band);
        UseBand(band);
        // Leftovers of an earlier data set that NewData must replace or keep.
        m.ChannelCount() = 7;
        // Leftovers of an earlier session that NewData must reset.
        m.ClipboardFilled = {1, 1, 1};
        m.DataFileName = "old.dat";
        m.FileIsUntitled = 0;
        m.RadioData().Options.KeyBeep = 1;
        m.RadioData().DTMFData.Codes[15].CodeLen = 9;
        m.Tone2List()[3].Name.Set("KEEP2");
        m.Tone2List()[3].Div1Hi = 9;
        m.Tone5List()[100].Name.Set("KEEP5");
        m.RadioData().Tone5Data.InfoCode[2].Name.Set("KEEPI");
        m.RadioData().Tone5Data.PttBegin.Code.Set("123");
        // Set 6 is outside the table, and Tone 8 of set 1 lies past its seven tones, so both
        // values must survive.
        m.RogerBeep()[6].Tone[1].Freq = 99;
        m.RogerBeep()[1].Tone[8].Freq = 77;

        // No Init folder exists here, so NewData builds the data set from the defaults.
        NewData(env.ctx);

        ExpectDefaultDataSet(m, IsUhf(), band);
        // What the defaults keep.
        EXPECT_EQ(m.Tone2List()[3].Name.Trim(), "KEEP2");
        EXPECT_EQ(m.Tone5List()[100].Name.Trim(), "KEEP5");
        EXPECT_EQ(m.RadioData().Tone5Data.InfoCode[2].Name.Trim(), "KEEPI");
        EXPECT_EQ(m.RadioData().Tone5Data.PttBegin.Code.Trim(), "123");
        EXPECT_EQ(m.RogerBeep()[1].Tone[8].Freq, 77); // not one of the set's tones
        EXPECT_EQ(m.RogerBeep()[6].Tone[1].Freq, 99);

        // Untitled, unmodified, and nothing was created in the program folder.
        EXPECT_EQ(m.DataFileName, "new.dat");
        // The book file name is reset together with the data file name.
        EXPECT_EQ(m.BookFileName, "new.cb");
        EXPECT_EQ(m.FileIsUntitled, -1);
        EXPECT_EQ(m.ClipboardFilled, (std::array<Integer, 3>{}));
        EXPECT_FALSE(IsDataModified(m));
        EXPECT_EQ(m.RadioDataFileCopy.ModelId.Trim(), V().modelId);
        EXPECT_EQ(m.RadioDataFileCopy.DataBand, band);
        // NewData must not create the Init folder as a side effect.
        EXPECT_FALSE(std::filesystem::exists(InitFolder()));
        EXPECT_TRUE(env.messages.shown.empty());
    }
}

// The same table checks a bare default channel and one built from frequency text: "145.125"
// becomes "014512500" in both frequency fields, and the variant's offset is kept.
TEST_P(Defaults, DefaultChannelAndChannelWithFrequency)
{
    ExpectBlock("DefaultChannel(5)", DefaultChannel(V(), 5), DefaultChannelTable(5, IsUhf()), C{});
    ExpectBlock("NewChannelWithFreq(9, 145.125)", NewChannelWithFreq(V(), 9, "145.125"),
                With(DefaultChannelTable(9, IsUhf()), {F<C>("Used", &C::Used, 1),
                                                        F<C>("RxFreq", &C::RxFreq, std::string("014512500")),
                                                        F<C>("TxFreq", &C::TxFreq, std::string("014512500"))}),
                C{});
}

// The build parameters of each deliverable.
TEST_P(Defaults, BuildParameters)
{
    // One property per row: the variant's actual value as text, then the expected text for each
    // variant.
    struct Row {
        const char* name;
        std::string actual, vhf, uhf;
    };
    const Variant& v = V();
    // Numeric properties go through Num, so every row compares as a string.
    const Row rows[] = {
        {"name", v.name, "ZT_VHF", "ZT_UHF"},
        {"version", v.version, "1.0.3", "1.0.3"},
        {"model", v.modelId, "ZTVHF", "ZTUHF"},
        {"display name", v.modelDisplayName, "ZT-VHF", "ZT-UHF"},
        {"band 0", v.bandTexts[0], "Rx(136 - 174 MHz) Tx(136 - 174 MHz)", "Rx(400 - 523 MHz) Tx(400 - 480 MHz)"},
        {"band 1", v.bandTexts[1], "Rx(144 - 146 MHz) Tx(144 - 146 MHz)", "Rx(430 - 432 MHz) Tx(430 - 432 MHz)"},
        {"offset limit band 0", Num(static_cast<int>(v.offsetLimitBand0Khz)), "38000", "123000"},
        {"offset limit band 1", Num(static_cast<int>(v.offsetLimitBand1Khz)), "2000", "2000"},
        {"offset box length", Num(v.offsetBoxMaxLength), "8", "9"},
        {"default channel offset", Num(static_cast<int>(v.defaultChannelOffset)), "60000", "0"},
        {"help English", v.helpFiles[1], "ZT_VHFE.chm", "ZT_UHFE.chm"},
        {"help Chinese", v.helpFiles[2], "ZT_VHFC.chm", "ZT_UHFC.chm"},
        {"report title English", v.reportTitle[1], "ZT_VHF Radio Programming Information",
         "ZT_UHF Radio Programming Information"},
        {"report title Chinese", v.reportTitle[2], "ZT_VHF 对讲机编程信息", "ZT_UHF 对讲机编程信息"},
        {"fallback template", v.fallbackTemplate, "ZTVHF_1.dat", "ZTUHF_1.dat"},
        {"factory marker", v.factoryMarker, "QPLRW_4172_Kalvino_PrebMuxeZoid", "QPLRY_4172_Kalvino_PrebMuxeZoid"},
        {"TX box checks the transmit band", Num(v.txCheckUsesTxBand), "0", "1"},
        {"names allow space to dash", Num(v.nameAllowsSpaceToDash), "1", "0"},
        {"FM presets by used bit", Num(v.fmPresetsByUsedBit), "0", "1"},
    };
    // IsUhf picks which expected column applies to the current instantiation.
    for (const Row& r : rows) EXPECT_EQ(r.actual, IsUhf() ? r.uhf : r.vhf) << r.name;
}

// Saves a band-1 template with TBST 55 and three channels, then changes the data and calls NewData
// again. The template's settings and channels must come back, while the file name resets to
// "new.dat" and the data reads as untitled and unmodified.
TEST_P(Defaults, NewLoadsTheTemplateOfModelAndBand)
{
    // A template of the current band with three channels and its own settings.
    NewData(env.ctx);
    m.RadioData().Options.TBST = 55;
    m.ChannelList[2] = NewChannelWithFreq(V(), 3, IsUhf() ? "430.5" : "145.5");
    m.ChannelCount() = 3;
    SaveTemplate(Template(1));

    m.RadioData().Options.TBST = 1;
    m.ChannelCount() = 2;
    m.DataFileName = "other.dat";
    NewData(env.ctx);

    EXPECT_EQ(m.RadioData().Options.TBST, 55);
    ASSERT_EQ(m.ChannelCount(), 3);
    EXPECT_EQ(m.ChannelList[2].ChNo, 3);
    EXPECT_EQ(m.DataFileName, "new.dat");
    EXPECT_EQ(m.FileIsUntitled, -1);
    EXPECT_FALSE(IsDataModified(m));
}

// With band 0 and a model id that has no templates, NewData is expected to load the variant's
// band-1 template and adjust it. TBST 55 survives, only the VFO remains at band 0's default
// frequency, FM entry 99 returns to "01000000", and the model id reverts to the variant's.
TEST_P(Defaults, WithoutTheBandTemplateTheBandOneTemplateIsAdapted)
{
    NewData(env.ctx);
    m.RadioData().Options.TBST = 55;
    m.ChannelList[2] = NewChannelWithFreq(V(), 3, IsUhf() ? "430.5" : "145.5");
    m.ChannelCount() = 3;
    m.FmList()[99].Freq.Set("00880000");
    SaveTemplate(Template(1));

    UseBand(0);
    m.RadioModel = "ZT01"; // a model without templates of its own
    NewData(env.ctx);

    EXPECT_EQ(m.RadioData().Options.TBST, 55);
    // A count of 1 means the template's channels are dropped and only the VFO remains.
    ASSERT_EQ(m.ChannelCount(), 1);
    EXPECT_EQ(m.RadioModel, V().modelId);
    EXPECT_EQ(m.DataBand, 0);
    EXPECT_EQ(m.RadioDataAll.DataBand, 0);
    EXPECT_EQ(FreqText(m.ChannelList[0].RxFreq), IsUhf() ? "462.00000" : "144.50000");
    EXPECT_EQ(m.FmList()[99].Freq.Raw(), "01000000");
    EXPECT_FALSE(IsDataModified(m));
}

// A decoy x_1.dat holding TBST 77 sits in the folder above Init; model "../x" would name
// "../x_1.dat" and reach it. Each listed name must instead load the variant's own band-1 template
// with TBST 55.
TEST_P(Defaults, AModelNameThatLeavesTheInitFolderIsNotUsed)
{
    NewData(env.ctx);
    m.RadioData().Options.TBST = 55;
    SaveTemplate(Template(1));
    m.RadioData().Options.TBST = 77;
    ASSERT_TRUE(WriteDataFile(env.ctx, (env.folder.path() / "x_1.dat").string()));

    for (const char* model : {"../x", "..", "", "ZT/1", "ZTVHFZTVH"}) {
        SCOPED_TRACE(model);
        m.RadioModel = model;
        NewData(env.ctx);
        EXPECT_EQ(m.RadioData().Options.TBST, 55); // the deliverable's own band-1 template
        EXPECT_EQ(m.RadioModel, V().modelId);
    }
}

// The first call has no view and must not fail; only the second call, with a CountingView
// attached, counts, so shown ends at 1.
TEST_P(Defaults, NewDataFileRedrawsTheMainWindow)
{
    CountingView view;
    NewDataFile(env.ctx); // no window yet: nothing to redraw
    env.ctx.view = &view;
    NewDataFile(env.ctx);
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(m.ChannelCount(), 2);
}

// In template edit mode the saved TBST 55 is ignored, and the table default of 100 applies.
TEST_P(Defaults, TemplateEditModeSkipsTheTemplate)
{
    NewData(env.ctx);
    m.RadioData().Options.TBST = 55;
    SaveTemplate(Template(1));
    m.TemplateEditMode = 1;
    NewData(env.ctx);
    EXPECT_EQ(m.RadioData().Options.TBST, 100);
}

TEST_P(Defaults, RadioInfoDefaults)
{
    // A fixed clock makes the date-derived fields predictable.
    env.clock.now = {2027, 3, 5, 23, 59, 59};
    InitRadioInfoDefaults(env.ctx);
    const RadioInfoRecord& r = m.RadioInfo;
    EXPECT_EQ(r.Band, 0);
    // The clock's year, month and day as eight digits, followed by 00000001.
    EXPECT_EQ(r.SerialNo.Raw(), "2027030500000001");
    // The same day as year-month-day, then a NUL and five blanks to fill 16 bytes.
    EXPECT_EQ(r.ProductDate.Raw(), std::string("2027-03-05\0     ", 16));
    EXPECT_EQ(r.SellDate.Trim(), "2027-03-05");
    EXPECT_EQ(r.ManufactureCode.Raw(), "03-1-E-1");
    EXPECT_EQ(r.UserCode.Raw(), "001A");
    EXPECT_EQ(r.DealerCode.Raw(), std::string("\0", 1) + std::string(15, ' '));
    EXPECT_EQ(r.MaintainReason.Trim(), "");
    EXPECT_EQ(r.Version0, "V1.00");
    EXPECT_EQ(r.LCDVersion, "V1.00");
    EXPECT_EQ(r.AreaCode, "");
    EXPECT_EQ(r.ModelText, V().modelId);
}

// The templates the build ships hold the defaults of their band.
TEST_P(Defaults, ShippedTemplatesHoldTheDefaults)
{
    // Shipped templates are read from the build's output folder, not from the test's temporary
    // folder.
    const char* dist = ZT_TEST_RUNTIME_DIR; // the build's bin folder
    for (int band : {0, 1}) {
        SCOPED_TRACE(band);
        const auto path = std::filesystem::path(dist) / "Init" / Template(band);
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // The file must be exactly kDataFileSize bytes before it is loaded.
        EXPECT_EQ(std::filesystem::file_size(path), kDataFileSize);
        // A separate model and Context, so loading the template leaves env's model untouched.
        auto fresh = std::make_unique<Model>();
        Context ctx{V(), env.platform, *fresh};
        ASSERT_TRUE(LoadInitFile(ctx, path));
        EXPECT_EQ(fresh->RadioDataAll.ModelId.Trim(), V().modelId);
        EXPECT_EQ(fresh->RadioDataAll.DataBand, band);
        EXPECT_EQ(fresh->RadioDataAll.DataVersion.Raw(), "V100");
        // The shipped file must hold the same defaults that NewData builds without a template.
        ExpectDefaultDataSet(*fresh, IsUhf(), band);
    }
}

// Runs every Defaults test once per variant; IsUhf tells the two runs apart.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(Defaults);

} // namespace
} // namespace zt::test
