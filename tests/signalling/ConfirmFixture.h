#pragma once
// What the OK of a tone dialog is tested on: a new data set with two channels
// (one above the memory channels, then channel 1, the one under test), in a
// test environment whose main window counts its redraws.
#include "Defaults.h"
#include "Fakes.h"
#include "VariantParam.h"

namespace zt::test {

class ConfirmFixture : public EachVariant {
protected:
    ConfirmFixture() : env(V())
    {
        env.ctx.view = &view;
        ResetSettingsData(m);
        m.ChannelCount() = 2;
        m.ChannelList[0].ChNo = 513;
        m.ChannelList[1].ChNo = 1;
    }

    TestEnv env;
    CountingView view;
    Model& m = *env.model;
};

} // namespace zt::test
