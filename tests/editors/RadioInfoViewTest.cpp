// What the identification-record viewer shows.
#include <gtest/gtest.h>

#include "RadioInfoView.h"

namespace zt::test {
namespace {

// Language index 1 gives the English caption and any other index the Chinese one. A name with no
// caption, or a caption missing in one language, gives an empty string.
TEST(RadioInfoView, CaptionsByLanguageIndex)
{
    struct Case {
        const char* name;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"FrmEMG", "Embedded Message", "嵌入信息"}, {"Label2", "Area Code", "销售区号"},
        {"Label1(4)", "Producted Date", "出厂日期"}, {"Label1(7)", "Description", ""},
        {"Label1(14)", "LCD FW", "LCD固件"},        {"Frame1", "Dealer Information", "经销商信息"},
        {"Label1(15)", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RadioInfoCaption(c.name, 1), c.english);
        EXPECT_EQ(RadioInfoCaption(c.name, 2), c.chinese);
        EXPECT_EQ(RadioInfoCaption(c.name, 0), c.chinese); // any index but 1
    }
}

// The thirteen box texts come back in order. AreaCode is cut at its NUL, and the fields set with a
// NUL end there. RFVersion keeps its trailing blank, and the 96-character reason stays whole.
TEST(RadioInfoView, BoxTextsTrimmedExceptTheVersions)
{
    RadioInfoRecord r;
    r.AreaCode = std::string("86\0x ", 5);
    r.SerialNo.SetWithNul("SN7");
    r.ProductDate.Set("2026-12-14");
    r.MaintainDate.SetWithNul("");
    r.MaintainReason.Set(std::string(96, 'r'));
    r.RFVersion = "V1.02 ";
    r.ManufactureCode.Set("12-1-E-1");
    r.UserCode.Set("001A");
    r.DealerCode.Set("D\xFF");
    r.StockDate.SetWithNul("2026-01-02");
    r.SellDate.Set("");
    r.Seller.Set("Ann");
    r.LCDVersion = "V2.10";
    // Bytes above 127, as in the dealer code, pass through unchanged.
    const auto t = RadioInfoBoxTexts(r);
    const std::array<std::string, 13> expected = {"86",        "SN7",      "2026-12-14", "",   std::string(96, 'r'),
                                                  "V1.02 ",    "12-1-E-1", "001A",       "D\xFF", "2026-01-02",
                                                  "",          "Ann",      "V2.10"};
    EXPECT_EQ(t, expected);
}

} // namespace
} // namespace zt::test
