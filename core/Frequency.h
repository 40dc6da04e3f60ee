#pragma once
// Frequencies as codes and as text, the band limits and the checks that keep
// typed receive, transmit and FM frequencies and offsets inside their limits.
//
// A frequency code is nine digits in units of 10 Hz (144.5 MHz = "014450000"),
// "FFFFFFFFF" meaning no frequency; it is shown as "000.00000" MHz. An FM code is
// eight digits in units of 100 Hz (100.0 MHz = "01000000"), "FFFFFFFF" meaning an
// empty preset. Offsets are kHz values with two decimals.
//
// The checks correct a value instead of refusing it; when they correct one they
// show the range warning, at most once per check.
#include <optional>
#include <string>
#include <string_view>

#include "Band.h"
#include "Context.h"

namespace zt {

inline constexpr std::string_view kNoFreqCode = "FFFFFFFFF";
inline constexpr std::string_view kNoFmCode = "FFFFFFFF";
inline constexpr double kFmLowMHz = 76.0;
inline constexpr double kFmHighMHz = 108.0;

// The range warning: language text 2001 with the exclamation icon, an OK button
// and the application title.
void ShowRangeWarning(const Context& ctx);

// MHz text to frequency code. Text without "." of fewer than four characters is
// whole MHz ("145" gives "014500000"); of four or more, its first three characters
// are the whole MHz ("1450" gives "014500000"). Empty text, text that is not a
// number and a frequency that has no nine-digit code give empty text.
std::string FreqTextToCode(std::string_view text);

// Frequency code to "000.00000" MHz text; empty text for "FFFFFFFFF" and for a code
// that is empty after TrimFixStr. A code that is not a number shows "Not IsNumeric"
// and gives RxLow in its shortest form.
std::string FreqCodeToText(const Context& ctx, std::string_view code);

// FreqCodeToText without a message: nothing for a code that is not a number.
std::optional<std::string> FreqCodeText(std::string_view code);

// MHz text to FM code: empty text for empty text, "FFFFFFFF" for text that is not
// a number or a frequency that has no eight-digit code.
std::string FmTextToCode(std::string_view text);

// FM code to "#0.00" MHz text; empty text for "FFFFFFFF" and for empty text. A code
// that is not a number shows "Not IsNumeric" and gives FmLow as "#0.0000".
std::string FmCodeToText(const Context& ctx, std::string_view code);

// The receive-band check of a typed MHz text. The previous frequency code of the
// channel gives the fallback (0 when it is empty or no number); the result is
// "000.00000" text inside RxLow..RxHigh, the fallback, or the violated limit.
std::string FreqTextChecked(const Context& ctx, std::string_view text, std::string_view previousCode);
double ClampRx(const Context& ctx, double mhz, double fallback);
double RxDefault(const Context& ctx, double fallback);

// The same check against the transmit band TxLow..TxHigh, for a deliverable whose
// transmit band differs from its receive band (Variant::txCheckUsesTxBand).
std::string TxFreqTextChecked(const Context& ctx, std::string_view text, std::string_view previousCode);
double ClampTx(const Context& ctx, double mhz, double fallback);
double TxDefault(const Context& ctx, double fallback);

// The check of the channel editor's transmit box: the transmit band when the
// deliverable checks it separately, else the receive band.
std::string TxBoxTextChecked(const Context& ctx, std::string_view text, std::string_view previousCode);

// The FM check: "#0.0000" text inside 76.0..108.0 MHz on the 50 kHz grid.
std::string FmTextChecked(const Context& ctx, std::string_view text);
double ClampFm(const Context& ctx, double mhz);
double Snap50k(double mhz);
double FmDefault(const Context& ctx);

// Offsets: "#0.00" kHz text of a typed offset inside 0..the offset limit on the
// 12.5 kHz grid; "0" for text that is not a number.
std::string OffsetText(const Context& ctx, std::string_view text);
// The offset limit of the current band (DataBand 1: the band-1 limit, else band 0's).
double OffsetLimitKhz(const Context& ctx);
double LimitOffset(const Context& ctx, double khz);
double Snap12k5(double khz);

} // namespace zt
