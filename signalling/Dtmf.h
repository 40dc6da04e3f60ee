#pragma once
// The rules of the DTMF settings block and its editor, without the windows: what
// the editor's controls show of the stored block (repairing the values they
// cannot show), what the controls save, the rewrites that keep composed call codes
// in step with the separator and the own ID, and the special-call composer.
//
// Texts here are the editor's shown form: "*" and "#" where the block stores "E"
// and "F", one byte per character (Latin-1).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Records.h"

namespace zt {

// The code boxes in their order: 0 to 15 the memories "M1" to "M16", then the
// PTT-ID begin and end codes and the remote kill and stun codes.
inline constexpr int kDtmfCodeBoxes = 20;
inline constexpr int kDtmfPttBeginBox = 16;
inline constexpr int kDtmfPttEndBox = 17;
inline constexpr int kDtmfKillBox = 18;
inline constexpr int kDtmfStunBox = 19;
using DtmfCodeTexts = std::array<std::string, kDtmfCodeBoxes>;

// How many characters a code box takes: 24, or 14 for the kill and stun codes.
int DtmfCodeWidth(int box);

// What the editor's controls hold: lists as item indexes, boxes as texts.
struct DtmfFormValues {
    int ani = 1;           // ANI list: 0 off, 1 on
    int sendTime = 0;      // send-time list: 30, 50, 100, 200, 300, 500
    int pttIdMode = 0;     // PTT-ID mode list (hidden)
    std::string ownId;     // own-ID box
    int separator = 0;     // separator list: 0 "A" to 5 "#"
    int groupCode = 0;     // group-code list: 0 off, 1 "A" to 6 "#"
    DtmfCodeTexts codes;   // the code boxes
    int decodeResp = 0;    // decode-response list
    int firstDelay = 0;    // first-delay list: 0 to 2500
    int preDelay = 0;      // pre-delay list: 10 to 2500
    int resetTime = 0;     // reset-time list: 0.0 to 25.0
    int postDelay = 0;     // post-delay list: 10 to 2500
    int pauseTime = 0;     // pause-time list: 0 off, then 5 to 75
    bool sideTone = false; // side-tone check box
    bool operator==(const DtmfFormValues&) const = default;
};

// Loading the editor: repairs the stored values that the controls cannot show,
// writing each repair into the block at once, and returns what every control
// shows. Values the lists show by a fallback item (a pre-delay of 0, a pause time
// above 75) stay in the block until the editor saves. The ANI list always shows
// "on". A negative value of a list field counts like one above its range; a code
// with a negative length shows as an empty box.
DtmfFormValues RepairDTMFData(TDTMFData& d);

// OK: the controls' values into the block. The own ID takes the box's first 3 to 5
// characters (3 when the box holds fewer or more), completed with "0"; the group
// code's "off" is stored as 255; each code stores its box text in stored form.
void SaveDTMFData(const DtmfFormValues& v, TDTMFData& d);

// The own-ID box (and the composer's number box) on leaving: "0" appended while
// the text has 2 characters or fewer ("5" becomes "500", "" becomes "000").
std::string CompleteDigits(std::string_view text);

// The separator rewrite of one code: "123#456" becomes "123A456" and "#456" becomes
// "A456" when the separator becomes "A" and the own ID is "456". Only codes of
// these two shapes whose last three characters are the own ID change.
std::string SeparatorRewrite(std::string_view code, std::string_view sep, std::string_view ownId);
// The own-ID rewrite of one code: "123#456" and "#456" (separator "#") take the
// new own ID in place of their last three characters, whatever those were.
std::string OwnIdRewrite(std::string_view code, std::string_view sep, std::string_view ownId);
// Both rewrites over the code boxes: the memories and the PTT-ID codes change, the
// kill and stun codes never.
void RewriteForSeparator(DtmfCodeTexts& codes, std::string_view sep, std::string_view ownId);
void RewriteForOwnId(DtmfCodeTexts& codes, std::string_view sep, std::string_view ownId);

// True when OK must refuse: the kill code (trailing blanks removed) is not empty
// and the stun code equals it.
bool KillStunClash(std::string_view kill, std::string_view stun);

// True when the special-call composer may write into that code box (the memories
// and the PTT-ID codes, not the kill and stun codes).
bool SpecialCallAllowed(int box);

// The composed special call: the called number completed to three digits, the
// separator, the own ID ("12", "#", "000" give "120#000").
std::string ComposeSpecialCall(std::string_view number, std::string_view sep, std::string_view ownId);

// The fixed items of the editor's lists; the words come from the language texts.
std::vector<std::string> DtmfSendTimeItems(std::string_view unit);
std::vector<std::string> DtmfSeparatorItems();
std::vector<std::string> DtmfGroupCodeItems(std::string_view off);
std::vector<std::string> DtmfFirstDelayItems();
std::vector<std::string> DtmfDelayItems(); // pre- and post-delay
std::vector<std::string> DtmfResetTimeItems();
std::vector<std::string> DtmfPauseTimeItems(std::string_view off);

} // namespace zt
