#include "Defaults.h"

namespace zt {

// The least a new data set needs until the full defaults are built: the VFO alone.
void NewData(Context& ctx)
{
    Model& m = ctx.model;
    m.ClipboardFilled = {};
    m.FileIsUntitled = -1;
    m.DataFileName = "new.dat";
    m.BookFileName = "new.cb";
    m.ChannelCount() = 1;
    ChannelRecord vfo;
    vfo.ChNo = kVfoChannelNo;
    vfo.Used = 1;
    m.ChannelList[0] = vfo;
}

void InitRadioInfoDefaults(Context&) {}

} // namespace zt
