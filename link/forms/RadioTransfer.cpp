/*
 * Serves as the transfer windows of the exchange. The three commands hand the exchange to the
 * transfer routines, and the exchange calls back into ShowProgress, the password dialog and the
 * two hooks. Attach in the constructor is paired with Detach in the destructor.
 */
#include "RadioTransfer.h"

#include "FrmPassWord.h"
#include "FrmProgress.h"
#include "TransferCommands.h"

namespace zt {

RadioTransfer::RadioTransfer(Context& ctx, Hooks hooks, IModalRunner* runner)
    : ctx_(ctx), hooks_(std::move(hooks)), runner_(runner ? *runner : ownRunner_), exchange_(ctx, *this)
{
    exchange_.Attach();
}

RadioTransfer::~RadioTransfer()
{
    exchange_.Detach();
}

void RadioTransfer::ReadRadioCommand()
{
    zt::ReadRadioCommand(exchange_);
}

void RadioTransfer::WriteRadioCommand()
{
    zt::WriteRadioCommand(exchange_);
}

void RadioTransfer::ReadIdentificationCommand()
{
    zt::ReadIdentificationCommand(exchange_);
}

void RadioTransfer::ShowProgress()
{
    // progress_ stays set for the whole modal run, so ProgressLoaded and SetProgressValue can
    // reach the window from exchange callbacks. The reset afterwards makes Progress() null again.
    progress_ = std::make_unique<FrmProgress>(ctx_, [this] { exchange_.ProgressFormLoaded(); });
    runner_.RunModal(*progress_);
    progress_.reset();
}

bool RadioTransfer::ProgressLoaded() const
{
    return progress_ && !progress_->Unloaded();
}

bool RadioTransfer::ProgressVisible() const
{
    return ProgressLoaded() && progress_->isVisible();
}

void RadioTransfer::SetProgressValue(int percent)
{
    if (ProgressLoaded()) progress_->SetProgressValue(percent);
}

void RadioTransfer::CloseProgress()
{
    // Unload ends the modal run in ShowProgress. The window object itself is released only after
    // RunModal returns there.
    if (progress_) progress_->Unload();
}

bool RadioTransfer::ShowPasswordDialog()
{
    FrmPassWord dialog(ctx_);
    runner_.RunModal(dialog);
    return dialog.PassWordEntered();
}

void RadioTransfer::ShowRadioInfo()
{
    if (hooks_.showRadioInfo) hooks_.showRadioInfo();
}

void RadioTransfer::SaveDataSet()
{
    if (hooks_.saveDataSet) hooks_.saveDataSet();
}

} // namespace zt
