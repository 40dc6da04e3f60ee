/*
 * Converts frequencies between the MHz text the user edits and the digit codes the records hold,
 * and checks entered values against the model's bands. A channel code is nine digits in units of
 * 10 Hz, and an FM code eight digits in units of 100 Hz. Reading a code puts the point after its
 * fourth digit. The checked routines parse text, pass it through Clamp or DefaultOf (which show
 * the range warning), and format the result. Offsets are limited and snapped without any message.
 */
#include "Frequency.h"

#include "FixText.h"
#include "LangText.h"
#include "NumberText.h"
#include "SharedText.h"

namespace zt {
namespace {

constexpr const char* kNotNumeric = "Not IsNumeric";
constexpr int kRangeWarningId = 2001;

std::string Format(double value, std::string_view mask)
{
    return FormatNumber(value, mask).value_or(std::string());
}

bool DigitsOfSize(std::string_view s, std::size_t size)
{
    return s.size() == size && AllDigits(s);
}

// A code of exactly `size` digits for a value in its units, or nothing.
std::optional<std::string> DigitCode(double units, std::string_view mask)
{
    auto code = FormatNumber(units, mask);
    if (!code || !DigitsOfSize(*code, mask.size())) return std::nullopt;
    return code;
}

// The number of a code with a "." put after its fourth character, or nothing.
std::optional<double> CodeWithPointAfterFour(std::string_view code)
{
    // A code shorter than four characters gets the point at its end. "014550000" becomes
    // "0145.50000", which is 145.5.
    const std::size_t cut = code.size() < 4 ? code.size() : 4;
    return ParseNumber(std::string(code.substr(0, cut)) + "." + std::string(code.substr(cut)));
}

// The previous frequency of a channel as the fallback of a check: 0 when the
// channel has none.
double PreviousMHz(const Context& ctx, std::string_view previousCode)
{
    // An unreadable previous code goes through FreqCodeToText, which shows its message and yields
    // RxLow as the fallback.
    std::string p = TrimFixStr(previousCode);
    if (!p.empty()) p = FreqCodeToText(ctx, p);
    return ParseNumber(p).value_or(0.0);
}

double Clamp(const Context& ctx, double mhz, double fallback, double low, double high)
{
    // Out of range, the previous frequency is kept, or the nearer band edge when there is none
    // (0). With RxLow 136, entering 130 gives 136 with no previous frequency, and 145 with a
    // previous 145.
    if (mhz < low) {
        ShowRangeWarning(ctx);
        return fallback == 0 ? low : fallback;
    }
    if (mhz <= high) return mhz;
    ShowRangeWarning(ctx);
    return fallback == 0 ? high : fallback;
}

double DefaultOf(const Context& ctx, double fallback, double low)
{
    ShowRangeWarning(ctx);
    // Text that does not parse always warns, then takes the previous frequency or else the band's
    // low edge.
    return fallback != 0 ? fallback : low;
}

} // namespace

void ShowRangeWarning(const Context& ctx)
{
    ctx.Messages().Show(GetLangText(ctx, kRangeWarningId), MsgButtons::Ok, MsgIcon::Exclamation);
}

std::string FreqTextToCode(std::string_view text)
{
    if (text.empty()) return std::string();
    if (text.find('.') == std::string_view::npos) {
        // Without a point, text of up to three characters is whole MHz: "145" gives 0145 then
        // 00000, making 014500000. Longer text keeps only its first three characters, so "1455"
        // also gives 014500000; a non-digit among them gives an empty code.
        if (text.size() < 4) {
            const auto mhz = ParseNumber(text);
            if (!mhz) return std::string();
            const auto whole = FormatNumber(*mhz, "0000");
            return whole && DigitsOfSize(*whole, 4) ? *whole + "00000" : std::string();
        }
        const std::string_view whole = text.substr(0, 3);
        return DigitsOfSize(whole, 3) ? "0" + std::string(whole) + "00000" : std::string();
    }
    const auto mhz = ParseNumber(text);
    if (!mhz) return std::string();
    // With a point, the value is scaled to 10 Hz units: 145.5 becomes 14550000, written 014550000.
    // A result that is not nine digits, such as 10,000 MHz or more, gives an empty code.
    return DigitCode(*mhz * 100000.0, "000000000").value_or(std::string());
}

std::optional<std::string> FreqCodeText(std::string_view code)
{
    const std::string s = TrimFixStr(code);
    // Empty and no-frequency codes read as empty text, which counts as a value. Only a code that
    // is not numeric or cannot be formatted gives nothing.
    if (s.empty() || s == kNoFreqCode) return std::string();
    if (IsNumeric(s)) {
        if (const auto mhz = CodeWithPointAfterFour(s)) {
            if (auto text = FormatNumber(*mhz, "000.00000")) return *text;
        }
    }
    return std::nullopt;
}

std::string FreqCodeToText(const Context& ctx, std::string_view code)
{
    if (auto text = FreqCodeText(code)) return *text;
    ctx.Messages().Show(kNotNumeric, MsgButtons::Ok, MsgIcon::None);
    // After the message, the caller gets the receive band's low edge as text instead of the code's
    // value.
    return NumberToText(ctx.model.RxLow);
}

std::string FmTextToCode(std::string_view text)
{
    if (text.empty()) return std::string();
    const auto mhz = ParseNumber(text);
    // FM text that does not parse gives the no-FM code, whereas empty text gives an empty code.
    if (!mhz) return std::string(kNoFmCode);
    return DigitCode(*mhz * 10000.0, "00000000").value_or(std::string(kNoFmCode));
}

std::string FmCodeToText(const Context& ctx, std::string_view code)
{
    if (code.empty() || code == kNoFmCode) return std::string();
    if (IsNumeric(code)) {
        // An eight-character code without a point is read as a stored code with the point after
        // four digits. Anything else, such as "88.5", is read as a plain number.
        const bool plainNumber = code.find('.') != std::string_view::npos || code.size() != 8;
        const auto mhz = plainNumber ? ParseNumber(code) : CodeWithPointAfterFour(code);
        if (mhz) {
            if (auto text = FormatNumber(*mhz, "#0.00")) return *text;
        }
    }
    ctx.Messages().Show(kNotNumeric, MsgButtons::Ok, MsgIcon::None);
    // The fallback is written with four decimals, whereas a readable code is shown with two.
    return Format(ctx.model.FmLow, "#0.0000");
}

std::string FreqTextChecked(const Context& ctx, std::string_view text, std::string_view previousCode)
{
    // The previous frequency is worked out first, so an unreadable previous code shows its message
    // even when the new text is fine.
    const double fallback = PreviousMHz(ctx, previousCode);
    const auto mhz = ParseNumber(text);
    return Format(mhz ? ClampRx(ctx, *mhz, fallback) : RxDefault(ctx, fallback), "000.00000");
}

double ClampRx(const Context& ctx, double mhz, double fallback)
{
    return Clamp(ctx, mhz, fallback, ctx.model.RxLow, ctx.model.RxHigh);
}

double RxDefault(const Context& ctx, double fallback)
{
    return DefaultOf(ctx, fallback, ctx.model.RxLow);
}

std::string TxFreqTextChecked(const Context& ctx, std::string_view text, std::string_view previousCode)
{
    const double fallback = PreviousMHz(ctx, previousCode);
    const auto mhz = ParseNumber(text);
    return Format(mhz ? ClampTx(ctx, *mhz, fallback) : TxDefault(ctx, fallback), "000.00000");
}

double ClampTx(const Context& ctx, double mhz, double fallback)
{
    return Clamp(ctx, mhz, fallback, ctx.model.TxLow, ctx.model.TxHigh);
}

double TxDefault(const Context& ctx, double fallback)
{
    return DefaultOf(ctx, fallback, ctx.model.TxLow);
}

std::string TxBoxTextChecked(const Context& ctx, std::string_view text, std::string_view previousCode)
{
    return ctx.variant.txCheckUsesTxBand ? TxFreqTextChecked(ctx, text, previousCode)
                                         : FreqTextChecked(ctx, text, previousCode);
}

std::string FmTextChecked(const Context& ctx, std::string_view text)
{
    const auto mhz = ParseNumber(text);
    return Format(mhz ? ClampFm(ctx, *mhz) : FmDefault(ctx), "#0.0000");
}

double ClampFm(const Context& ctx, double mhz)
{
    // There is no previous value here: out of range gives the FM band edge, and in range is
    // snapped to 50 kHz.
    if (mhz < kFmLowMHz) {
        ShowRangeWarning(ctx);
        return kFmLowMHz;
    }
    if (mhz <= kFmHighMHz) return Snap50k(mhz);
    ShowRangeWarning(ctx);
    return kFmHighMHz;
}

// In units of 10 kHz: remainders 1 and 2 go down, 3 and 4 up to the next 50 kHz.
// A value beyond the 16-bit range of those units is left as it is.
double Snap50k(double mhz)
{
    const auto units = ToInt16(mhz * 100.0);
    if (!units) return mhz;
    int n = *units;
    // For 88.53 MHz, 8853 units leave remainder 3 and go up to 8855, giving 88.55; 88.52 leaves 2
    // and goes down to 88.50.
    const int r = n % 5;
    if (r == 1 || r == 2) n -= r;
    if (r == 3 || r == 4) n = n - r + 5;
    return n / 100.0;
}

double FmDefault(const Context& ctx)
{
    ShowRangeWarning(ctx);
    return kFmLowMHz;
}

std::string OffsetText(const Context& ctx, std::string_view text)
{
    const auto khz = ParseNumber(text);
    // Unparseable offset text gives "0" without any message.
    if (!khz) return "0";
    return Format(LimitOffset(ctx, *khz), "#0.00");
}

double OffsetLimitKhz(const Context& ctx)
{
    return ctx.model.DataBand == 1 ? ctx.variant.offsetLimitBand1Khz : ctx.variant.offsetLimitBand0Khz;
}

double LimitOffset(const Context& ctx, double khz)
{
    const double limit = OffsetLimitKhz(ctx);
    // Above the limit, the limit itself is returned unsnapped; a negative value gives 0.
    if (khz > limit) return limit;
    if (khz >= 0) return Snap12k5(khz);
    return 0;
}

// In units of 100 Hz: a remainder below 63 goes down, from 63 up to the next
// 12.5 kHz. A value beyond the 32-bit range of those units is left as it is.
double Snap12k5(double khz)
{
    const auto units = ToInt32(khz * 10.0);
    if (!units) return khz;
    const long n = *units;
    // For 606.3 kHz, 6063 units leave remainder 63 and go up to 6125, giving 612.5; 606.2 leaves
    // 62 and goes down to 600.0.
    const long r = n % 125;
    if (r < 63) return static_cast<double>(n - r) / 10.0;
    return static_cast<double>(n - r + 125) / 10.0;
}

} // namespace zt
