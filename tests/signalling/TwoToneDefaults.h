#pragma once
// The 2-Tone block of a new data set, which the 2-Tone tests start from.
#include <memory>

#include "Defaults.h"
#include "Model.h"

namespace zt::test {

inline T2ToneData DefaultTone2Block()
{
    auto m = std::make_unique<Model>();
    InitTwoToneDefaults(*m);
    InitToneTablesDefaults(*m);
    return m->RadioData().Tone2Data;
}

} // namespace zt::test
