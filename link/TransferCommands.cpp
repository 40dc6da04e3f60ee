#include "TransferCommands.h"

#include "DataFile.h"
#include "ImageCodec.h"
#include "LangText.h"
#include "TransferPlanner.h"

namespace zt {

namespace {

// The prompt text is read into a buffer of 512 characters.
constexpr std::size_t kPromptChars = 511;

} // namespace

void ReadRadioCommand(Exchange& exchange)
{
    Context& ctx = exchange.Ctx();
    Model& m = ctx.model;
    const std::string prompt = GetLangMsgText(ctx, kMsgKeySaveBeforeRead, kPromptChars);
    if (IsDataModified(m)) {
        const MsgAnswer a = exchange.Ask(prompt, MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        // Cancel does not stop the read: it goes on without saving, as No does.
        if (a == MsgAnswer::Yes) exchange.RunDialog([&] { exchange.Windows().SaveDataSet(); });
    }
    if (!exchange.BeginTransfer(kCommModeRead)) return;
    const MsgAnswer a =
        exchange.Ask(InLang(m.Texts.MsgReadConfirm, m.LangIndex), MsgButtons::OkCancel, MsgIcon::Question);
    if (a != MsgAnswer::Ok) {
        exchange.AbandonTransfer();
        return;
    }
    ClearCommData(m);
    BeginReadPlan(m, kPlanFirstPass);
    exchange.Windows().ShowProgress();
}

void WriteRadioCommand(Exchange& exchange)
{
    Context& ctx = exchange.Ctx();
    Model& m = ctx.model;
    if (m.ChannelCount() <= 1) {
        exchange.Ask(kMsgOneChannelReserved);
        return;
    }
    if (!exchange.BeginTransfer(kCommModeWrite)) return;
    const MsgAnswer a =
        exchange.Ask(InLang(m.Texts.MsgWriteConfirm, m.LangIndex), MsgButtons::OkCancel, MsgIcon::Question);
    if (a != MsgAnswer::Ok) {
        exchange.AbandonTransfer();
        return;
    }
    ClearCommData(m);
    m.WriteOK = true;
    // The encoders report their own failures in message boxes.
    exchange.RunDialog([&] { SetCommData(ctx); });
    BeginWritePlan(m);
    if (!m.WriteOK) {
        // Nothing was sent; the port is closed at once.
        exchange.AbandonTransfer();
        return;
    }
    exchange.Windows().ShowProgress();
}

void ReadIdentificationCommand(Exchange& exchange)
{
    Model& m = exchange.Ctx().model;
    if (!exchange.BeginTransfer(kCommModeIdentify)) return;
    m.Plan.PlanMode = kPlanNone;
    exchange.SendProgramCommand();
}

} // namespace zt
