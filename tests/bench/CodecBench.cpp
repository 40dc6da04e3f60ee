// Time to encode a full data set (512 channels, the VFO, 99 FM presets, options,
// roger-beep sets) into the radio image and to decode it back, and to plan the
// transfers of such a radio.
#include <benchmark/benchmark.h>

#include "CodecFixture.h"
#include "Fakes.h"
#include "ImageCodec.h"
#include "TransferPlanner.h"

namespace zt::test {
namespace {

void EncodeFullImage(benchmark::State& state)
{
    TestEnv env(VhfVariant());
    Model& m = *env.model;
    FillFullDataSet(m);
    for (auto _ : state) {
        ClearCommData(m);
        m.WriteOK = true;
        SetCommData(env.ctx);
        benchmark::DoNotOptimize(m.CommData.data());
    }
    if (!m.WriteOK) state.SkipWithError("encoding failed");
}

void DecodeFullImage(benchmark::State& state)
{
    TestEnv env(UhfVariant());
    Model& m = *env.model;
    FillFullDataSet(m);
    m.WriteOK = true;
    SetCommData(env.ctx);
    for (auto _ : state) {
        GetCommData(env.ctx);
        benchmark::DoNotOptimize(m.ChannelList[0]);
    }
    if (m.ChannelCount() != 513) state.SkipWithError("decoding lost channels");
}

void PlanFullWrite(benchmark::State& state)
{
    Model m;
    m.ReadBlockSize = m.WriteBlockSize = 16;
    FillFullDataSet(m);
    for (auto _ : state) {
        BeginWritePlan(m);
        Long blocks = 0;
        for (Long a = NextTransferAddress(m, 0); a <= kImageLastBlock; a = NextTransferAddress(m, a + 16)) ++blocks;
        benchmark::DoNotOptimize(blocks);
    }
}

BENCHMARK(EncodeFullImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeFullImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlanFullWrite)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zt::test

BENCHMARK_MAIN();
