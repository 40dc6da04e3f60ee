#pragma once
// The rules of the alert editor: its lists, the ID-code list that each ID type
// builds from the signalling blocks, the alarm-channel list, the enabling rules
// and how the lists' texts become the stored bytes. AlertData's fields are one
// byte each.
#include <string>
#include <string_view>
#include <vector>

#include "Context.h"

namespace zt {

inline constexpr int kIdTypeNone = 0;
inline constexpr int kIdTypeDtmf = 1;
inline constexpr int kIdTypeFiveTone = 2;

std::vector<std::string> AlarmTypeItems(const Context& ctx);
// None, "DTMF", "5Tone".
std::vector<std::string> IdTypeItems(const Context& ctx);
// The alarm channel, the current channel.
std::vector<std::string> ChannelChoiceItems(const Context& ctx);
// Continuous, then 1 to 255: the item index is the stored cycle.
std::vector<std::string> CycleItems(const Context& ctx);
// The alarm, transmit and receive times 1 to 255 s (stored value - 1 is the item).
std::vector<std::string> AlertTimeItems();
// Pre-alert times 1 to 254 s and lone-work times 5 to 255 s (found by text).
std::vector<std::string> PreAlertTimeItems();
std::vector<std::string> LoneWorkTimeItems();

// The ID-code list of an ID type: for DTMF "M1" to "M16" for each code memory
// that holds a code; for 5-Tone the index n (0 to 99) of each 5-Tone entry n + 1
// in use, or the single item "0" when none is; nothing for any other type.
std::vector<std::string> IdCodeItems(const Model& m, int idType);
// The item a stored IdGroup stands for in that list ("M" and IdGroup + 1 for DTMF,
// the number for 5-Tone; empty for any other type).
std::string IdCodeText(int idType, Byte idGroup);
// The IdGroup a selected item stores: DTMF "Mn" gives n - 1, 5-Tone the number;
// 0 for no ID, empty or unreadable text.
Byte IdGroupOf(int idType, std::string_view text);

// The alarm-channel list: the channel numbers 1 to 199 of the channel list, each
// once, ascending (numbers below 1 and the VFO never appear).
std::vector<std::string> AlarmChannelItems(const Model& m);
inline constexpr int kHighestAlarmChannel = 199;

// Alarm type 0 uses the alarm time only; every other type (or no selection) uses
// the ID type, ID code, transmit and receive time instead.
bool AlarmTypeUsesId(int alarmType);
// Channel choice 0 uses the alarm channel.
bool ChannelChoiceUsesAlarmChannel(int channelChoice);

// The stored byte of a list of numbers: the number of the selected text, 0 for
// empty or unreadable text or a number outside 0 to 255.
Byte NumberTextByte(std::string_view text);

} // namespace zt
