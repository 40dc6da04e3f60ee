#pragma once
// The rules of the 2-Tone block and its dialog, without the windows: tone values
// and their bytes, the divisors, the decode tone pair, the tone boxes' limits,
// what the dialog's controls show of the block and what they save. The dialog
// works on the edit copy RadioDataEdit and hands it back on OK.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Context.h"

namespace zt {

// Tones A to D, also the indexes of their boxes.
inline constexpr int kToneA = 0;
inline constexpr int kToneB = 1;
inline constexpr int kToneC = 2;
inline constexpr int kToneD = 3;
inline constexpr int kTone2Tones = 4;
inline constexpr int kNoTone = -1;

// Tone limits in Hz: typed tones (a tone box left, a grid cell) lie in
// kToneTypedMin..kToneMax; the tone boxes at OK in kToneSavedMin..kToneMax.
inline constexpr double kToneMax = 3106.0;
inline constexpr double kToneTypedMin = 288.0;
inline constexpr double kToneSavedMin = 280.0;

// The decode tone pairs 0 to 14: "A-B" to "D-C", then "Long A" to "Long C".
inline constexpr int kTone2Pairs = 15;
struct Tone2Pair {
    int first;
    int second; // kNoTone for a long pair
};
// The pair of a DecPair value; a value outside 0 to 14 gives pair 0 ("A-B").
Tone2Pair Tone2PairOf(int decPair);
std::vector<std::string> Tone2PairItems();
// The tone boxes a pair enables: both tones, the one tone of a long pair, none
// for a value outside 0 to 14.
std::array<bool, kTone2Tones> Tone2PairBoxes(int decPair);

// A frequency as stored: hz x 10 to the nearest integer, a tie going to the even one
// (321.25 gives 3212).
int ToneTenths(double hz);
// The divisors of a frequency as typed: decode divisor Fix(9,600,000 / (2 hz)),
// list divisor Fix(9,600,000 / (16 hz)). For frequencies within the tone limits.
int DecodeDivisor(double hz);
int ListDivisor(double hz);

// A 16-bit value from and into its high and low bytes.
int HiLoValue(Byte hi, Byte lo);
void SetHiLo(int value, Byte& hi, Byte& lo);

// Tone A to D of the block in 0.1 Hz (the block keeps these low byte first).
int Tone2Tone(const T2ToneData& t, int tone);
void SetTone2Tone(T2ToneData& t, int tone, int tenths);

// A tone box left by the user: empty counts as 0, the value is moved into
// 288..3106 and shown as a plain number ("288", "321.7"); a text that is no
// number shows "2000", as OK would store.
std::string LeaveToneBox(std::string_view text);
// A tone box at OK: a text that is no number becomes "2000", a value is moved into
// 280..3106 and shown as a plain number.
std::string CheckToneFreqText(std::string_view text);

// What the dialog's controls (not the grid) hold: lists as item indexes.
struct Tone2FormValues {
    int time1 = 0;     // encode times: items 0.5 to 10.0
    int time2 = 0;
    int time3 = 0;
    int gapTime = 0;   // items 0 to 2000
    int resetTime = 0; // items 0.0 to 25.0
    bool sideTone = false;
    int decPair = 0;   // the pair list
    int option = 0;    // decode response
    std::array<std::string, kTone2Tones> tones;    // tone boxes A to D
    std::array<bool, kTone2Tones> toneEnabled{};   // the tone boxes of the stored pair
    bool operator==(const Tone2FormValues&) const = default;
};

// What the controls show of the block; a side tone above 1 and tones A to D that
// are not set (high byte 0 or 255) are first repaired in the block (0, and the
// tone's default).
Tone2FormValues ShowTone2Data(T2ToneData& t);
// OK: the controls into the block. The tone boxes are checked first
// (CheckToneFreqText; v.tones receives the checked texts), then the decode pair
// and tones A to D are stored from them.
void SaveTone2Data(Tone2FormValues& v, T2ToneData& t);

// The fixed items of the dialog's lists.
std::vector<std::string> Tone2TimeItems();      // "0.5" to "10.0"
std::vector<std::string> Tone2GapTimeItems();   // "0" to "2000"
std::vector<std::string> Tone2ResetTimeItems(); // "0.0" to "25.0"

// Loading the dialog: the edit copy becomes a copy of the live settings.
void BeginTone2Edit(Model& m);
// OK: the edit copy becomes the live settings, then every channel on a 2-Tone or
// 5-Tone entry no longer in use moves to one in use and the main window redraws.
void ConfirmTone2Edit(Context& ctx);

} // namespace zt
