// libFuzzer target of the data-file reader: any input, taken as a data file or a
// template, must neither crash nor change the data set when it is refused; an
// accepted data file must be written back unchanged but for the stamped header.
#include <cstdint>
#include <fstream>

#include "ChannelList.h"
#include "FuzzSupport.h"
#include "SafeFile.h"

namespace fs = std::filesystem;
using namespace zt;

namespace {

// Built once for the whole run: a scratch folder plus a baseline model filled from seed 99 with 20
// channels on band 1, named current.dat and marked untitled with -1. The local env dies at the end
// of the constructor; only its model is kept.
struct Fixture {
    Fixture()
    {
        folder = scratch.path();
        input = folder / "input.dat";
        output = folder / "output.dat";
        fuzz::FuzzEnv env(VhfVariant(), folder);
        Context ctx = env.Ctx();
        fuzz::FillRandom(ctx, 99, 20, 1);
        ctx.model.DataFileName = "current.dat";
        // -1 differs from what an accepted read sets (0), so AsDataFile's check of 0 shows the
        // read stored it, while AsTemplate checks the value is kept.
        ctx.model.FileIsUntitled = -1;
        baseline = std::move(env.model);
    }
    fuzz::ScratchFolder scratch{"datafile"};
    fs::path folder, input, output;
    std::unique_ptr<Model> baseline; // the data set every input starts from
};

Fixture& TheFixture()
{
    // A function-local static, so the first input builds it and every later input reuses it; its
    // scratch folder goes at exit.
    static Fixture f;
    return f;
}

// Every part of the model a refused read must leave alone: live and file-copy data, both channel
// lists, model, band, band limits, file name and untitled flag.
bool SameDataSet(const Model& a, const Model& b)
{
    return a.RadioDataAll == b.RadioDataAll && a.ChannelList == b.ChannelList &&
           a.RadioDataFileCopy == b.RadioDataFileCopy && a.FileChannelList == b.FileChannelList &&
           a.RadioModel == b.RadioModel && a.DataBand == b.DataBand && a.DataBandText == b.DataBandText &&
           a.RxLow == b.RxLow && a.RxHigh == b.RxHigh && a.TxLow == b.TxLow && a.TxHigh == b.TxHigh &&
           a.DataFileName == b.DataFileName && a.FileIsUntitled == b.FileIsUntitled;
}

// The channel-list routines on whatever the file held.
void UseChannelList(Context& ctx, const std::string& bytes)
{
    Model& m = ctx.model;
    (void)ChannelNumberList(m);
    RepairChannelRefs(m);
    RepairChannelSignalling(ctx);
    RepairAlertSignalling(m);
    // Safe because an accepted file has kDataFileSize bytes. a is always odd and b always even, so
    // the two positions never coincide; bytes 3 and 5 give a = 7, b = 12.
    const int a = static_cast<unsigned char>(bytes[0]) * 2 + 1;
    const int b = static_cast<unsigned char>(bytes[1]) * 2 + 2;
    CopyChannel(m, 0, a);
    PasteChannel(m, 0, b);
    CutChannel(m, 0, b);
    PasteChannel(m, 0, a);
    DeleteChannel(m, b);
    FUZZ_ASSERT(m.ChannelCount() >= 0 && m.ChannelCount() <= kMaxChannels);
    (void)IsDataModified(m);
}

void AsDataFile(const std::string& bytes)
{
    Fixture& f = TheFixture();
    fuzz::FuzzEnv env(VhfVariant(), f.folder);
    *env.model = *f.baseline;
    Context ctx = env.Ctx();

    // A refusal shows exactly one message and leaves the data set as the baseline had it.
    if (!ReadDataFile(ctx, f.input.string())) {
        FUZZ_ASSERT(env.messages.shown == 1);
        FUZZ_ASSERT(SameDataSet(*env.model, *f.baseline));
        return;
    }
    Model& m = *env.model;
    FUZZ_ASSERT(env.messages.shown == 0);
    FUZZ_ASSERT(bytes.size() == kDataFileSize);
    FUZZ_ASSERT(m.ChannelCount() >= 0 && m.ChannelCount() <= kMaxChannels);
    FUZZ_ASSERT(m.DataBand == 0 || m.DataBand == 1);
    FUZZ_ASSERT(!IsDataModified(m));
    FUZZ_ASSERT(m.FileIsUntitled == 0);

    // Written back, the file is the input with the header stamped.
    FUZZ_ASSERT(WriteDataFile(ctx, f.output.string()));
    // The expected file: bytes 0 to 7 become the variant's model id as 8-byte fixed text, bytes 10
    // to 13 become "V100", all other bytes stay as read.
    std::string expected = bytes;
    FixText<8> model;
    model.Set(ctx.variant.modelId);
    expected.replace(0, 8, model.Raw());
    expected.replace(10, 4, "V100");
    FUZZ_ASSERT(ReadRegularFile(f.output) == expected);

    UseChannelList(ctx, bytes);
}

void AsTemplate(bool forced)
{
    Fixture& f = TheFixture();
    fuzz::FuzzEnv env(VhfVariant(), f.folder);
    *env.model = *f.baseline;
    Context ctx = env.Ctx();
    Model& m = *env.model;

    const bool taken = forced ? LoadInitFileForced(ctx, f.input) : LoadInitFile(ctx, f.input);
    FUZZ_ASSERT(env.messages.shown == 0);
    FUZZ_ASSERT(m.FileIsUntitled == f.baseline->FileIsUntitled);
    FUZZ_ASSERT(!IsDataModified(m));
    FUZZ_ASSERT(m.RadioDataFileCopy == m.RadioDataAll);
    // A refused template still stamps the live header with model id and version, with the band
    // kept at the baseline's.
    if (!taken) {
        // Only the stamp of the live header and the file copy may have changed.
        RadioDataFile stamped = f.baseline->RadioDataAll;
        stamped.ModelId.Set(ctx.variant.modelId);
        stamped.DataVersion.Set("V100");
        stamped.DataBand = f.baseline->DataBand;
        FUZZ_ASSERT(m.RadioDataAll == stamped);
        FUZZ_ASSERT(m.ChannelList == f.baseline->ChannelList);
        FUZZ_ASSERT(m.RadioModel == f.baseline->RadioModel && m.DataBand == f.baseline->DataBand);
        return;
    }
    FUZZ_ASSERT(m.ChannelCount() >= 1 && m.ChannelCount() <= kMaxChannels);
    // A forced load must leave exactly one channel and the variant's model id.
    if (forced) FUZZ_ASSERT(m.ChannelCount() == 1 && m.RadioModel == ctx.variant.modelId);
}

} // namespace

// The input is written to input.dat once, then read three ways. Each reader starts from its own
// copy of the baseline, so no reader sees another's changes; a failed write aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fixture& f = TheFixture();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(f.input, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) std::abort();
    }
    AsDataFile(bytes);
    AsTemplate(false);
    AsTemplate(true);
    return 0;
}
