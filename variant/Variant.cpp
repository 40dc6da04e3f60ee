/*
 * Builds the parameters of the two deliverables. Each is built once, on its first call, by a
 * lambda that fills a function-local static, which is then returned by reference. BandText picks
 * one of a variant's two band texts by index.
 */
#include "Variant.h"

namespace zt {

const Variant& VhfVariant()
{
    static const Variant v = [] {
        Variant x;
        x.name = "ZT_VHF";
        x.version = "1.0.3";
        x.modelId = "ZTVHF";
        x.modelDisplayName = "ZT-VHF";
        x.bandTexts = {"Rx(136 - 174 MHz) Tx(136 - 174 MHz)", "Rx(144 - 146 MHz) Tx(144 - 146 MHz)"};
        // Each offset limit equals the width of its band: 174 − 136 MHz = 38000 kHz and 146 − 144
        // MHz = 2000 kHz.
        x.offsetLimitBand0Khz = 38000;
        x.offsetLimitBand1Khz = 2000;
        x.offsetBoxMaxLength = 8;
        // In 10 Hz units, 60000 is an offset of 600 kHz.
        x.defaultChannelOffset = 60000;
        x.defaultFreqRule = DefaultFreqRule::Fixed;
        x.fixedDefaultFreqMHz = 144.5;
        x.helpFiles = {"", "ZT_VHFE.chm", "ZT_VHFC.chm"};
        x.reportTitle = {"", "ZT_VHF Radio Programming Information", "ZT_VHF 对讲机编程信息"};
        x.fallbackTemplate = "ZTVHF_1.dat";
        x.factoryMarker = ZT_VHF_FACTORY_MARKER;
        x.txCheckUsesTxBand = false;
        x.nameAllowsSpaceToDash = true;
        x.fmPresetsByUsedBit = false;
        return x;
    }();
    return v;
}

const Variant& UhfVariant()
{
    static const Variant v = [] {
        Variant x;
        x.name = "ZT_UHF";
        x.version = "1.0.3";
        x.modelId = "ZTUHF";
        x.modelDisplayName = "ZT-UHF";
        x.bandTexts = {"Rx(400 - 523 MHz) Tx(400 - 480 MHz)", "Rx(430 - 432 MHz) Tx(430 - 432 MHz)"};
        // 523 − 400 MHz gives 123000 kHz, the receive width of band 0.
        x.offsetLimitBand0Khz = 123000;
        x.offsetLimitBand1Khz = 2000;
        x.offsetBoxMaxLength = 9;
        x.defaultChannelOffset = 0;
        // For band 0, the rule in Variant.h gives (523 + 400 + 1) / 2 = 462 MHz instead of a fixed
        // value.
        x.defaultFreqRule = DefaultFreqRule::MidReceiveBand;
        x.fixedDefaultFreqMHz = 0;
        x.helpFiles = {"", "ZT_UHFE.chm", "ZT_UHFC.chm"};
        x.reportTitle = {"", "ZT_UHF Radio Programming Information", "ZT_UHF 对讲机编程信息"};
        x.fallbackTemplate = "ZTUHF_1.dat";
        x.factoryMarker = ZT_UHF_FACTORY_MARKER;
        x.txCheckUsesTxBand = true;
        x.nameAllowsSpaceToDash = false;
        x.fmPresetsByUsedBit = true;
        return x;
    }();
    return v;
}

std::string BandText(const Variant& v, int index)
{
    // An index other than 0 or 1, such as -1 or 2, yields "" and never reads past the two-element
    // array.
    return (index == 0 || index == 1) ? v.bandTexts[static_cast<std::size_t>(index)] : std::string();
}

} // namespace zt
