#pragma once
// The radio's identification record (radio 0x7A00-0x7AFF, EmgCommData).
#include <string>

#include "Model.h"

namespace zt {

// Decodes EmgCommData into every value of RadioInfo. Cannot fail.
void ParseRadioInfo(Model& m);

// "V" major "." minor with at least two digits: 1, 0 gives "V1.00".
std::string VersionText(Byte major, Byte minor);

} // namespace zt
