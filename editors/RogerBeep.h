#pragma once
// The roger-beep tone sets: which sets are defined, the lists through which
// channels refer to a set, the repair of those references, the drawing of a set
// as bars and the player that sounds a set on the PC speaker.
#include <cstdint>
#include <string>
#include <vector>

#include "Context.h"

namespace zt {

inline constexpr Integer kRbSetCount = 8;
inline constexpr Integer kRbToneCount = 14;

// k when set k (1 to 8) has a repeat count of at least 1 and a tone with a length;
// 0 otherwise, also for any k outside 1 to 8. Frequencies and pause play no part.
Integer RbDefined(const Model& m, Integer k);

// The number of defined sets, 0 to 8.
Integer CountDefinedRb(const Model& m);

// The items of a call-tone or roger-tone list: "Off" first, then the number of
// every defined set in ascending order. Item i's text is the stored value.
std::vector<std::string> FillRbCombo(const Context& ctx);

// Every channel in the list (the VFO included) that refers to a set that is not
// defined (or to no set 1 to 8) refers to no set afterwards.
void RepairChannelRb(Model& m);

// The length of one pass of a set in ms: the sum of its tone lengths, without
// the pause. 0 for a set number outside 1 to 8.
Long RbTotalLength(const Model& m, Integer set);

// One bar of a set's drawing, in twips of the box's inner area. The corners are
// (left, bottom) and (right, top); bottom is the base line, top lies h above it
// (below it for a negative height). Colour 0xRRGGBB.
struct RbBar {
    Long left = 0, bottom = 0, right = 0, top = 0;
    std::uint32_t rgb = 0;
    bool operator==(const RbBar&) const = default;
};
inline constexpr std::uint32_t kRbOddToneRgb = 0xFF0000;  // red
inline constexpr std::uint32_t kRbEvenToneRgb = 0x0000FF; // blue

// The bars of a set in a box of the given inner size (twips): one per tone with a
// length, from 50 twips right of the left edge on a base line 50 twips above the
// bottom edge; the widths share the inner width less 100 in proportion to the
// lengths, the heights are the frequency over the inner height less 100 per 2,560
// Hz. Odd tone numbers are red, even ones blue. Sizes round half to even. No bars
// when the lengths add up to less than 1.
std::vector<RbBar> RbDraw(const RBToneSet& set, Long innerWidth, Long innerHeight);

// Plays sets on the PC speaker from the UI thread. A playing set lets window
// events run between tones and during pauses, so the handlers that run nested
// (Stop, Close, a change of set) talk to it through RbStopFlag and the set number
// that RbPlay reads at every tone. The owner (the roger-beep editor) keeps one
// player while it is open.
class RbPlayer {
public:
    RbPlayer(IPcSpeaker& speaker, const Model& model) : speaker_(speaker), model_(model) {}

    // Readies a set: clears the stop flag and takes its repeat count and pause.
    // True when a pass of the set lasts at least 5 ms; play it only then.
    bool RbPrepare(Integer set);

    // Plays the prepared passes of the set whose number `set` holds at each tone
    // (tones 1 to 14; a tone without a length is skipped; a frequency below 50 Hz
    // is a silent pause of that length), with the pause after every pass. Returns
    // when all passes are done or, after a stop request, before the next tone.
    // A repeat count above 256 plays until stopped.
    void RbPlay(const Integer& set);

    // Waits that many seconds while window events run.
    void RbDelay(float seconds);

    Integer RbStopFlag = 0; // -1 asks the player to stop
    Long RbRepeat = 0;      // passes of the set prepared last
    Long RbInterval = 0;    // pause after each pass in ms

private:
    IPcSpeaker& speaker_;
    const Model& model_;
};

} // namespace zt
