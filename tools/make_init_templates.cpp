// Writes the Init templates of both deliverables, one per band, from the
// program's own defaults: a new data set built without any template, saved as a
// data file. The build runs it into the Init folder beside the programs.
//
//   make_init_templates <Init folder>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Band.h"
#include "Context.h"
#include "DataFile.h"
#include "Defaults.h"
#include "SerialDeviceMap.h"

namespace {

using namespace zt;

// Any message means the save failed; it goes to the build log.
class ReportingMessages final : public IMessages {
public:
    MsgAnswer Show(const std::string& text, MsgButtons, MsgIcon, const std::string&) override
    {
        std::cerr << "make_init_templates: " << text << "\n";
        failed = true;
        return MsgAnswer::Ok;
    }
    bool failed = false;
};

class NoFileDialogs final : public IFileDialogs {
public:
    std::optional<std::string> OpenFile(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const std::string&, const std::string&, const std::string&,
                                        ReplacePrompt) override
    {
        return std::nullopt;
    }
};

bool WriteTemplate(const Variant& variant, int band, const std::filesystem::path& folder)
{
    ReportingMessages messages;
    NoFileDialogs fileDialogs;
    SystemLocale locale;
    SystemOsVersion osVersion;
    SystemClock clock;
    LinuxSerialDeviceMap serialPorts(folder / "ports");
    Platform platform;
    platform.programFolder = folder.parent_path();
    platform.messages = &messages;
    platform.fileDialogs = &fileDialogs;
    platform.locale = &locale;
    platform.osVersion = &osVersion;
    platform.serialPorts = &serialPorts;
    platform.clock = &clock;

    auto model = std::make_unique<Model>();
    Context ctx{variant, platform, *model};
    model->RadioModel = variant.modelId;
    model->DataBand = static_cast<Integer>(band);
    model->DataBandText = BandText(variant, band);
    if (!ParseBandLimits(*model)) {
        std::cerr << "make_init_templates: no band " << band << " in " << variant.name << "\n";
        return false;
    }
    model->TemplateEditMode = 1; // the defaults alone, no template of an earlier run
    NewData(ctx);

    const auto file = folder / (variant.modelId + "_" + std::to_string(band) + ".dat");
    return WriteDataFile(ctx, file.string()) && !messages.failed;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_init_templates <Init folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "make_init_templates: cannot create " << folder << ": " << ec.message() << "\n";
        return 1;
    }
    for (const Variant* v : {&VhfVariant(), &UhfVariant()}) {
        for (int band : {0, 1}) {
            if (!WriteTemplate(*v, band, folder)) return 1;
        }
    }
    return 0;
}
