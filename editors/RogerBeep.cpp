#include "RogerBeep.h"

#include <algorithm>

#include "ChannelList.h"
#include "LangText.h"
#include "NumberText.h"
#include "ToneTables.h"

namespace zt {
namespace {

const RBToneSet* SetOf(const Model& m, Integer k)
{
    if (k < 1 || k > kRbSetCount) return nullptr;
    return &m.RadioDataAll.RogerBeep[k];
}

// The 32-bit ms of a length or the Hz of a frequency: a data file may hold values
// whose tenfold does not fit 16 bits.
Long Tenfold(Integer value)
{
    return static_cast<Long>(value) * 10;
}

} // namespace

Integer RbDefined(const Model& m, Integer k)
{
    const RBToneSet* set = SetOf(m, k);
    if (!set || set->RecycleTimes < 1) return 0;
    const bool hasLength = std::any_of(set->Tone.begin(), set->Tone.end(), [](const RBTone& t) { return t.ToneLong > 0; });
    return hasLength ? k : 0;
}

Integer CountDefinedRb(const Model& m)
{
    Integer n = 0;
    for (Integer k = 1; k <= kRbSetCount; ++k)
        if (RbDefined(m, k) != 0) ++n;
    return n;
}

std::vector<std::string> FillRbCombo(const Context& ctx)
{
    std::vector<std::string> items{GetLangText(ctx, kRbOffTextId)};
    for (Integer k = 1; k <= kRbSetCount; ++k)
        if (RbDefined(ctx.model, k) != 0) items.push_back(std::to_string(k));
    return items;
}

void RepairChannelRb(Model& m)
{
    const int count = ChannelEntries(m);
    for (int i = 0; i < count; ++i) {
        ChannelRecord& c = m.ChannelList[i];
        c.CallTone = RbDefined(m, c.CallTone);
        c.RogerTone = RbDefined(m, c.RogerTone);
    }
}

Long RbTotalLength(const Model& m, Integer set)
{
    const RBToneSet* s = SetOf(m, set);
    if (!s) return 0;
    Long total = 0;
    for (const RBTone& t : s->Tone) total += Tenfold(t.ToneLong);
    return total;
}

std::vector<RbBar> RbDraw(const RBToneSet& set, Long innerWidth, Long innerHeight)
{
    std::vector<RbBar> bars;
    const double width = static_cast<double>(innerWidth) - 100;
    const double height = static_cast<double>(innerHeight) - 100;
    Long total = 0;
    for (const RBTone& t : set.Tone) total += t.ToneLong;
    if (total < 1) return bars;

    const double base = static_cast<double>(innerHeight) - 50;
    double x = 50;
    for (int j = 1; j <= kRbToneCount; ++j) {
        const RBTone& t = set.Tone[j];
        if (t.ToneLong <= 0) continue;
        const auto w = ToInt32(t.ToneLong * width / total);
        const auto h = ToInt32(t.Freq * height / 256);
        const auto left = ToInt32(x), right = ToInt32(x + w.value_or(0)), bottom = ToInt32(base),
                   top = ToInt32(base - h.value_or(0));
        // A box or set far outside anything shown on a screen: what fits is drawn.
        if (!w || !h || !left || !right || !bottom || !top) break;
        bars.push_back({*left, *bottom, *right, *top, j % 2 ? kRbOddToneRgb : kRbEvenToneRgb});
        x = *right;
    }
    return bars;
}

bool RbPlayer::RbPrepare(Integer set)
{
    RbStopFlag = 0;
    const RBToneSet* s = SetOf(model_, set);
    RbRepeat = s ? s->RecycleTimes : 0;
    RbInterval = s ? Tenfold(s->InterTime) : 0;
    return RbTotalLength(model_, set) >= 5;
}

void RbPlayer::RbPlay(const Integer& set)
{
    if (RbRepeat <= 0) return;
    Long passes = 0;
    for (;;) {
        for (int j = 1; j <= kRbToneCount; ++j) {
            // The set is looked up anew at every tone: a handler may have switched it.
            const RBToneSet* s = SetOf(model_, set);
            if (!s) continue;
            const RBTone tone = s->Tone[j];
            const Long ms = Tenfold(tone.ToneLong);
            if (ms <= 5) continue;
            if (RbStopFlag != 0) return;
            const Long hz = Tenfold(tone.Freq);
            if (hz >= 50)
                speaker_.Tone(hz, ms);
            else
                RbDelay(static_cast<float>(tone.ToneLong / 100.0));
            speaker_.RunPendingEvents();
        }
        RbDelay(static_cast<float>(RbInterval / 1000.0));
        // Tested here too, so that a set without tones (switched to while playing
        // endlessly) can still be stopped; a set with tones stops before its next one.
        if (RbStopFlag != 0) return;
        if (++passes > 256) passes = 0;
        if (passes >= RbRepeat) return;
    }
}

void RbPlayer::RbDelay(float seconds)
{
    const Long ms = ToInt32(static_cast<double>(seconds) * 1000).value_or(0);
    speaker_.Pause(std::max<Long>(ms, 0));
}

} // namespace zt
