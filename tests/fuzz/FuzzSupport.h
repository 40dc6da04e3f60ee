#pragma once
// What the fuzz targets of the data model and their seed generator share: a
// context with nothing but a program folder and silent, counting message boxes.
#include <memory>
#include <random>
#include <string>

#include "Band.h"
#include "Context.h"
#include "DataFile.h"
#include "FuzzCheck.h"

namespace zt::fuzz {

class CountingMessages final : public IMessages {
public:
    MsgAnswer Show(const std::string&, MsgButtons, MsgIcon, const std::string&) override
    {
        ++shown;
        return MsgAnswer::Ok;
    }
    int shown = 0;
};

// Only the services the data-file routines use are wired.
struct FuzzEnv {
    FuzzEnv(const Variant& v, const std::filesystem::path& folder) : variant(v), model(std::make_unique<Model>())
    {
        platform.programFolder = folder;
        platform.messages = &messages;
    }
    Context Ctx() { return Context{variant, platform, *model}; }

    const Variant& variant;
    CountingMessages messages;
    Platform platform;
    std::unique_ptr<Model> model;
};

// The model and band of a deliverable as start-up leaves them.
inline void SetModelAndBand(Context& ctx, int band)
{
    Model& m = ctx.model;
    m.RadioModel = ctx.variant.modelId;
    m.DataBand = static_cast<Integer>(band);
    m.DataBandText = BandText(ctx.variant, band);
    ParseBandLimits(m);
}

// A data set with every field filled from a seeded generator, a usable count and
// band, and unique channel numbers with the VFO first.
inline void FillRandom(Context& ctx, unsigned seed, int count, int band)
{
    Model& m = ctx.model;
    std::mt19937 gen(seed);
    std::string bytes(kDataFileSize, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
    DecodeDataFile(bytes, m.RadioDataAll, m.ChannelList);
    for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
    DecodeDataFile(bytes, m.RadioDataFileCopy, m.FileChannelList);
    m.ChannelCount() = static_cast<Integer>(count);
    for (int i = 0; i < count; ++i) m.ChannelList[i].ChNo = static_cast<Integer>(i == 0 ? kVfoChannelNo : i);
    SetModelAndBand(ctx, band);
    m.RadioDataAll.DataBand = static_cast<Integer>(band);
}

} // namespace zt::fuzz
