#pragma once
// The default data set: the defaults of every block, the VFO and the first
// channel, and the template file of the model and band that normally replaces them.
#include <string>
#include <string_view>

#include "Context.h"

namespace zt {

// Builds a new data set for the current model and band: every block's defaults,
// the VFO and channel 1, the roger-beep sets, then (while TemplateEditMode is 0)
// the template of the Init folder. The result is the untitled "new.dat" and equals
// its file copy.
void NewData(Context& ctx);
// NewData, then the main window redraws (when there is one).
void NewDataFile(Context& ctx);

// The defaults of the DTMF, 2-Tone and 5-Tone blocks, the options, the scan and
// alert blocks and the communication book, in that order.
void ResetSettingsData(Model& m);
void InitDtmfDefaults(Model& m);
// The 2-Tone header; the list is left alone.
void InitTwoToneDefaults(Model& m);
// The 2-Tone list and the 5-Tone block. The names of the 2-Tone and 5-Tone
// entries and info codes and the 5-Tone PTT codes keep what they held.
void InitToneTablesDefaults(Model& m);
void InitOptionDefaults(Model& m);
void InitScanDefaults(Model& m);
void InitAlertDefaults(Model& m);
void ResetCommBook(Model& m);
void InitFmListDefaults(Model& m);
// Roger-beep sets 1 to 5; the tones not set and sets 6 to 8 keep their values.
void InitRogerBeepDefaults(Model& m);

// The frequency of the VFO and channel 1 of a new data set as "000.0000" MHz text:
// fixed, or the middle of the current receive band, as the deliverable defines it.
std::string DefaultFreqText(const Context& ctx);

// A channel record with the channel defaults: no frequency, not used, scan on,
// the deliverable's default offset, 25 kHz bandwidth, power 2.
ChannelRecord DefaultChannel(const Variant& variant, Integer channelNo);
// DefaultChannel with both frequencies from the MHz text, in use.
ChannelRecord NewChannelWithFreq(const Variant& variant, Integer channelNo, std::string_view mhzText);

// The VFO record into ChannelList entry 0 and the FM VFO into FM list entry 99.
void InitVfoDefaults(const Context& ctx);
// Appends channel 1 at the default frequency.
void AddFirstChannel(const Context& ctx);

// Loads the template of the current model and band from the Init folder; without
// it, the deliverable's band-1 template adapted to the current band with the VFO
// alone; without that either, the data set stays and the file copy mirrors it.
void LoadInitTemplate(Context& ctx);

// The defaults of the radio's identification record (today's date from the clock).
void InitRadioInfoDefaults(Context& ctx);

} // namespace zt
