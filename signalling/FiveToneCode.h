#pragma once
// The text forms of 5-Tone codes. A code is made of the tones "0" to "9" and
// "A" to "F"; in a stored code "E" after the first position repeats the tone
// before it. Special forms:
//   message call  "E1" + called ID + "E" + two hex digits per message character
//   ANI call      called ID + function digit + own ID (or the placeholder "SelfID")
//   PTT-ID call   "E6" + own ID (or "SelfID")
// Positions count from 1. All routines are pure and cannot fail.
#include <string>
#include <string_view>

namespace zt {

// Stands for the own ID in a list entry composed while the dialog is open.
inline constexpr std::string_view kSelfIdPlaceholder = "SelfID";

// The repeat-tone encoding: from position 2 on, a character equal to the last
// one written becomes "E". In a message call (code beginning "E1") positions 9
// onwards, the message digits, are kept as they are.
std::string AddRepeatTone(std::string_view code);

// The repeat-tone encoding of an ANI call: positions 6 (function digit) and 7
// (first own-ID digit) are kept as they are; no message-call exception.
std::string AddRepeatToneANI(std::string_view code);

// True when code is an ANI call for ownId (a 5-character own ID or "SelfID"):
// 12 characters ending in "SelfID", or 11 characters ending in the own ID
// either as it is or repeat-tone encoded. False for any other own ID.
bool IsANICode(std::string_view code, std::string_view ownId);

// The stored form of a code: AddRepeatToneANI for an ANI call, else
// AddRepeatTone. Encoding an encoded code returns it unchanged.
std::string Encode5Tone(std::string_view code, std::string_view ownId);

// rLen characters of text from position rStart, each "E" replaced by the
// character before it in text (an "E" at position 1 has none and stays).
// Positions outside the text give nothing.
std::string Mid5ToneNoE(std::string_view text, int rStart, int rLen);

// A code fitted to a stored length: cut to codeLen characters, or extended
// with "E" (repeats of the last tone) up to codeLen characters.
std::string FitCodeToLen(std::string_view code, int codeLen);

} // namespace zt
