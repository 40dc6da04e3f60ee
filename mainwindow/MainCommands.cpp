// The commands of the main window's menus and toolbar. Most open one modal
// dialog or editor; the file commands live in FileCommands.cpp. The commands
// whose editors are not part of this program yet do nothing until they are.
#include <QAction>
#include <QDesktopServices>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <array>

#include "FrmAlert.h"
#include "FrmCHEdit.h"
#include "Frm2Tone.h"
#include "Frm5Tone.h"
#include "FrmComSet.h"
#include "FrmCommuBook.h"
#include "FrmDTMF.h"
#include "FrmEMG.h"
#include "FrmLanguage.h"
#include "FrmModel.h"
#include "FrmOption.h"
#include "FrmPrintList.h"
#include "FrmScan.h"
#include "FrmTestData.h"
#include "FrmToneTips.h"
#include "QtText.h"
#include "frmAbout.h"
#include "frmMain.h"

namespace zt {
namespace {

// The message when the help file of the current language is not there.
const std::array<std::string, 3> kMsgNoHelpFile = {"", "The help file cannot be found:\n",
                                                   "找不到帮助文件：\n"};

} // namespace

// ---- File ----

void frmMain::mnuFileNew_Click()
{
    FileNew(ctx_, dlgCommonDialog_);
}

void frmMain::mnuFileOpen_Click()
{
    FileOpen(ctx_, dlgCommonDialog_);
}

void frmMain::mnuFileSave_Click()
{
    // A save may have given the data set a new name (Save As): the caption shows it.
    if (FileSave(ctx_, dlgCommonDialog_)) SetCaption();
}

void frmMain::mnuFileSaveAs_Click()
{
    if (FileSaveAs(ctx_, dlgCommonDialog_)) SetCaption();
}

void frmMain::mnuFilePrint_Click()
{
    // A fresh dialog each time: every box starts unticked.
    FrmPrintList dialog(ctx_, this);
    ModalRunner().RunModal(dialog);
}

void frmMain::mnuFileExit_Click()
{
    close();
}

// ---- Model, Set ----

void frmMain::MnuModelInfo_Click()
{
    FrmModel dialog(ctx_);
    ModalRunner().RunModal(dialog);
}

void frmMain::MnuSetCom_Click()
{
    FrmComSet dialog(ctx_);
    ModalRunner().RunModal(dialog);
}

void frmMain::MnuSetLanguage_Click()
{
    FrmLanguage dialog(ctx_, [this] { Form_ReLoad(); });
    ModalRunner().RunModal(dialog);
}

void frmMain::MnuSetInit_Click()
{
    SetInit(ctx_, dlgCommonDialog_);
}

// ---- Edit ----

void frmMain::mnuEditCH_Click()
{
    MSFlexGrid1_DblClick(0);
}

void frmMain::ShowChannelEditor()
{
    // On OK the editor stores the channel and redraws its row itself.
    FrmCHEdit editor(ctx_);
    ModalRunner().RunModal(editor);
}

void frmMain::MnuEMg_Click()
{
    ReadRMGDataFromRadio();
}

// ---- Program ----

void frmMain::mnuProReadReset_Click() {}
void frmMain::mnuProWriteReset_Click() {}

// ---- View ----

void frmMain::MnuViewToolBar_Click()
{
    QAction* item = Action("MnuViewToolBar");
    item->setChecked(!item->isChecked());
    tbToolBar->setVisible(item->isChecked());
    DockBars();
    double x = splitterLeft_;
    SizeControls(x);
}

void frmMain::MnuViewStatusBar_Click()
{
    QAction* item = Action("MnuViewStatusBar");
    item->setChecked(!item->isChecked());
    sbStatusBar->setVisible(item->isChecked());
    DockBars();
    double x = splitterLeft_;
    SizeControls(x);
}

// ---- Help ----

std::filesystem::path frmMain::HelpFilePath() const
{
    const Integer lang = ctx_.model.LangIndex == 2 ? 2 : 1;
    return ctx_.ProgramFolder() / ctx_.variant.helpFiles[lang];
}

void frmMain::MnuHelpContent_Click()
{
    const auto path = HelpFilePath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        const Model& m = ctx_.model;
        ctx_.Messages().Show(InLang(kMsgNoHelpFile, m.LangIndex) + path.string(), MsgButtons::Ok,
                             MsgIcon::Exclamation);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())));
}

