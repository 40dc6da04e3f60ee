#include "RadioInfo.h"

namespace zt {
namespace {

// Model text, user code, area code: up to the first 0x00 or 0xFF byte, blanks
// on the right removed.
std::string ShortText(const Model& m, int offset, int length)
{
    std::string s;
    for (int i = offset; i < offset + length; ++i) {
        const Byte b = m.EmgCommData[i];
        if (b == 0x00 || b == 0xFF) break;
        s.push_back(static_cast<char>(b));
    }
    return TrimFixStr(s);
}

// The dated and dealer fields: up to the first 0x00 byte (0xFF is a character),
// blanks on the right removed, stored with a NUL after a shorter text.
template <std::size_t N>
void LongText(const Model& m, int offset, FixText<N>& field)
{
    std::string s;
    for (std::size_t i = 0; i < N; ++i) {
        const Byte b = m.EmgCommData[offset + i];
        if (b == 0x00) break;
        s.push_back(static_cast<char>(b));
    }
    field.SetWithNul(TrimFixStr(s));
}

} // namespace

std::string VersionText(Byte major, Byte minor)
{
    std::string m = std::to_string(minor);
    if (m.size() < 2) m.insert(m.begin(), '0');
    return "V" + std::to_string(major) + "." + m;
}

void ParseRadioInfo(Model& m)
{
    RadioInfoRecord& r = m.RadioInfo;
    const auto& d = m.EmgCommData;
    r.ModelText = ShortText(m, 0, 6);
    r.Band = d[7];
    r.UserCode.Set(ShortText(m, 16, 4));
    r.AreaCode = ShortText(m, 20, 4);
    r.RFVersion = VersionText(d[28], d[29]);
    r.LCDVersion = VersionText(d[30], d[31]);
    LongText(m, 32, r.SerialNo);
    LongText(m, 48, r.ProductDate);
    LongText(m, 64, r.ManufactureCode);
    LongText(m, 80, r.MaintainDate);
    LongText(m, 96, r.DealerCode);
    LongText(m, 112, r.StockDate);
    LongText(m, 128, r.SellDate);
    LongText(m, 144, r.Seller);
    LongText(m, 160, r.MaintainReason);
}

} // namespace zt
