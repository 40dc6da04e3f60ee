// Writes the seed corpus of the data-file fuzz target into the folder given as the
// only argument: new data sets of both deliverables, files filled at random, and
// a few that the program must refuse.
#include <fstream>
#include <iostream>

#include "Defaults.h"
#include "FuzzSupport.h"

namespace fs = std::filesystem;
using namespace zt;

namespace {

void Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FileOf(Context& ctx)
{
    RadioDataToFileCopy(ctx);
    return EncodeDataFile(ctx.model.RadioDataFileCopy, ctx.model.FileChannelList);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <seed folder>\n";
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    const fs::path empty = out / ".no-program-folder"; // no Init folder: the defaults alone

    for (const Variant* v : {&VhfVariant(), &UhfVariant()}) {
        for (int band = 0; band <= 1; ++band) {
            fuzz::FuzzEnv env(*v, empty);
            Context ctx = env.Ctx();
            fuzz::SetModelAndBand(ctx, band);
            NewData(ctx);
            Write(out / (v->modelId + "_new_" + std::to_string(band) + ".dat"), FileOf(ctx));
        }
    }

    const struct {
        const char* name;
        unsigned seed;
        int count;
        int band;
    } randomFiles[] = {{"random_full", 1, 513, 0}, {"random_vfo_only", 2, 1, 1}, {"random_some", 3, 37, 1}};
    std::string good;
    for (const auto& r : randomFiles) {
        fuzz::FuzzEnv env(VhfVariant(), empty);
        Context ctx = env.Ctx();
        fuzz::FillRandom(ctx, r.seed, r.count, r.band);
        good = FileOf(ctx);
        Write(out / (std::string(r.name) + ".dat"), good);
    }

    // Refused: a channel count and a band out of range, one byte short.
    std::string bad = good;
    bad[6831] = 0x02; // 514
    bad[6832] = 0x02;
    Write(out / "bad_count.dat", bad);
    bad = good;
    bad[8] = 2;
    bad[9] = 0;
    Write(out / "bad_band.dat", bad);
    Write(out / "bad_short.dat", good.substr(0, kDataFileSize - 1));
    return 0;
}
