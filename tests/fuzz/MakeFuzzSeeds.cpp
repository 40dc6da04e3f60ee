// Writes the seed corpora of the fuzz targets into the folder given as the only
// argument, one subfolder per target:
//   datafile/  new data sets of both deliverables, files filled at random, and a
//              few that the program must refuse;
//   image/     inputs of the image target: each starting image, a band change,
//              a used channel and a damaged slot;
//   frame/     the protocol's requests and replies;
//   ini/       settings and language files (byte-order marks, CRLF, repeated sections).
#include <fstream>
#include <iostream>

#include "Defaults.h"
#include "Frame.h"
#include "FuzzSupport.h"

namespace fs = std::filesystem;
using namespace zt;

namespace {

void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Text(const FrameBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string FileOf(Context& ctx)
{
    RadioDataToFileCopy(ctx);
    return EncodeDataFile(ctx.model.RadioDataFileCopy, ctx.model.FileChannelList);
}

void WriteDataFileSeeds(const fs::path& out, const fs::path& empty)
{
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
}

// Selector (bit 0 the UHF deliverable, bit 1 test mode, then 0 zeros, 1 a blank
// radio, 2 a full image), band code, then patches: address high, low, value.
void WriteImageSeeds(const fs::path& out)
{
    Write(out / "zeros", Text({0x00, 0x01}));
    Write(out / "blank_radio", Text({0x04, 0x01}));
    Write(out / "full_uhf_test_mode", Text({0x0B, 0x00}));
    Write(out / "full_band_without_text", Text({0x08, 0x19}));
    // Channel 1 used, its slot 145.125 MHz both ways.
    Write(out / "one_channel", Text({0x00, 0x01, 0x40, 0x40, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x25, 0x00, 0x02,
                                     0x51, 0x00, 0x03, 0x14}));
    // A used channel over an erased slot, and no VFO: a radio without any channel.
    Write(out / "no_channel", Text({0x04, 0x01, 0x40, 0x40, 0x01}));
}

void WriteFrameSeeds(const fs::path& out)
{
    const FrameBytes program = {'P', 'R', 'O', 'G', 'R', 'A', 'M'};
    Write(out / "program", Text(BuildFrame(program)));
    Write(out / "program_reply", Text(BuildFrame({'Z', 'T', kAckByte})));
    Write(out / "identify", Text(BuildFrame({0x02})));
    FrameBytes identify = {'I', 'Z', 'T', 'V', 'H', 'F', 0, 0, 1, 'V', '1', '0', '0', 0, 0, kAckByte};
    Write(out / "identify_reply", Text(BuildFrame(identify)));
    FrameBytes block = {0x57, 0x7A, 0x10, 0x10};
    for (int i = 0; i < 16; ++i) block.push_back(static_cast<Byte>(i < 8 || i > 11 ? 0xFF : '1' + i - 8));
    block.push_back(kAckByte);
    Write(out / "password_block", Text(BuildFrame(block)));
    Write(out / "read_request", Text(BuildFrame({0x52, 0x00, 0x00, 0x10})));
    Write(out / "end", Text(BuildFrame({'E', 'N', 'D'})));
    Write(out / "ack", std::string(1, static_cast<char>(kAckByte)));
}

void WriteIniSeeds(const fs::path& out)
{
    // Selector of the section, of the key, value length, value, then the file.
    const auto seed = [](char section, char key, const std::string& value, const std::string& file) {
        return std::string{section, key, static_cast<char>(value.size())} + value + file;
    };
    const std::string setup = "[language]\nIsFirstRun=0\nSkin=1\ncomPort=3\nHandshaking=0\nStopBit=1\n";
    Write(out / "setup_replace", seed(0, 4, "7", setup));
    Write(out / "setup_new_key", seed(0, 1, "12", setup));
    Write(out / "setup_new_section", seed(1, 1, "x", setup));
    Write(out / "language_bom_crlf",
          seed(2, 0, " 5 ", "\xEF\xBB\xBF[OTHER]\r\n2002=Port error\r\n2003=No reply\r\n\r\n[MSG]\r\n9001=Save?\r\n"));
    const std::string twoBoms = "\xEF\xBB\xBF\xEF\xBB\xBF";
    Write(out / "setup_two_boms", seed(0, 4, "7", twoBoms + setup));
    Write(out / "two_boms_only", seed(1, 1, "x", twoBoms));
    Write(out / "repeated_sections", seed(0, 2, "v", "[A]\na=1\n[B]\nb=2\n[a]\nc=3\n;d=4\n"));
    Write(out / "no_final_line_end", seed(0, 0, "quoted", "[S]\nk = \"q\"\n  \nz=9"));
    Write(out / "empty", seed(1, 3, "1", ""));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <seed folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path empty = root / ".no-program-folder"; // no Init folder: the defaults alone
    WriteDataFileSeeds(root / "datafile", empty);
    WriteImageSeeds(root / "image");
    WriteFrameSeeds(root / "frame");
    WriteIniSeeds(root / "ini");
    return 0;
}
