#pragma once
// The whole radio image: the drivers that encode the data set into CommData
// before a write and decode it after a read, and the areas besides the
// channels (FM presets, options and power-on message, roger-beep sets, scan
// block). The channel slots are in ChannelCodec.h.
//
// A write runs: ClearCommData, WriteOK := true, SetCommData, BeginWritePlan,
// and sends only while WriteOK is still true. A read runs ClearCommData before
// the transfer and, after it, TakeReadImage.
//
// Encoders that fail clear WriteOK and show a message naming themselves
// ("SetCommDataByFrequencyError", "SetCommDataByOptionError",
// "SetCommDataByToneTipsError"; the calibration values "SetCommTestDataError").
#include "Context.h"

namespace zt {

inline constexpr Long kFmSlotAddress = 0x5900;     // presets 1 to 99, 4 bytes each
inline constexpr Long kFmVfoSlotAddress = 0x5A8C;  // FM list entry 99
inline constexpr Long kFmUsedBitmapAddress = 0x5A90;
inline constexpr Long kFmFlagBitmapAddress = 0x5AD0;
inline constexpr Long kPowerOnMessageAddress = 0x40A0;
inline constexpr Long kOptionAddress = 0x58C0;
inline constexpr Long kOption2Address = 0x5AA0;
inline constexpr Long kRogerBeepAddress = 0x5B00;
inline constexpr Long kScanBlockAddress = 0x47C0;

using RogerBeepSets = IndexedArray<RBToneSet, 1, 8>;

// Every byte of CommData := 0; EmgCommData and TestCommData are not touched.
void ClearCommData(Model& m);

// The data set takes the band the radio reported (RadioBand, RadioBandText)
// and its limits. A band this deliverable has no text for leaves the data
// set's band and limits as they were.
void ApplyRadioBand(Model& m);

// The end of a successful read: the data set takes the radio's band
// (ApplyRadioBand), is decoded from the image (GetCommData) and becomes the
// untitled "new.dat", its file copy equal to it.
void TakeReadImage(Context& ctx);

// Encodes the whole data set: scan block, channels and FM presets, options
// (only when the channels and presets encoded), roger-beep sets, and in test
// mode the calibration values.
void SetCommData(Context& ctx);

// Decodes the whole image: channel list and FM presets, scan block, options,
// roger-beep sets, and in test mode the calibration values.
void GetCommData(Context& ctx);

// Channels with their bitmaps, then the FM presets with theirs. False (and
// WriteOK false, a message) when a value has no form in the image.
bool SetCommDataByFrequency(Context& ctx);
void GetCommDataByFrequency(Context& ctx);

// The FM halves of the two above. SetCommFmPresets throws EncodeError.
void SetCommFmPresets(Model& m);
void GetCommFmPresets(const Variant& v, Model& m);

// Options and the power-on message.
bool SetCommDataByOption(Context& ctx);
void GetCommDataByOption(Model& m);
bool SetCommOption(Context& ctx);
void GetCommOption(Model& m);

// The eight roger-beep sets at 0x5B00-0x5BFF.
bool SetCommDataByToneTips(Context& ctx, const RogerBeepSets& sets);
void GetCommDataByToneTips(const Model& m, RogerBeepSets& sets);

// The scan block at 0x47C0-0x47CC (never transferred).
void SetCommBakData(Model& m);
void GetCommBakData(Model& m);

} // namespace zt
