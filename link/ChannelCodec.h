#pragma once
// The channel slots of the radio image and their bitmaps, and the radio's
// character code of names and the power-on message.
//
// Radio image layout of the channel area (addresses of CommData):
//   0x0000-0x3FFF  512 slots of 32 bytes, channel n at (n - 1) * 32
//   0x4000-0x403F  scan bitmap: bit (n - 1) mod 8 of byte 0x4000 + (n - 1) / 8
//   0x4040-0x407F  used bitmap, same bit order
//   0x4080-0x409F  the VFO's slot (channel 513)
#include <string>
#include <string_view>

#include "CodecSupport.h"
#include "Model.h"

namespace zt {

inline constexpr Long kChannelSlotSize = 32;
inline constexpr Long kScanBitmapAddress = 0x4000;
inline constexpr Long kUsedBitmapAddress = 0x4040;
inline constexpr Long kVfoSlotAddress = 0x4080;
inline constexpr Byte kRadioBlankCode = 38;

// The radio code of the text's first character: "0"-"9" 0-9, "A"-"Z" 10-35,
// ":" 36, "-" 37, anything else (lower-case letters, an empty text) 38 = blank.
Byte CharToRadioCode(std::string_view text);

// The character of a radio code; 38 and above give a blank.
std::string RadioCodeToChar(Byte code);

// The slot address of a channel number (1 to 512, 513 = VFO), or -1.
Long ChannelSlotAddress(int chNo);

// Writes the 32-byte slot of a channel at the address. Throws EncodeError
// when a field does not fit its bits or a frequency is not in code form;
// the record itself is not changed.
void SetCommChannel(Model& m, const ChannelRecord& record, Long address);

// Decodes the slot at the address into the record, which comes in as the
// template for the fields the slot does not carry. A slot without a receive
// frequency only clears Used.
void GetCommChannel(const Model& m, ChannelRecord& record, Long address);

// The channel half of the whole-image encoding: every list entry into its slot
// and the used and scan bitmaps. The image must be cleared first. Throws
// EncodeError; the channels before the faulty one stay encoded.
void SetCommChannels(Model& m);

// The channel half of the decoding: rebuilds ChannelList and ChannelCount
// from the image. The used channels come in ascending number, the VFO last.
void GetCommChannels(Model& m);

} // namespace zt
