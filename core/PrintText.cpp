/*
 * Builds the two-language captions of the printed report into ctx.model.PrintText, one Bilingual
 * per caption with element 0 left empty, English in element 1 and Chinese in element 2. It must
 * run before anything reads those captions. The report title is the only caption taken from the
 * active variant rather than fixed here.
 */
#include "PrintText.h"

namespace zt {

void InitPrintText(Context& ctx)
{
    PrintTexts& t = ctx.model.PrintText;
    t.PrtFileNameTxt = {"", "File Name", "文件名"};
    t.PrtSelectAllTxt = {"", "Select &All", "选择所有(&A)"};
    t.PrtClearAllTxt = {"", "&Clear All", "清除所有(&C)"};
    t.PrtSetTxt = {"", "&Set", "设置(&S)"};
    t.PrtChannelTxt = {"", "Channel Infomation", "UHF信道信息"};
    t.PrtVHFChannelTxt = {"", "VHF Channel Infomation", "VHF信道信息"};
    t.PrtRadioChannelTxt = {"", "Radio Channel Infomation", "Radio信道信息"};
    t.PrtOptionTxt = {"", "Option", "功能设定"};
    t.PrtDTMFTxt = {"", "DTMF", "DTMF"};
    t.Prt2ToneTxt = {"", "2Tone", "2Tone"};
    t.Prt5ToneTxt = {"", "5Tone", "5Tone"};
    t.PrtCommBookTxt = {"", "Communication Book", "通信簿"};
    t.PrtEmbeddedTxt = {"", "Embedded Message", "嵌入信息"};
    // The title depends on the variant, so it is copied from ctx.variant and not written out in
    // both languages here.
    t.PrtTitleTxt = ctx.variant.reportTitle;
    t.PrtOKTxt = {"", "&OK", "确定(&O)"};
    t.PrtCancelTxt = {"", "&Cancel", "取消(&C)"};
    t.PrtModelTypeTxt = {"", "Model Type", "机型类型"};
    t.PrtFrequencyTxt = {"", "Frequency", "频率"};
    t.PrtNoSelectTxt = {"", "Please select printing items.", "请选择打印项目。"};
    t.PrtFailedTxt = {"", "Printing failed. Nothing has been printed.", "打印失败，没有打印任何内容。"};
    // Clears all three entries first, so entry 0 is empty. Entries 1 and 2 are then set because a
    // flag is read at index flag + 1: 0 gives "OFF" and 1 gives "ON".
    t.PrtOnOffTxt = {};
    t.PrtOnOffTxt[1] = {"", "OFF", "关"};
    t.PrtOnOffTxt[2] = {"", "ON", "开"};
}

} // namespace zt
