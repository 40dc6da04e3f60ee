/*
 * Prepares the model at program start. It sets fixed defaults and band limits, checks the
 * operating system and reads the setup file's port and line settings. It then builds a new default
 * data set and the built-in texts, calls the splash callback, and loads the test data and feature
 * flags. The helpers depend on their order inside Main: CheckPort needs IsVistaOS from
 * CheckOperatingSystem and ComPort from ReadSetup.
 */
#include "Startup.h"

#include <optional>
#include <system_error>

#include "Band.h"
#include "Defaults.h"
#include "IniFile.h"
#include "LangText.h"
#include "NumberText.h"
#include "PortList.h"
#include "PrintText.h"
#include "SafeFile.h"
#include "Settings.h"
#include "TestData.h"
#include "TransferPlanner.h"

namespace zt {
namespace {

constexpr const char* kSetupSection = "language";

// A value that is missing or rejected by TextToInt16 gives the fallback.
Integer ReadSetupInteger(const Context& ctx, const char* key, Integer fallback)
{
    return TextToInt16(ini::ReadString(SetupFilePath(ctx), kSetupSection, key)).value_or(fallback);
}

void CheckOperatingSystem(Context& ctx)
{
    // IsVistaOS is 1 only for platform id 2 with version 6.0. A failed query shows a message and
    // sets it to 0.
    const auto os = ctx.platform.osVersion->Query();
    if (!os) {
        ctx.Messages().Show("未知操作系统", MsgButtons::Ok);
        ctx.model.IsVistaOS = 0;
        return;
    }
    ctx.model.IsVistaOS = (os->platformId == 2 && os->major == 6 && os->minor == 0) ? 1 : 0;
}

void ReadSetup(Context& ctx)
{
    Model& m = ctx.model;
    const auto file = SetupFilePath(ctx);
    // IsFirstRun uses -1 for true and 0 for false; an unreadable value counts as false.
    m.IsFirstRun = TextToBool(ini::ReadString(file, kSetupSection, "IsFirstRun")).value_or(false) ? -1 : 0;
    (void)ini::ReadString(file, kSetupSection, "Skin");
    m.ComPort = ReadSetupInteger(ctx, "comPort", 0);
    m.Handshaking = ReadSetupInteger(ctx, "Handshaking", 0);
    m.StopBit = ReadSetupInteger(ctx, "StopBit", 1);
    m.FactoryFres = ReadSetupInteger(ctx, "FactoryFres", 0);
    if (m.TemplateEditMode != 0) m.IsFirstRun = 0;
}

void CheckPort(Context& ctx)
{
    Model& m = ctx.model;
    // The port is replaced by the first listed one only when IsVistaOS is 0 and the stored port
    // does not exist.
    if (m.IsVistaOS == 0 && !ComPortExists(*ctx.platform.serialPorts, m.ComPort))
        m.ComPort = static_cast<Integer>(FirstComPort(*ctx.platform.serialPorts));
    // The first-run mark is written back as 0, so the next start is not a first run.
    if (m.IsFirstRun) ini::WriteString(SetupFilePath(ctx), kSetupSection, "IsFirstRun", "0");
    SaveComPort(ctx, m.ComPort);
}

void ClearGridEditState(Model& m)
{
    m.GridEditState = {};
}

// Setting.ini: four 16-bit little-endian flags. They are read and then cleared
// whatever they held; a missing file is created empty. Only a regular file is
// read: anything else in its place counts as missing and is left alone.
void ReadFeatureFlags(Context& ctx)
{
    Model& m = ctx.model;
    const auto path = SettingFilePath(ctx);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) SaveFileSafely(path, {});
    const auto bytes = ReadRegularFile(path, 8);
    if (bytes && bytes->size() == 8) {
        const auto byte = [&](int k) { return static_cast<unsigned char>((*bytes)[static_cast<std::size_t>(k)]); };
        // Flag i is byte 2i plus byte 2i+1 shifted left by 8. A file of any other length is not
        // decoded.
        for (int i = 0; i < 4; ++i) m.FeatureFlags[i] = static_cast<Integer>(byte(2 * i) | (byte(2 * i + 1) << 8));
    }
    m.FeatureFlags = {};
}

} // namespace

void Main(Context& ctx, const std::function<void()>& showSplash)
{
    Model& m = ctx.model;
    InitIndexRanges(m);
    m.LogEnabled = 0;
    m.TemplateEditMode = 0;
    m.SilentNew = 0;

    UseDotAsDecimalSeparator(ctx);

    m.LangIndex = 1;
    m.LangFileName = "english.ini";
    m.LangFilePath = "/language/" + m.LangFileName;
    m.EditChannelNo = 0;
    m.PassWord.clear();

    m.FmLow = 76.0;
    m.FmHigh = 108.0;
    m.RadioModel = ctx.variant.modelId;
    m.DataBand = 1;
    m.DataBandText = BandText(ctx.variant, 1);
    m.RadioVersion = "V100";
    m.ModelDisplayName = ModelShowName(ctx.variant, m.RadioModel);
    // The limits come from the text BandText gives for band 1. If that text cannot be parsed, the
    // limits stay as they were.
    ParseBandLimits(m);
    m.ReadBlockSize = 16;
    m.WriteBlockSize = 16;

    CheckOperatingSystem(ctx);
    ReadSetup(ctx);
    CheckPort(ctx);

    ClearGridEditState(m);
    NewData(ctx);
    InitRadioInfoDefaults(ctx);
    InitMessageTexts(m);
    InitDialogButtonTexts(m);
    InitPrintText(ctx);

    // The splash callback runs after the data set and texts exist, but before the test data and
    // feature flags are read.
    if (showSplash) showSplash();

    InitTestData(ctx);
    ReadFeatureFlags(ctx);
}

} // namespace zt