void frmMain::MnuHelpAbout_Click()
{
    frmAbout about(ctx_, this);
    ModalRunner().RunModal(about);
}

// ---- Toolbar ----

void frmMain::tbToolBar_ButtonClick(const QString& key)
{
    // An error raised by the command ends that command; the toolbar goes on.
    RunCommand([this, &key] {
        if (key == "TNewFile") mnuFileNew_Click();
        else if (key == "TOpenFile") mnuFileOpen_Click();
        else if (key == "TSaveFile") mnuFileSave_Click();
        else if (key == "TCommRead") mnuProRead_Click();
        else if (key == "TCommPort") MnuSetCom_Click();
        else if (key == "TCommWrite") MnuProWrite_Click();
        else if (key == "TAbout") MnuHelpAbout_Click();
        else if (key == "TTest") {
            ctx_.model.IsTestMode = Action("TTest")->isChecked() ? 1 : 0;
            SetTestMode(ctx_.model.IsTestMode);
        }
    });
}

// ---- Editors of their own ----

void frmMain::MnuViewToneTip_Click()
{
    {
        FrmToneTips editor(ctx_);
        ModalRunner().RunModal(editor);
    }
    // The editor may have switched sets off: the call-tone and roger-tone columns
    // show the sets as they now are.
    ReShowCols(std::vector<int>{4, 6}, 0);
}

void frmMain::MnuViewDTMF_Click()
{
    FrmDTMF dialog(ctx_, &ModalRunner());
    ModalRunner().RunModal(dialog);
}

void frmMain::MnuView2Tone_Click()
{
    // The dialog's OK redraws the main window itself.
    Frm2Tone dialog(ctx_);
    ModalRunner().RunModal(dialog);
}

void frmMain::MnuViewSetMode_Click()
{
    // The option editor writes the options back itself on OK; no grid shows them.
    FrmOption editor(ctx_, &ModalRunner());
    ModalRunner().RunModal(editor);
}

void frmMain::MnuView5Tone_Click()
{
    // The dialog's OK redraws the main window itself.
    Frm5Tone dialog(ctx_, &ModalRunner());
    ModalRunner().RunModal(dialog);
}

void frmMain::ShowRadioInfoViewer()
{
    FrmEMG viewer(ctx_);
    ModalRunner().RunModal(viewer);
}

// The scan, alert and book editors and the test data dialog; no grid shows
// their data, so nothing is redrawn afterwards.
void frmMain::MnuViewScan_Click()
{
    FrmScan dialog(ctx_);
    ModalRunner().RunModal(dialog);
}

void frmMain::MnuViewAlert_Click()
{
    FrmAlert dialog(ctx_);
    ModalRunner().RunModal(dialog);
}

void frmMain::MnuCommBook_Click()
{
    FrmCommuBook dialog(ctx_);
    ModalRunner().RunModal(dialog);
}

void frmMain::mnuTestData_Click()
{
    FrmTestData dialog(ctx_);
    ModalRunner().RunModal(dialog);
}

// ---- the radio transfers ----

void frmMain::mnuProRead_Click()
{
    transfer_->ReadRadioCommand();
}

void frmMain::MnuProWrite_Click()
{
    transfer_->WriteRadioCommand();
}

void frmMain::ReadRMGDataFromRadio()
{
    transfer_->ReadIdentificationCommand();
}

} // namespace zt
