#pragma once
// The transfer exchange on the fake serial link and the fake reply timer, with
// the radio in process (the simulator's protocol) answering every request the
// exchange writes.
// Run() plays the radio and the clock: it answers the oldest unanswered
// request, or, when there is none, lets the reply timer tick.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Band.h"
#include "CodecFixture.h"
#include "DataFile.h"
#include "Defaults.h"
#include "Exchange.h"
#include "LangText.h"
#include "LinkFixture.h"
#include "RadioProtocol.h"
#include "TransferCommands.h"
#include "TransferPlanner.h"
#include "VariantParam.h"

namespace zt::test {

// The radio in process: the simulator's protocol fed with the frames the fake
// link was given, with a log of the requests it saw.
struct InProcessRadio : RadioProtocol {
    std::vector<Request> log;

    // The addresses of the requests of one kind, in order.
    std::vector<Long> Addresses(Kind kind) const
    {
        std::vector<Long> out;
        for (const auto& r : log)
            if (r.kind == kind) out.push_back(r.address);
        return out;
    }
    // The requests in order: "program", "identify", "read 7A10", "write 0000", "end".
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> out;
        for (const auto& r : log) {
            std::string k = KindName(r.kind);
            if (r.kind == Kind::Read || r.kind == Kind::Write) k += " " + HexAddr(r.address);
            out.push_back(k);
        }
        return out;
    }
    static std::string HexAddr(Long a)
    {
        static const char* d = "0123456789ABCDEF";
        std::string s;
        for (int shift = 12; shift >= 0; shift -= 4) s += d[(a >> shift) & 15];
        return s;
    }
};

// The windows: the progress window and the password dialog as scripted stand-ins.
class FakeTransferWindows final : public ITransferWindows {
public:
    void ShowProgress() override
    {
        ++progressShown;
        loaded = visible = true;
        percents.clear();
        if (onLoad) onLoad();
        if (modalLoop) modalLoop();
    }
    bool ProgressLoaded() const override { return loaded; }
    bool ProgressVisible() const override { return visible; }
    void SetProgressValue(int percent) override { percents.push_back(percent); }
    void CloseProgress() override { loaded = visible = false; }
    bool ShowPasswordDialog() override
    {
        ++passwordShown;
        if (duringPassword) duringPassword();
        std::optional<std::string> answer;
        if (!passwordAnswers.empty()) {
            answer = passwordAnswers.front();
            passwordAnswers.pop_front();
        }
        if (answer && model) model->PassWord = TrimFixStr(*answer);
        return true;
    }
    void ShowRadioInfo() override { ++radioInfoShown; }
    void SaveDataSet() override { ++saves; }

    Model* model = nullptr;
    std::function<void()> onLoad;    // the progress window's load
    std::function<void()> modalLoop; // runs while the progress window is up
    std::function<void()> duringPassword;
    std::deque<std::optional<std::string>> passwordAnswers; // nothing: Cancel
    bool loaded = false;
    bool visible = false;
    int progressShown = 0;
    int passwordShown = 0;
    int radioInfoShown = 0;
    int saves = 0;
    std::vector<int> percents;
};

// Messages that can act while a box is open (a reply that arrives under it).
class HookedMessages final : public IMessages {
public:
    explicit HookedMessages(FakeMessages& inner) : inner_(inner) {}
    MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& caption) override
    {
        if (whileOpen) whileOpen(text);
        return inner_.Show(text, buttons, icon, caption);
    }
    std::function<void(const std::string&)> whileOpen;

private:
    FakeMessages& inner_;
};

// One exchange with its fakes, its radio and a fresh data set.
struct ExchangeRig {
    explicit ExchangeRig(const Variant& variant)
        : variant(variant), env(variant), messages(env.messages), exchange(env.ctx, windows)
    {
        Model& m = M();
        StartOnLinkTexts(env);
        m.ComPort = 3;
        env.serialPorts.ports = {{"COM3", "/dev/fake-radio"}};
        env.platform.messages = &messages;
        env.ctx.view = &view;
        radio.identity.model = variant.modelId;
        windows.model = &m;
        windows.onLoad = [this] { exchange.ProgressFormLoaded(); };
        windows.modalLoop = [this] { Run(); };
        exchange.Attach();
    }

    Model& M() { return *env.model; }

    // The radio answers and the clock ticks until the transfer has ended. A
    // fault may change or drop (clear) the answer to a request.
    void Run(int maxEvents = 50000)
    {
        for (int n = 0; n < maxEvents && M().CommMode != kCommModeIdle; ++n) {
            if (answered < env.serial.written.size()) {
                radio.Feed(env.serial.written[answered++]);
                while (auto request = radio.NextRequest()) {
                    SerialBytes answer = radio.Answer(*request);
                    radio.log.push_back(*request);
                    if (fault) fault(radio.log.back(), answer);
                    if (!answer.empty()) env.serial.Receive(answer);
                }
            } else if (!env.replyTimer.Fire()) {
                break;
            }
        }
    }

    // The data set holds channel 1 besides the VFO and counts as saved.
    void HoldOneChannelSaved()
    {
        M().ChannelList[1] = SampleChannel(1);
        M().ChannelCount() = 2;
        RadioDataToFileCopy(env.ctx);
    }

    // The command of a transfer mode. The identification read has no modal
    // window to run it, so it is run to its end here.
    void RunCommand(Long mode)
    {
        if (mode == kCommModeRead) {
            ReadRadioCommand(exchange);
        } else if (mode == kCommModeWrite) {
            WriteRadioCommand(exchange);
        } else {
            ReadIdentificationCommand(exchange);
            Run();
        }
    }

    // The texts of the message boxes shown, in order.
    std::vector<std::string> Texts() const { return env.messages.Texts(); }
    std::string Builtin(const Bilingual& text) { return InLang(text, M().LangIndex); }

    // The radio's memory holds what the data set `source` encodes to.
    void LoadRadioFrom(Model& source)
    {
        const auto& image = EncodeImage(variant, env.platform, source);
        std::copy(image.begin(), image.end(), radio.memory.begin());
    }

    std::string DataSetBytes() { return zt::test::DataSetBytes(M()); }

    const Variant& variant;
    TestEnv env;
    HookedMessages messages;
    FakeTransferWindows windows;
    CountingView view;
    Exchange exchange;
    InProcessRadio radio;
    std::size_t answered = 0;
    std::function<void(const RadioProtocol::Request&, SerialBytes&)> fault;
};

} // namespace zt::test
