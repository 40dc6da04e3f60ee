#pragma once
// The calibration values in the radio's calibration area (radio 0x7FC0 to
// 0x7FDF, TestCommData). Values 0 to 23 travel, in index order; values 6, 7,
// 8 and 18 to 22 take two bytes, high byte first, the others one byte. A slot
// keeps the value's low 8 or 16 bits.
#include "Context.h"

namespace zt {

// TestData(0..23) into all 32 bytes of TestCommData. A negative value has no
// byte form: then nothing is written, WriteOK := false and the message
// "SetCommTestDataError" is shown; the result is false.
bool SetCommTestData(Context& ctx);

// TestCommData back into TestData(0..23); TestData(24..31) keep their values.
void GetCommTestData(Model& m);

} // namespace zt
