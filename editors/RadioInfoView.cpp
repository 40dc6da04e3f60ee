/*
 * Maps the viewer's control names to fixed English or Chinese captions and lays the identification
 * record's fields out as the thirteen box texts. RadioInfoCaption scans kCaptions in order, so the
 * first entry with a matching name is used.
 */
#include "RadioInfoView.h"

#include <string_view>

#include "FixText.h"

namespace zt {
namespace {

struct Caption {
    std::string_view name, english, chinese;
};

constexpr Caption kCaptions[] = {
    {"FrmEMG", "Embedded Message", "嵌入信息"},
    {"Label2", "Area Code", "销售区号"},
    {"Label1(0)", "Manufacture Code", "生产批号"},
    {"Label1(1)", "Radio Type", "机型"},
    {"Label1(2)", "Frequency", "频段"},
    {"Label1(3)", "Serial Number", "序列号"},
    {"Label1(4)", "Producted Date", "出厂日期"},
    {"Label1(5)", "Maintained Date", "维修日期"},
    {"Label1(6)", "Maintained", "维修原因"},
    {"Label1(7)", "Description", ""},
    {"Label1(8)", "RF FW", "主板固件"},
    {"Label1(9)", "User Code", "客户代码"},
    {"Label1(10)", "Dealer Code", "经销商代码"},
    {"Label1(11)", "Stock Date", "入库时间"},
    {"Label1(12)", "Sell Date", "销售时间"},
    {"Label1(13)", "Seller", "经手人"},
    {"Label1(14)", "LCD FW", "LCD固件"},
    {"Frame1", "Dealer Information", "经销商信息"},
};

} // namespace

std::string RadioInfoCaption(const std::string& name, Integer langIndex)
{
    for (const Caption& c : kCaptions)
        if (c.name == name) return std::string(langIndex == 1 ? c.english : c.chinese);
    return {};
}

std::array<std::string, kRadioInfoBoxCount> RadioInfoBoxTexts(const RadioInfoRecord& r)
{
    // The trailing numbers are the box indices. AreaCode goes through TrimFixStr, and the two
    // firmware versions are copied untrimmed.
    return {
        TrimFixStr(r.AreaCode),  // 0
        r.SerialNo.Trim(),       // 1
        r.ProductDate.Trim(),    // 2
        r.MaintainDate.Trim(),   // 3
        r.MaintainReason.Trim(), // 4
        r.RFVersion,             // 5
        r.ManufactureCode.Trim(), // 6
        r.UserCode.Trim(),       // 7
        r.DealerCode.Trim(),     // 8
        r.StockDate.Trim(),      // 9
        r.SellDate.Trim(),       // 10
        r.Seller.Trim(),         // 11
        r.LCDVersion,            // 12
    };
}

} // namespace zt
