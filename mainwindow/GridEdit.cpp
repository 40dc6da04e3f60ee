/*
 * Applies the grid editing rules straight to the model. ChannelGridKeyDown maps Ctrl+C, X and V on
 * the channel grid to the channel clipboard routines and reports whether the row needs a redraw.
 * The FM commits update one FmPreset entry of FmList. A refused frequency commit shows a message,
 * returns its FmFreqCommit value and leaves the entry unchanged.
 */
#include "GridEdit.h"

#include <string>

#include "ChannelList.h"
#include "Frequency.h"

namespace zt {
namespace {

constexpr int kChannelGrid = 0;
constexpr int kFmVfoRow = 100;

} // namespace

bool ChannelGridKeyDown(Model& m, int keyCode, int shift, int channelNo)
{
    // Bands 1 and 2 ignore these keys entirely.
    if (m.DataBand == 1 || m.DataBand == 2) return false;
    if (shift != kShiftCtrl) return false;
    switch (keyCode) {
    case kKeyCodeC:
        // -1 marks the channel-grid clipboard as filled; paste checks only for nonzero.
        m.ClipboardFilled[kChannelGrid] = -1;
        CopyChannel(m, kChannelGrid, channelNo);
        return false;
    case kKeyCodeX:
        m.ClipboardFilled[kChannelGrid] = -1;
        CutChannel(m, kChannelGrid, channelNo);
        return true;
    case kKeyCodeV:
        if (m.ClipboardFilled[kChannelGrid] == 0) return false;
        PasteChannel(m, kChannelGrid, channelNo);
        return true;
    default: return false;
    }
}

FmFreqCommit CommitFmFrequency(Context& ctx, int fmRow, std::string_view text)
{
    Model& m = ctx.model;
    FmPreset& entry = m.FmList()[fmRow - 1];
    // Empty text skips the check and conversion and gives an empty code.
    std::string code = text.empty() ? std::string() : FmTextToCode(FmTextChecked(ctx, text));
    code = TrimFixStr(code);
    // kNoFmCode is handled like an empty code.
    if (!code.empty() && code != kNoFmCode) {
        entry.Used = 1;
    } else {
        if (fmRow == kFmVfoRow) {
            ctx.Messages().Show(kMsgVfoNotNull, MsgButtons::Ok);
            return FmFreqCommit::RefusedVfo;
        }
        int used = 0;
        // Only indexes 0 to 98 (rows 1 to 99) are counted, never the VFO. With only row 5 in use,
        // clearing row 5 is refused, but clearing an unused row passes.
        for (int k = 0; k <= 98; ++k)
            if (m.FmList()[k].Used == 1) ++used;
        if (used == 1 && entry.Used == 1) {
            ctx.Messages().Show(kMsgLeaveOne, MsgButtons::Ok);
            return FmFreqCommit::RefusedLast;
        }
        entry.Used = 0;
    }
    // A cleared row still stores its empty code, with Used already set to 0.
    entry.Freq.Set(code);
    return FmFreqCommit::Stored;
}

bool CommitFmFlag(Model& m, int fmRow, int flag)
{
    FmPreset& entry = m.FmList()[fmRow - 1];
    // The flag of an unused preset is not stored.
    if (entry.Used != 1) return false;
    entry.Flag = static_cast<Integer>(flag);
    return true;
}

} // namespace zt
