#include "LangText.h"

namespace zt {

void InitMessageTexts(Model&) {}

void InitDialogButtonTexts(Model& m)
{
    m.Texts.TextClose = {"", "&Close", "关闭(&C)"};
    m.Texts.TextHelp = {"", "&Help", "帮助(&H)"};
}

} // namespace zt
