// The commands that the tree shares with the menus. Each opens its editor or
// starts its transfer; until that editor exists in this program the command does
// nothing.
#include "frmMain.h"

namespace zt {

void frmMain::MnuViewSetMode_Click() {}
void frmMain::MnuViewDTMF_Click() {}
void frmMain::MnuView2Tone_Click() {}
void frmMain::MnuView5Tone_Click() {}
void frmMain::MnuViewScan_Click() {}
void frmMain::MnuViewAlert_Click() {}
void frmMain::MnuViewToneTip_Click() {}
void frmMain::MnuCommBook_Click() {}
void frmMain::MnuEMg_Click() {}
void frmMain::mnuTestData_Click() {}

} // namespace zt
