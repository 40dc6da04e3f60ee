// libFuzzer target of the radio image decoder: whatever a radio sends, the data
// set decoded from it is saved to a data file that opens again, unchanged; and
// the image encoded from it decodes and encodes to the same bytes once more.
//
// Input: a byte that picks the deliverable, test mode and the image to start
// from (zeros, a blank radio of FF bytes, or a full data set's image), the band
// code of the radio's identify reply, then patches of three bytes: address high,
// address low, value (addresses from 0x5C00 on go to the calibration area).
#include <cstdint>

#include "CodecFixture.h"
#include "Exchange.h"
#include "FuzzSupport.h"
#include "ImageCodec.h"
#include "SafeFile.h"

namespace fs = std::filesystem;
using namespace zt;

namespace {

// The image a data set encodes to, calibration area included.
std::vector<Byte> EncodedImage(Context& ctx)
{
    Model& m = ctx.model;
    ClearCommData(m);
    m.WriteOK = true;
    SetCommData(ctx);
    std::vector<Byte> image = m.CommData;
    image.insert(image.end(), m.TestCommData.begin(), m.TestCommData.end());
    return image;
}

struct Fixture {
    Fixture()
    {
        for (const Variant* v : {&VhfVariant(), &UhfVariant()}) {
            // The data set before the read: every field its own valid value.
            fuzz::FuzzEnv env(*v, scratch.path());
            Context ctx = env.Ctx();
            fuzz::SetModelAndBand(ctx, 1);
            test::FillFullDataSet(ctx.model);
            RadioDataToFileCopy(ctx);
            EncodedImage(ctx);
            fullImage = ctx.model.CommData;
            (v == &VhfVariant() ? vhf : uhf) = std::move(env.model);
        }
    }
    fuzz::ScratchFolder scratch{"image"};
    std::unique_ptr<Model> vhf, uhf;
    std::vector<Byte> fullImage;
};

Fixture& TheFixture()
{
    static Fixture f;
    return f;
}

// What the end of a successful read does with the image, after the identify
// reply handed on that band code.
void Decode(Context& ctx, Byte code)
{
    Model& m = ctx.model;
    m.RadioBand = IdentifyBand(code);
    m.RadioBandText = BandText(ctx.variant, m.RadioBand);
    TakeReadImage(ctx);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    Fixture& f = TheFixture();
    const Variant& variant = (data[0] & 1) ? UhfVariant() : VhfVariant();
    fuzz::FuzzEnv env(variant, f.scratch.path());
    *env.model = &variant == &VhfVariant() ? *f.vhf : *f.uhf;
    Context ctx = env.Ctx();
    Model& m = ctx.model;
    m.IsTestMode = (data[0] >> 1) & 1;
    switch ((data[0] >> 2) % 3) {
    case 0: ClearCommData(m); break;
    case 1: m.CommData.assign(kCommDataSize, 0xFF); break;
    default: m.CommData = f.fullImage; break;
    }
    for (std::size_t i = 2; i + 2 < size; i += 3) {
        const int address = data[i] * 256 + data[i + 1];
        if (address < static_cast<int>(kCommDataSize)) m.CommData[static_cast<std::size_t>(address)] = data[i + 2];
        else m.TestCommData[static_cast<std::size_t>(address) % kTestCommDataSize] = data[i + 2];
    }

    Decode(ctx, data[1]);
    FUZZ_ASSERT(env.messages.shown == 0);
    FUZZ_ASSERT(m.ChannelCount() >= 0 && m.ChannelCount() <= kMaxChannels);

    // Saved, the data set opens again and saves to the same bytes.
    const fs::path saved = f.scratch.path() / "read.dat";
    const fs::path again = f.scratch.path() / "again.dat";
    FUZZ_ASSERT(WriteDataFile(ctx, saved.string()));
    fuzz::FuzzEnv reopened(variant, f.scratch.path());
    Context ctx2 = reopened.Ctx();
    fuzz::SetModelAndBand(ctx2, 1);
    FUZZ_ASSERT(ReadDataFile(ctx2, saved.string()));
    FUZZ_ASSERT(reopened.messages.shown == 0);
    FUZZ_ASSERT(!IsDataModified(*reopened.model));
    FUZZ_ASSERT(WriteDataFile(ctx2, again.string()));
    FUZZ_ASSERT(ReadRegularFile(again) == ReadRegularFile(saved));

    // The decoded data set encodes; that image decodes and encodes to itself.
    const std::vector<Byte> first = EncodedImage(ctx);
    FUZZ_ASSERT(m.WriteOK && env.messages.shown == 0);
    GetCommData(ctx);
    FUZZ_ASSERT(EncodedImage(ctx) == first);
    FUZZ_ASSERT(m.WriteOK && env.messages.shown == 0);
    return 0;
}
