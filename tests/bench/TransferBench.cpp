// A full read and a full write of a radio whose 512 channels and 99 FM presets
// are all in use, against the simulated radio paced like a 9600-baud line (each
// byte takes its wire time), through the real serial layer and the transfer
// commands. Prints the elapsed time of each transfer and its ratio to the wire
// time of the bytes exchanged (the goal is below 1.05). Never fails on a figure.
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "CodecFixture.h"
#include "TransferRig.h"

namespace {

using namespace zt;
using namespace zt::test;
using Clock = std::chrono::steady_clock;

// Wire time of every request and answer the radio saw since its log was cleared.
double WireSeconds(const RadioSimulator& sim, std::size_t* bytesOut)
{
    std::size_t bytes = 0;
    for (const auto& q : sim.Requests()) bytes += q.frame.size() + q.answer.size();
    *bytesOut = bytes;
    return static_cast<double>(bytes) * RadioSimulator::kByteMicros / 1e6;
}

void Report(const char* what, double elapsed, const RadioSimulator& sim, const std::string& outcome)
{
    std::size_t bytes = 0;
    const double wire = WireSeconds(sim, &bytes);
    std::printf("%-6s %6zu requests %7zu bytes  elapsed %7.3f s  wire %7.3f s  ratio %.4f  (%s)\n", what,
                sim.RequestCount(), bytes, elapsed, wire, wire > 0 ? elapsed / wire : 0.0, outcome.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TransferRig rig(VhfVariant());
    rig.transferTimeout = std::chrono::minutes(10);
    if (!rig.Plug()) {
        std::printf("no pseudo-terminal: %s\n", rig.sim.Error().c_str());
        return 0;
    }
    rig.sim.SetPacing(true);

    auto source = std::make_unique<Model>(rig.M());
    FillFullDataSet(*source);
    rig.LoadRadioFrom(*source);

    rig.sim.ClearLog();
    auto start = Clock::now();
    rig.transfer->ReadRadioCommand();
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    Report("read", elapsed, rig.sim, rig.Texts().empty() ? "" : rig.Texts().back());
    std::printf("       channels read: %d\n", rig.M().ChannelCount());

    rig.M().RadioDataAll = source->RadioDataAll;
    rig.M().ChannelList = source->ChannelList;
    rig.sim.FillMemory(0, 0x5C00, 0);
    rig.sim.ClearLog();
    start = Clock::now();
    rig.transfer->WriteRadioCommand();
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    Report("write", elapsed, rig.sim, rig.Texts().empty() ? "" : rig.Texts().back());
    return 0;
}
