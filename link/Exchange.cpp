/*
 * Runs one transfer with the radio as a chain of request and reply. Each request records in
 * pending_ the reply it waits for. MSComm1_OnComm checks an incoming frame against that and calls
 * NextCommStep, which moves CommStep on in the model and sends the next request. WaitTimer_Timer
 * resends an unanswered frame, then NoReply asks the user to retry; a retry says END and starts
 * again from program mode, with repeatBlock_ marking the block to send again. Each modal dialog
 * runs inside a DialogScope so events that arrive meanwhile are dropped, and transfer_ lets
 * StillCurrent tell, after a dialog, whether its transfer is still running.
 */
#include "Exchange.h"

#include "ImageCodec.h"
#include "LangText.h"
#include "Password.h"
#include "RadioInfo.h"
#include "TrafficLog.h"
#include "TransferPlanner.h"

namespace zt {

namespace {

const FrameBytes kProgramPayload = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
const FrameBytes kIdentifyPayload = {0x02};
const FrameBytes kEndPayload = {'E', 'N', 'D'};
// Nine bytes: start and 01, a payload of the two family letters and the ack byte, then the
// checksum and three trailer bytes.
constexpr int kProgramReplyLength = 9;
// Sixteen payload bytes (offsets 2 to 17, see ParseIdentifyReply) plus the six framing bytes
// BuildFrame adds.
constexpr int kIdentifyReplyLength = 22;

// Holds replies and ticks off while a dialog of the exchange is open.
struct DialogScope {
    // A counter rather than a flag, so nested scopes keep the depth above zero until the outermost
    // one closes. Copying is deleted so each increment is matched by exactly one decrement.
    explicit DialogScope(int& depth) : d(depth) { ++d; }
    ~DialogScope() { --d; }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;
    int& d;
};

Long AddressOf(const FrameBytes& reply)
{
    // Big-endian address from offsets 3 and 4 of a block reply; bytes 5B F0 give 0x5BF0.
    return reply[3] * 256 + reply[4];
}

} // namespace

bool IsProgramReply(const FrameBytes& reply)
{
    // The size test comes first, so offsets 2 to 4 are always in range.
    return reply.size() == kProgramReplyLength && reply[2] == kFamilyLetters[0] && reply[3] == kFamilyLetters[1] &&
           reply[4] == kAckByte;
}

Integer IdentifyBand(Byte code)
{
    // Example: 0x23 passes both tests and is handed on unchanged; 0x18 (low nibble 8) and 0x40
    // (above 0x37) both become 7.
    if ((code & 0x0F) > 7 || code > 0x37) return 7;
    return code;
}

bool ParseIdentifyReply(const FrameBytes& reply, IdentifyReply& out)
{
    // The size test comes first, so the later indexing up to offset 17 stays in bounds.
    if (reply.size() != kIdentifyReplyLength || reply[2] != 0x49 || reply[17] != kAckByte) return false;
    // Clears out so a reused struct carries no model or version of an earlier reply.
    out = {};
    for (int i = 3; i <= 9; ++i) {
        const Byte b = reply[static_cast<std::size_t>(i)];
        // The model ends at the first 00 or FF, or after offset 9, so it has at most seven
        // characters.
        if (b == 0x00 || b == 0xFF) break;
        out.model.push_back(static_cast<char>(b));
    }
    out.band = IdentifyBand(reply[10]);
    for (int i = 11; i <= 14; ++i) {
        const Byte b = reply[static_cast<std::size_t>(i)];
        // Unlike the model, 00 and FF are skipped here instead of ending the field, so characters
        // after a padding byte are kept.
        if (b != 0x00 && b != 0xFF) out.version.push_back(static_cast<char>(b));
    }
    return true;
}

bool IsExpectedBlock(const Model& m, Long address, Long length)
{
    // A reply for any block other than the current CommAddr and block size is not taken.
    return address == m.CommAddr && length == m.ReadBlockSize;
}

bool IsReadReply(const Model& m, const FrameBytes& reply)
{
    // The first test makes sure offset 5 can be read. The length byte then fixes the exact size:
    // data from offset 6, the ack byte right after it, and framing around them. Example: length 16
    // needs 27 bytes with the ack at offset 22.
    if (reply.size() <= 26 || reply[2] != 0x57) return false;
    const Long length = reply[5];
    if (!IsExpectedBlock(m, AddressOf(reply), length)) return false;
    return reply.size() == static_cast<std::size_t>(length) + 11 && reply[static_cast<std::size_t>(length) + 6] == kAckByte;
}

Exchange::Exchange(Context& ctx, ITransferWindows& windows) : ctx_(ctx), windows_(windows) {}

Exchange::~Exchange()
{
    // Clears the handlers, whose lambdas hold this, before the exchange goes away.
    Detach();
}

void Exchange::Attach()
{
    // Only the parts the platform has are connected; attached_ is set even if neither is, and
    // Detach skips the missing ones.
    if (ISerialLink* link = ctx_.platform.serialLink)
        link->SetReplyHandler([this](const SerialBytes& reply) { MSComm1_OnComm(reply); });
    if (IReplyTimer* timer = ctx_.platform.replyTimer) timer->SetHandler([this] { WaitTimer_Timer(); });
    attached_ = true;
}

void Exchange::Detach()
{
    if (!attached_) return;
    if (ISerialLink* link = ctx_.platform.serialLink) link->SetReplyHandler(nullptr);
    if (IReplyTimer* timer = ctx_.platform.replyTimer) timer->SetHandler(nullptr);
    attached_ = false;
}

// ---------------------------------------------------------------- starting

bool Exchange::BeginTransfer(Long mode)
{
    Model& m = ctx_.model;
    // Bumping transfer_ makes StillCurrent false for code of an earlier transfer that still waits
    // on a dialog.
    ++transfer_;
    pending_ = Pending::None;
    repeatBlock_ = false;
    m.CommMode = mode;
    bool started = false;
    {
        DialogScope scope(dialogDepth_); // StartComm may report the port
        started = StartComm(ctx_);
    }
    // StartComm may already have set the address range; only the mode is rolled back, which is
    // enough for the events to ignore the link.
    if (!started) m.CommMode = kCommModeIdle;
    return started;
}

void Exchange::AbandonTransfer()
{
    Model& m = ctx_.model;
    ++transfer_;
    pending_ = Pending::None;
    repeatBlock_ = false;
    StopTimer();
    CloseCommPort(ctx_);
    CloseLog(ctx_);
    // Unlike EndComm, no message is shown and a read's image never reaches the data set.
    m.CommStep = kCommStepIdle;
    m.CommMode = kCommModeIdle;
}

void Exchange::ProgressFormLoaded()
{
    const Long mode = ctx_.model.CommMode;
    // Identification mode is not started from here.
    if (mode == kCommModeRead || mode == kCommModeWrite) SendProgramCommand();
}

// ---------------------------------------------------------------- dialogs

MsgAnswer Exchange::Ask(const std::string& text, MsgButtons buttons, MsgIcon icon)
{
    DialogScope scope(dialogDepth_);
    return ctx_.Messages().Show(text, buttons, icon);
}

void Exchange::RunDialog(const std::function<void()>& dialog)
{
    DialogScope scope(dialogDepth_);
    dialog();
}

bool Exchange::StillCurrent(unsigned transfer, Long mode) const
{
    return transfer_ == transfer && ctx_.model.CommMode == mode;
}

void Exchange::StopTimer()
{
    if (IReplyTimer* timer = ctx_.platform.replyTimer) timer->Stop();
}

Long Exchange::FailureText(Long mode) const
{
    switch (mode) {
    case kCommModeRead: return kTextReadFailed;
    case kCommModeWrite: return kTextWriteFailed;
    default: return kTextIdentFailed;
    }
}

// ---------------------------------------------------------------- requests

bool Exchange::Send(const FrameBytes& payload, int recvLength, Pending pending)
{
    // pending_ is set even if SendFrame fails: unless the payload was rejected outright, the timer
    // is running and brings the resend of this same request.
    pending_ = pending;
    // A port that fails is reported by a message box inside SendFrame.
    DialogScope scope(dialogDepth_);
    return SendFrame(ctx_, payload, recvLength, false);
}

bool Exchange::SendProgramCommand()
{
    Model& m = ctx_.model;
    // Resetting LastPercent makes the first progress step after a restart redraw the bar.
    m.LastPercent = 0;
    m.CommStep = kCommStepProgram;
    return Send(kProgramPayload, kProgramReplyLength, Pending::Program);
}

bool Exchange::SendIdentifyCommand()
{
    return Send(kIdentifyPayload, kIdentifyReplyLength, Pending::Identify);
}

bool Exchange::SendPasswordRead()
{
    // The password read is sent by another routine, not through Send, so pending_ is set by hand.
    pending_ = Pending::Password;
    DialogScope scope(dialogDepth_);
    return zt::SendPasswordRead(ctx_);
}

bool Exchange::SendEndCommand()
{
    // The reply to END is a single ack byte, taken by the ack test at the end of MSComm1_OnComm.
    return Send(kEndPayload, 1, Pending::End);
}

bool Exchange::SendEndAndFinish()
{
    ctx_.model.CommStep = kCommStepFinalEnd;
    return SendEndCommand();
}

bool Exchange::SendEndAndRestart()
{
    ctx_.model.CommStep = kCommStepRestartEnd;
    return SendEndCommand();
}

bool Exchange::PastLastBlock()
{
    Model& m = ctx_.model;
    // In test mode a read or write goes on past CommEndAddr into the calibration area. With
    // 16-byte blocks, a CommAddr of 0x5C00 jumps to 0x7FC0, then 0x7FD0 follows, and 0x7FE0 lies
    // past kTestAreaLast and ends the transfer.
    if (m.IsTestMode == 1 && m.CommMode != kCommModeIdentify) {
        if (m.CommAddr > m.CommEndAddr && m.CommAddr < kTestAreaFirst) m.CommAddr = kTestAreaFirst;
        else if (m.CommAddr > kTestAreaLast) return true;
        return false;
    }
    return m.CommAddr > m.CommEndAddr;
}

bool Exchange::SendBlockRead()
{
    const Model& m = ctx_.model;
    const FrameBytes payload = {0x52, static_cast<Byte>((m.CommAddr >> 8) & 0xFF), static_cast<Byte>(m.CommAddr & 0xFF),
                                static_cast<Byte>(m.ReadBlockSize)};
    // The reply is the block plus 11 bytes: a 16-byte block gives 27.
    return Send(payload, static_cast<int>(m.ReadBlockSize) + 11, Pending::Block);
}

bool Exchange::SendBlockWrite()
{
    const Model& m = ctx_.model;
    FrameBytes payload = {0x57, static_cast<Byte>((m.CommAddr >> 8) & 0xFF), static_cast<Byte>(m.CommAddr & 0xFF),
                          static_cast<Byte>(m.WriteBlockSize)};
    // Addresses below the calibration area come from CommData, the rest from TestCommData at an
    // offset; an address outside both images is sent as 0.
    for (Long i = 0; i < m.WriteBlockSize; ++i) {
        const Long a = m.CommAddr + i;
        Byte b = 0;
        if (a < kTestAreaFirst) {
            if (a >= 0 && static_cast<std::size_t>(a) < m.CommData.size()) b = m.CommData[static_cast<std::size_t>(a)];
        } else if (static_cast<std::size_t>(a - kTestAreaFirst) < m.TestCommData.size()) {
            b = m.TestCommData[static_cast<std::size_t>(a - kTestAreaFirst)];
        }
        payload.push_back(b);
    }
    // The radio answers a written block with one ack byte, hence the expected length 1.
    payload.push_back(kAckByte);
    return Send(payload, 1, Pending::Block);
}

bool Exchange::SendReadRequest()
{
    Model& m = ctx_.model;
    if (repeatBlock_) {
        // After a retry: the block whose reply never came, counted already.
        repeatBlock_ = false;
        return SendBlockRead();
    }
    // The argument is the address after the current block. StartComm put CommAddr one block below
    // the first address, so the first request asks from 0 (0x7A00 when identifying).
    m.CommAddr = NextTransferAddress(m, m.CommAddr + m.ReadBlockSize);
    if (m.CommAddr < 0) {
        // The first pass has fetched the bitmaps: plan the rest from them.
        BeginReadPlan(m, kPlanRead);
        m.CommAddr = NextTransferAddress(m, 0);
    }
    if (PastLastBlock()) return SendEndAndFinish();
    // Identification reads show no progress, and a read steps the bar only during the planned
    // pass, not while the first pass fetches the bitmaps.
    if (m.CommMode != kCommModeIdentify && m.Plan.PlanMode == kPlanRead) StepProgress();
    return SendBlockRead();
}

bool Exchange::SendWriteBlock()
{
    Model& m = ctx_.model;
    if (repeatBlock_) {
        repeatBlock_ = false;
        return SendBlockWrite();
    }
    m.CommAddr = NextTransferAddress(m, m.CommAddr + m.WriteBlockSize);
    // Unlike a read, progress is stepped before the end test, so the final call is counted too.
    StepProgress();
    if (PastLastBlock()) return SendEndAndFinish();
    return SendBlockWrite();
}

// ---------------------------------------------------------------- steps

void Exchange::NextCommStep()
{
    Model& m = ctx_.model;
    // Each step stops the reply timer; the next request's SendFrame starts it again.
    StopTimer();
    const bool configuration = m.CommMode == kCommModeRead || m.CommMode == kCommModeWrite;
    switch (m.CommStep) {
    case kCommStepProgram:
        m.CommStep = kCommStepIdentify;
        if (configuration && windows_.ProgressLoaded()) windows_.SetProgressValue(0);
        SendIdentifyCommand();
        break;
    case kCommStepIdentify:
        m.CommStep = kCommStepBlocks;
        // Identification mode has no password block and goes straight to its block reads.
        if (configuration) SendPasswordRead();
        else SendReadRequest();
        break;
    case kCommStepBlocks:
        if (m.CommMode == kCommModeWrite) SendWriteBlock();
        else SendReadRequest();
        break;
    // After the END of a retry the whole handshake runs again. CommAddr is kept, and repeatBlock_
    // makes the first block request send that block again.
    case kCommStepRestartEnd:
        m.CommStep = kCommStepProgram;
        SendProgramCommand();
        break;
    case kCommStepFinalEnd: EndComm(true); break;
    default: break;
    }
}

bool Exchange::CheckRadioModel(const IdentifyReply& id)
{
    Model& m = ctx_.model;
    StopTimer();
    bool ok = false;
    // A wrong model or version shows a message and leaves ok false, but the band test still runs.
    // In write mode a radio whose band differs from the data set's adds a second message.
    if (id.model == ctx_.variant.modelId && id.version == kRadioVersion) {
        ok = true;
    } else if (id.model != ctx_.variant.modelId) {
        Ask(InLang(m.Texts.MsgModelWrong, m.LangIndex));
    } else {
        Ask(InLang(m.Texts.MsgVersionWrong, m.LangIndex));
    }
    if (m.CommMode == kCommModeWrite && m.RadioBand != m.DataBand) {
        Ask(InLang(m.Texts.MsgBandError, m.LangIndex));
        return false;
    }
    return ok;
}

void Exchange::StoreReadBlock(const FrameBytes& reply)
{
    Model& m = ctx_.model;
    const Long base = m.CommAddr;
    // Data bytes start at offset 6; the loop also stops at the end of the reply.
    for (Long i = 0; i < m.ReadBlockSize && static_cast<std::size_t>(6 + i) < reply.size(); ++i) {
        const Long a = base + i;
        const Byte b = reply[static_cast<std::size_t>(6 + i)];
        std::vector<Byte>* image = nullptr;
        Long index = 0;
        // The image is chosen from the block's base address, so all bytes of one block go to the
        // same image; indices outside it are dropped.
        if (base >= kIdentAreaFirst && base <= kIdentAreaLast) {
            image = &m.EmgCommData;
            index = a - kIdentAreaFirst;
        } else if (base < kTestAreaFirst) {
            image = &m.CommData;
            index = a;
        } else {
            image = &m.TestCommData;
            index = a - kTestAreaFirst;
        }
        if (index >= 0 && static_cast<std::size_t>(index) < image->size()) (*image)[static_cast<std::size_t>(index)] = b;
    }
}

void Exchange::StepProgress()
{
    Model& m = ctx_.model;
    TransferPlan& p = m.Plan;
    ++p.DoneBlocks;
    // Dividing by PlanBlocks + 1 keeps the divisor above zero: 50 of 99 planned blocks gives 5000
    // / 100 = 50%. The window is touched only when the whole percent changes.
    int percent = (static_cast<int>(p.DoneBlocks) * 100) / (static_cast<int>(p.PlanBlocks) + 1);
    if (percent > 100) percent = 100;
    if (percent == m.LastPercent) return;
    m.LastPercent = static_cast<Integer>(percent);
    if (windows_.ProgressVisible()) windows_.SetProgressValue(percent);
}

void Exchange::EndComm(bool success)
{
    Model& m = ctx_.model;
    // The mode is saved before the reset because it picks the message and the closing action.
    const Long mode = m.CommMode;
    // EndComm can run inside a step that later checks StillCurrent; the bump stops that step from
    // going on.
    ++transfer_;
    pending_ = Pending::None;
    repeatBlock_ = false;
    if (windows_.ProgressLoaded()) windows_.CloseProgress();
    StopTimer();
    CloseCommPort(ctx_);
    CloseLog(ctx_);
    // The transfer is over before its closing message: nothing that arrives
    // while the message is open belongs to it.
    m.CommStep = kCommStepIdle;
    m.CommMode = kCommModeIdle;

    if (!success) {
        Ask(GetLangText(ctx_, FailureText(mode)));
        return;
    }
    switch (mode) {
    case kCommModeRead:
        // Only a read that has all its blocks reaches the data set.
        TakeReadImage(ctx_);
        if (ctx_.view) ctx_.view->ShowListByData();
        Ask(GetLangText(ctx_, kTextReadDone));
        break;
    case kCommModeWrite: Ask(GetLangText(ctx_, kTextWriteDone)); break;
    case kCommModeIdentify:
        // The identification blocks read into the images are decoded before the viewer opens.
        ParseRadioInfo(m);
        RunDialog([this] { windows_.ShowRadioInfo(); });
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- events

void Exchange::MSComm1_OnComm(const SerialBytes& reply)
{
    // Every reply is logged, including those dropped below.
    LogBytes(ctx_, reply, "ToPC:");
    // Bytes that arrive under a dialog of the exchange are dropped; so are
    // bytes outside a transfer.
    if (dialogDepth_ > 0) return;
    Model& m = ctx_.model;
    if (m.CommMode == kCommModeIdle || m.CommStep == kCommStepIdle) return;

    // A reply of exactly RecvLength bytes with valid framing; the awaited request then checks its
    // payload.
    if (IsExpectedFrame(m, reply)) {
        switch (pending_) {
        case Pending::Program:
            // A framed reply of the right size that is not the awaited one is ignored, and the
            // timer brings a resend.
            if (IsProgramReply(reply)) NextCommStep();
            break;
        case Pending::Identify: {
            IdentifyReply id;
            if (!ParseIdentifyReply(reply, id)) break;
            // Band, band text and version are stored before the check, even for a radio that is
            // then rejected.
            m.RadioBand = id.band;
            m.RadioBandText = BandText(ctx_.variant, id.band);
            m.RadioVersion = id.version;
            const unsigned transfer = transfer_;
            const Long mode = m.CommMode;
            const bool accepted = CheckRadioModel(id);
            // CheckRadioModel may have shown dialogs; if the transfer ended or was replaced
            // meanwhile, nothing more is done.
            if (!StillCurrent(transfer, mode)) break;
            if (accepted) {
                // The model of the data set changes only to a radio it accepts.
                m.RadioModel = id.model;
                NextCommStep();
            } else {
                StopTimer();
                EndComm(false);
            }
            break;
        }
        case Pending::Password:
            if (IsPasswordReply(m, reply)) PasswordStep(reply);
            break;
        case Pending::Block:
            // Framed block replies are taken only outside write mode; a write advances only on the
            // ack byte below.
            if (m.CommMode != kCommModeWrite && IsReadReply(m, reply)) {
                StoreReadBlock(reply);
                NextCommStep();
            }
            break;
        default: break;
        }
        return;
    }
    // A single ack byte is not a frame, so the acks of END and of a written block are tested here.
    const bool ackExpected = pending_ == Pending::End || (pending_ == Pending::Block && m.CommMode == kCommModeWrite);
    if (ackExpected && IsAckByte(reply)) NextCommStep();
}

void Exchange::PasswordStep(const FrameBytes& reply)
{
    Model& m = ctx_.model;
    if (IsPasswordOk(m, reply)) {
        NextCommStep();
        return;
    }
    StopTimer();
    const unsigned transfer = transfer_;
    const Long mode = m.CommMode;
    bool entered = false;
    // The timer was stopped so no resend fires while the user types. The dialog's result only
    // tells whether a password was entered.
    RunDialog([&] { entered = windows_.ShowPasswordDialog(); });
    if (!StillCurrent(transfer, mode)) return;
    if (!entered) {
        EndComm(false);
        return;
    }
    // The same reply is checked against the new password. A match restarts the handshake through
    // END, and the second pass reaches the password step again.
    if (IsPasswordOk(m, reply)) SendEndAndRestart();
    else EndComm(false);
}

void Exchange::WaitTimer_Timer()
{
    // The timer ticks again after the dialog has closed.
    if (dialogDepth_ > 0) return;
    Model& m = ctx_.model;
    StopTimer();
    if (m.CommMode == kCommModeIdle || m.CommStep == kCommStepIdle) return;
    // SendFrame sets SendCount to 0 and each resend raises it first, so the ticks at counts 0 and
    // 1 resend, and the third tick without a reply goes to NoReply.
    if (m.SendCount < 2) {
        // The scope drops events while SendFrame may show the port error.
        DialogScope scope(dialogDepth_);
        ResendFrame(ctx_);
        return;
    }
    NoReply();
}

void Exchange::NoReply()
{
    Model& m = ctx_.model;
    const unsigned transfer = transfer_;
    const Long mode = m.CommMode;
    switch (m.CommStep) {
    case kCommStepProgram:
    case kCommStepIdentify:
    case kCommStepBlocks: {
        // The port stays closed while the question is open and is reopened only on Retry.
        CloseCommPort(ctx_);
        // A block that stays unanswered is the first one after the restart.
        if (pending_ == Pending::Block) repeatBlock_ = true;
        const MsgAnswer a = Ask(GetLangText(ctx_, kTextNoReplyRetry), MsgButtons::RetryCancel);
        if (!StillCurrent(transfer, mode)) return;
        if (a != MsgAnswer::Retry) {
            EndComm(false);
            return;
        }
        if (!OpenCommPort(ctx_)) {
            Ask(GetLangText(ctx_, kTextPortError));
            EndComm(false);
            return;
        }
        // END then restarts the handshake from program mode; a failed send ends the transfer as
        // failed.
        if (!SendEndAndRestart()) EndComm(false);
        break;
    }
    // When the END of a restart stays unanswered, the question is asked again without closing the
    // port.
    case kCommStepRestartEnd: {
        const MsgAnswer a = Ask(GetLangText(ctx_, kTextNoReplyRetry), MsgButtons::RetryCancel);
        if (!StillCurrent(transfer, mode)) return;
        if (a != MsgAnswer::Retry) {
            EndComm(false);
            return;
        }
        if (!SendEndAndRestart()) EndComm(false);
        break;
    }
    // An unanswered final END still counts as success, because every block has already been
    // exchanged.
    case kCommStepFinalEnd: EndComm(true); break;
    default: break;
    }
}

} // namespace zt
