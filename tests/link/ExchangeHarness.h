#pragma once
// The transfer exchange on the fake serial link and the fake reply timer, with
// a small in-process radio that answers every request the exchange writes.
// Run() plays the radio and the clock: it answers the oldest unanswered
// request, or, when there is none, lets the reply timer tick.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Band.h"
#include "DataFile.h"
#include "Defaults.h"
#include "Exchange.h"
#include "ImageCodec.h"
#include "Fakes.h"
#include "LangText.h"
#include "Startup.h"
#include "TransferCommands.h"
#include "TransferPlanner.h"
#include "VariantParam.h"

namespace zt::test {

// The radio's side of the protocol, in process.
struct MiniRadio {
    struct Request {
        std::string kind; // program, identify, read, write, end, bad
        Long address = -1;
        SerialBytes frame;
    };

    std::vector<Byte> mem = std::vector<Byte>(0x8000, 0);
    std::string model = "ZTVHF";
    Byte band = 1;
    SerialBytes version = {'V', '1', '0', '0'};
    bool programMode = false;
    std::vector<Request> log;

    static SerialBytes Frame(const SerialBytes& payload)
    {
        SerialBytes f{0xEE, 0x01};
        f.insert(f.end(), payload.begin(), payload.end());
        unsigned sum = 0;
        for (std::size_t i = 1; i < f.size(); ++i) sum += f[i];
        f.push_back(static_cast<Byte>(sum & 0xFF));
        f.insert(f.end(), {0x45, 0x01, 0xFE});
        return f;
    }
    static SerialBytes IdentifyFrame(const SerialBytes& model7, Byte band, const SerialBytes& version4)
    {
        SerialBytes p{'I'};
        p.insert(p.end(), model7.begin(), model7.end());
        p.push_back(band);
        p.insert(p.end(), version4.begin(), version4.end());
        p.insert(p.end(), {0, 0, 0x06});
        return Frame(p);
    }
    SerialBytes BlockFrame(Long address) const
    {
        SerialBytes p{0x57, static_cast<Byte>(address >> 8), static_cast<Byte>(address & 0xFF), 16};
        p.insert(p.end(), mem.begin() + address, mem.begin() + address + 16);
        p.push_back(0x06);
        return Frame(p);
    }
    void SetPassword(const SerialBytes& four) { std::copy(four.begin(), four.end(), mem.begin() + 0x7A18); }

    // Takes a request: logs it, acts on it and gives its answer (empty for none).
    SerialBytes Take(const SerialBytes& f)
    {
        Request r;
        r.frame = f;
        if (f.size() < 7) {
            r.kind = "bad";
        } else if (f[2] == 'P') {
            r.kind = "program";
        } else if (f[2] == 0x02) {
            r.kind = "identify";
        } else if (f[2] == 'E') {
            r.kind = "end";
        } else if (f[2] == 'R' || f[2] == 'W') {
            r.kind = f[2] == 'R' ? "read" : "write";
            r.address = f[3] * 256 + f[4];
        }
        log.push_back(r);
        if (r.kind == "program") {
            programMode = true;
            return Frame({'Z', 'T', 0x06});
        }
        if (r.kind == "end") {
            programMode = false;
            return {0x06};
        }
        if (!programMode) return {};
        if (r.kind == "identify") {
            SerialBytes m7(7, 0);
            for (std::size_t i = 0; i < 7 && i < model.size(); ++i) m7[i] = static_cast<Byte>(model[i]);
            return IdentifyFrame(m7, band, version);
        }
        if (r.kind == "read") return BlockFrame(r.address);
        if (r.kind == "write") {
            std::copy(f.begin() + 6, f.begin() + 22, mem.begin() + r.address);
            return {0x06};
        }
        return {};
    }

    // The requests of one kind, in order ("read" gives their addresses).
    std::vector<Long> Addresses(const std::string& kind) const
    {
        std::vector<Long> out;
        for (const auto& r : log)
            if (r.kind == kind) out.push_back(r.address);
        return out;
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> out;
        for (const auto& r : log) out.push_back(r.kind == "read" || r.kind == "write" ? r.kind + " " + HexAddr(r.address) : r.kind);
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

inline const char* kExchangeLangFile = "[OTHER]\n"
                                       "2002=Port error\n"
                                       "2003=No reply. Retry?\n"
                                       "2004=Read done\n"
                                       "2005=Write done\n"
                                       "2006=Read failed\n"
                                       "2007=Write failed\n"
                                       "2008=Ident failed\n"
                                       "[MSG]\n"
                                       "9001= Save the changes? \n";

// The closing messages of a transfer mode in kExchangeLangFile.
inline std::string DoneText(Long mode) { return mode == kCommModeRead ? "Read done" : "Write done"; }
inline std::string FailedText(Long mode)
{
    return mode == kCommModeRead ? "Read failed" : mode == kCommModeWrite ? "Write failed" : "Ident failed";
}

// One exchange with its fakes, its radio and a fresh data set.
struct ExchangeRig {
    explicit ExchangeRig(const Variant& variant)
        : variant(variant), env(variant), messages(env.messages), exchange(env.ctx, windows)
    {
        Model& m = M();
        WriteFile(env.folder.path() / "language" / "english.ini", kExchangeLangFile);
        Main(env.ctx, {});
        m.ComPort = 3;
        env.serialPorts.ports = {{"COM3", "/dev/fake-radio"}};
        env.platform.messages = &messages;
        env.ctx.view = &view;
        radio.model = variant.modelId;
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
                const SerialBytes frame = env.serial.written[answered++];
                SerialBytes answer = radio.Take(frame);
                if (fault) fault(radio.log.back(), answer);
                if (!answer.empty()) env.serial.Receive(answer);
            } else if (!env.replyTimer.Fire()) {
                break;
            }
        }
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
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const auto& s : env.messages.shown) out.push_back(s.text);
        return out;
    }
    std::string Builtin(const Bilingual& text) { return InLang(text, M().LangIndex); }

    // The radio's memory holds what the data set `source` encodes to.
    void LoadRadioFrom(Model& source)
    {
        std::fill(source.CommData.begin(), source.CommData.end(), 0);
        source.WriteOK = true;
        Context c{variant, env.platform, source};
        SetCommData(c);
        std::copy(source.CommData.begin(), source.CommData.end(), radio.mem.begin());
    }

    // The whole data set as the bytes of its data file.
    std::string DataSetBytes() { return EncodeDataFile(M().RadioDataAll, M().ChannelList); }

    const Variant& variant;
    TestEnv env;
    HookedMessages messages;
    FakeTransferWindows windows;
    CountingView view;
    Exchange exchange;
    MiniRadio radio;
    std::size_t answered = 0;
    std::function<void(const MiniRadio::Request&, SerialBytes&)> fault;
};

} // namespace zt::test
