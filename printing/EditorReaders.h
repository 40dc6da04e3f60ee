#pragma once
// The editors as the report's sections read them: each reader loads its own
// instance of the dialog without showing it (its load handler runs in full),
// reads what its controls show into a plain record, and deletes the dialog
// again on every path, failures included. Nothing of the data set changes but
// the repairs the DTMF editor's load makes.
#include "AlertSection.h"
#include "ChannelSection.h"
#include "Context.h"
#include "DtmfSection.h"
#include "EmbeddedSection.h"
#include "FiveToneSection.h"
#include "OptionSection.h"
#include "TwoToneSection.h"

namespace zt {

ChannelEditorTexts ReadChannelEditor(Context& ctx);
OptionEditorTexts ReadOptionEditor(Context& ctx);
// Loading the DTMF editor repairs the live DTMF block, as it does when the user
// opens it; the repairs stay.
DtmfEditorTexts ReadDtmfEditor(Context& ctx);
// The 2-Tone and 5-Tone dialogs refill the edit copy RadioDataEdit when they
// load; nothing is copied back.
TwoToneEditorTexts ReadTwoToneEditor(Context& ctx);
FiveToneEditorTexts ReadFiveToneEditor(Context& ctx);
EmbeddedMessageTexts ReadEmbeddedMessage(Context& ctx);
AlertEditorTexts ReadAlertEditor(Context& ctx);

} // namespace zt
