#pragma once
// The commands that start a transfer with the radio: read the whole
// configuration into the data set, write the data set into the radio, and read
// the radio's identification area for the identification viewer. The main
// window's menu items and toolbar buttons reach them through RadioTransfer
// (link/forms), which supplies the windows.
#include "Exchange.h"

namespace zt {

// The notice when the data set holds only the VFO (the same in both languages).
inline constexpr const char* kMsgOneChannelReserved = "One normal channel must be reserved";
// Key of section "MSG" of the language file: the save question before a read.
inline constexpr const char* kMsgKeySaveBeforeRead = "9001";

// Read from the radio: offers to save a modified data set (Yes saves, No and
// Cancel go on), opens the port, asks for confirmation, clears the image,
// starts the first read pass and shows the progress window until the transfer
// has ended. The data set changes only when the read succeeds.
void ReadRadioCommand(Exchange& exchange);

// Write to the radio: refused at once when the data set holds only the VFO;
// opens the port, asks for confirmation, encodes the data set and plans the
// write, and shows the progress window while the encoding succeeded.
void WriteRadioCommand(Exchange& exchange);

// Read the identification area: no question and no progress window; the
// identification viewer opens when the read has succeeded.
void ReadIdentificationCommand(Exchange& exchange);

} // namespace zt
