#pragma once
#include "Model.h"

namespace zt {

// Sets DataBandRxText, DataBandTxText and the receive and transmit limits from
// DataBandText ("Rx(136 - 174 MHz) Tx(136 - 174 MHz)"). A text of another form
// cannot be parsed: the result is false and the model is left as it was.
bool ParseBandLimits(Model& m);

} // namespace zt
