#pragma once
#include <array>
#include <string>

namespace zt {

// How a new data set picks the frequency of the VFO and of channel 1.
enum class DefaultFreqRule {
    Fixed,          // fixedDefaultFreqMHz
    MidReceiveBand, // (Fix(RxHigh) + RxLow + 1) / 2 of the current band
};

// The build parameters of one deliverable. Shared code branches on these fields;
// no routine holds a literal of one deliverable only.
struct Variant {
    std::string name;              // application title, program file, settings name
    std::string version;           // shown in the about box
    std::string modelId;           // "ZTVHF" / "ZTUHF"
    std::string modelDisplayName;  // what ModelShowName gives for modelId
    std::array<std::string, 2> bandTexts;
    double offsetLimitBand0Khz = 0;
    double offsetLimitBand1Khz = 0;
    int offsetBoxMaxLength = 0;          // channel editor's offset box
    long defaultChannelOffset = 0;       // in 10 Hz
    DefaultFreqRule defaultFreqRule = DefaultFreqRule::Fixed;
    double fixedDefaultFreqMHz = 0;
    std::array<std::string, 3> helpFiles;   // index 1 English, 2 Chinese
    std::array<std::string, 3> reportTitle; // index 1 English, 2 Chinese
    std::string fallbackTemplate;           // file name in the Init folder
    std::string factoryMarker;              // compared, never logged or shown
    bool txCheckUsesTxBand = false;         // channel editor's TX box
    bool nameAllowsSpaceToDash = false;     // codes 32 to 45 in name and message boxes
    bool fmPresetsByUsedBit = false;        // FM-preset decoding after a read
};

const Variant& VhfVariant();
const Variant& UhfVariant();

// The band text of index 0 or 1, else "".
std::string BandText(const Variant& v, int index);

} // namespace zt
