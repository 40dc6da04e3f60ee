#pragma once
// The transfer exchange: one read (mode 1), write (mode 2) or identification
// read (mode 3) with the radio, as a state machine driven by three events: a
// reply from the serial link (MSComm1_OnComm), a tick of the 300 ms reply timer
// (WaitTimer_Timer) and the user's answers to its dialogs.
//
// Every transfer runs the same stages: program mode ("PROGRAM"), identification
// (model, band and version of the radio), in modes 1 and 2 the password block,
// then the 16-byte blocks of the mode's area in the order the planner gives,
// then "END". Each good reply leads to exactly one next request. A request that
// stays unanswered is sent twice more; then the user may retry (the exchange
// says "END", starts again from program mode and resumes with the block that
// stayed unanswered) or cancel.
//
// The state lives in the model (CommMode, CommStep, CommAddr, the send state,
// the plan); the exchange keeps only what it needs to keep a reply to its own
// request and to resume after a retry.
//
// While one of the exchange's dialogs is open (a question, a message, the
// password dialog, the identification viewer), bytes that arrive are taken and
// dropped and ticks of the reply timer are ignored; when the dialog closes, the
// exchange looks at its state again before it goes on.
#include <functional>
#include <string>

#include "Frame.h"

namespace zt {

// Language texts of the exchange.
inline constexpr Long kTextNoReplyRetry = 2003;
inline constexpr Long kTextReadDone = 2004;
inline constexpr Long kTextWriteDone = 2005;
inline constexpr Long kTextReadFailed = 2006;
inline constexpr Long kTextWriteFailed = 2007;
inline constexpr Long kTextIdentFailed = 2008;
// The version every radio of the family reports.
inline constexpr const char* kRadioVersion = "V100";
// The calibration area, carried after the last block in test mode.
inline constexpr Long kTestAreaFirst = 0x7FC0;
inline constexpr Long kTestAreaLast = 0x7FDF;
inline constexpr Long kIdentAreaFirst = 0x7A00;
inline constexpr Long kIdentAreaLast = 0x7AFF;

// The windows around the exchange: the progress window, the password dialog,
// the identification viewer and the main window's save command. The Qt side
// implements it with real windows, tests with a fake.
class ITransferWindows {
public:
    virtual ~ITransferWindows() = default;
    // Shows the progress window modally and returns once CloseProgress has
    // closed it. Its load calls Exchange::ProgressFormLoaded.
    virtual void ShowProgress() = 0;
    virtual bool ProgressLoaded() const = 0;
    virtual bool ProgressVisible() const = 0;
    virtual void SetProgressValue(int percent) = 0;
    virtual void CloseProgress() = 0;
    // The password dialog, modal. OK sets Model::PassWord. The result tells
    // whether the dialog put the stored password into its box (PassWordEntered).
    virtual bool ShowPasswordDialog() = 0;
    // The identification viewer, modal, after a successful identification read.
    virtual void ShowRadioInfo() = 0;
    // The main window's Save command, offered before a read.
    virtual void SaveDataSet() = 0;
};

// Fields of an identify reply.
struct IdentifyReply {
    std::string model;   // up to the first 00 or FF
    Integer band = 0;    // 7 for codes the radio cannot mean
    std::string version; // 00 and FF left out
};

// The band code an identify reply hands on: codes the radio cannot mean (a low
// nibble above 7, or above 37h) become 7.
Integer IdentifyBand(Byte code);

// 9 bytes: the two family letters, then 06.
bool IsProgramReply(const FrameBytes& reply);
// 22 bytes, 49 at offset 2 and 06 at offset 17; the fields decoded into `out`.
bool ParseIdentifyReply(const FrameBytes& reply, IdentifyReply& out);
// The address and length of a block reply are those of the block requested.
bool IsExpectedBlock(const Model& m, Long address, Long length);
// 57 addr len, len data bytes and 06, for the block requested.
bool IsReadReply(const Model& m, const FrameBytes& reply);

class Exchange {
public:
    // What the exchange waits for.
    enum class Pending { None, Program, Identify, Password, Block, End };

    Exchange(Context& ctx, ITransferWindows& windows);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    Context& Ctx() { return ctx_; }
    ITransferWindows& Windows() { return windows_; }

    // Connects the serial link's replies and the reply timer's tick to this
    // exchange; the destructor disconnects them. The link's error events are
    // not taken: a port that fails or goes away while a transfer runs is
    // closed by the link, the request stays unanswered, and the resends (each
    // reporting the port) and the question to retry follow from the timer.
    void Attach();
    void Detach();

    // ---- starting ----
    // CommMode := mode and StartComm; on failure CommMode := 0. Abandons any
    // transfer under way without a message.
    bool BeginTransfer(Long mode);
    // Ends a transfer that was started but not run (the user cancelled, the
    // encoding failed): port and log closed, CommMode := 0.
    void AbandonTransfer();
    // The progress window's load: starts the exchange in modes 1 and 2.
    void ProgressFormLoaded();

    // ---- events ----
    void MSComm1_OnComm(const SerialBytes& reply);
    void WaitTimer_Timer();

    // ---- requests ----
    bool SendProgramCommand();
    bool SendIdentifyCommand();
    bool SendPasswordRead();
    bool SendReadRequest();
    bool SendWriteBlock();
    bool SendEndCommand();
    bool SendEndAndFinish();
    bool SendEndAndRestart();

    // ---- steps ----
    void NextCommStep();
    bool CheckRadioModel(const IdentifyReply& id);
    void StoreReadBlock(const FrameBytes& reply);
    void StepProgress();
    void EndComm(bool success);

    // A message box of the exchange (replies and ticks are held off while it is open).
    MsgAnswer Ask(const std::string& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
    // Runs a dialog of the exchange's own in the same way.
    void RunDialog(const std::function<void()>& dialog);
    bool DialogOpen() const { return dialogDepth_ > 0; }

    Pending Outstanding() const { return pending_; }
    bool ResumesBlock() const { return repeatBlock_; }

private:
    void PasswordStep(const FrameBytes& reply);
    void NoReply();
    bool SendBlockRead();
    bool SendBlockWrite();
    // The end test after the last block; may move CommAddr to the calibration area.
    bool PastLastBlock();
    bool Send(const FrameBytes& payload, int recvLength, Pending pending);
    void StopTimer();
    bool StillCurrent(unsigned transfer, Long mode) const;
    Long FailureText(Long mode) const;

    Context& ctx_;
    ITransferWindows& windows_;
    Pending pending_ = Pending::None;
    bool repeatBlock_ = false;
    int dialogDepth_ = 0;
    unsigned transfer_ = 0;
    bool attached_ = false;
};

} // namespace zt
