#pragma once
// The rules of editing the main window's grids, without the window: the channel
// grid's copy, cut and paste keys and the commit of an FM-preset edit.
#include <string_view>

#include "Context.h"

namespace zt {

// Old key codes and shift states as the grid reports them.
inline constexpr int kKeyCodeC = 67;
inline constexpr int kKeyCodeV = 86;
inline constexpr int kKeyCodeX = 88;
inline constexpr int kShiftCtrl = 2;

// The messages of the two refusals.
inline constexpr const char* kMsgVfoNotNull = "VFO can't be null!";
inline constexpr const char* kMsgLeaveOne = "Leave at least one!";

// Ctrl+C, Ctrl+X and Ctrl+V on channel row channelNo of the channel grid (band 0
// only, the modifiers exactly Ctrl): copy, cut or paste the channel. True when the
// row must be redrawn (after a cut or a paste).
bool ChannelGridKeyDown(Model& m, int keyCode, int shift, int channelNo);

enum class FmFreqCommit { Stored, RefusedVfo, RefusedLast };

// Stores the typed MHz text into FM preset row fmRow (1 to 100; row 100 is the
// FM VFO): corrected into 76 to 108 MHz on the 50 kHz grid (with the range
// warning when it had to be), or emptied for empty text. Emptying the FM VFO, or
// the only preset of rows 1 to 99 in use, is refused with a message and changes
// nothing.
FmFreqCommit CommitFmFrequency(Context& ctx, int fmRow, std::string_view text);

// Stores a flag into FM preset row fmRow when that preset is in use; true when stored.
bool CommitFmFlag(Model& m, int fmRow, int flag);

} // namespace zt
