#pragma once
// The editors as the report's sections read them: each reader loads its own
// instance of the dialog without showing it (its load handler runs in full),
// reads what its controls show into a plain record, and deletes the dialog
// again on every path, failures included. Nothing of the data set changes.
#include "ChannelSection.h"
#include "Context.h"
#include "OptionSection.h"

namespace zt {

ChannelEditorTexts ReadChannelEditor(Context& ctx);
OptionEditorTexts ReadOptionEditor(Context& ctx);

} // namespace zt
