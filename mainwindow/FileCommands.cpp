/*
 * Carries out the main window's file commands. Each asks its questions through ctx.Messages, takes
 * names from the platform's file dialogs and leaves the work to WriteDataFile, ReadDataFile and
 * NewDataFile. FileSave falls back to FileSaveAs for an untitled data set. FileNew and SetInit
 * share AskToSaveBeforeNew, but only SetInit acts on its answer. SetInit keeps SilentNew at -1 for
 * the length of the command and sets it back to 0 on both of its returns.
 */
#include "FileCommands.h"

#include "DataFile.h"
#include "Defaults.h"
#include "LangText.h"
#include "SharedText.h"

namespace zt {
namespace {

// All blanks or an empty string give an empty string; "  Save?" gives "Save?".
std::string WithoutLeadingBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// What the user answered to New's save question.
enum class SaveQuestion { NotAsked, Saved, NotSaved, Declined, Cancelled };

SaveQuestion AskToSaveBeforeNew(Context& ctx, CommonDialog& dlg)
{
    // The text is fetched before the modified check, so it is read even when no question follows.
    const std::string question =
        WithoutLeadingBlanks(GetLangMsgText(ctx, kMsgKeySaveBeforeNew, kSaveQuestionChars));
    if (!IsDataModified(ctx.model)) return SaveQuestion::NotAsked;
    switch (ctx.Messages().Show(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
    // Yes runs FileSave, which may turn into Save As; its result tells Saved from NotSaved.
    case MsgAnswer::Yes: return FileSave(ctx, dlg) ? SaveQuestion::Saved : SaveQuestion::NotSaved;
    case MsgAnswer::No: return SaveQuestion::Declined;
    default: return SaveQuestion::Cancelled;
    }
}

} // namespace

bool FileSave(Context& ctx, CommonDialog& dlg)
{
    Model& m = ctx.model;
    // Any nonzero FileIsUntitled counts as untitled.
    if (m.FileIsUntitled != 0) return FileSaveAs(ctx, dlg);
    const std::string question = "\"" + FileNameOf(m.DataFileName) + "\"" + InLang(m.Texts.MsgOverwrite, m.LangIndex);
    if (ctx.Messages().Show(question, MsgButtons::OkCancel, MsgIcon::Question) != MsgAnswer::Ok) return false;
    return WriteDataFile(ctx);
}

bool FileSaveAs(Context& ctx, CommonDialog& dlg)
{
    dlg.FileName = ctx.model.DataFileName;
    const auto chosen = ctx.platform.fileDialogs->SaveFile({}, dlg.Filter, dlg.FileName);
    // No value (box cancelled) or an empty name returns before anything is written; dlg.FileName
    // then keeps DataFileName from above.
    if (!chosen || chosen->empty()) return false;
    dlg.FileName = *chosen;
    return WriteDataFile(ctx, *chosen);
}

void FileNew(Context& ctx, CommonDialog& dlg)
{
    Model& m = ctx.model;
    // The answer is not used here: whatever it was, the reset question follows unless SilentNew is
    // nonzero.
    AskToSaveBeforeNew(ctx, dlg);
    if (m.SilentNew == 0 &&
        ctx.Messages().Show(InLang(m.Texts.MsgAllReset, m.LangIndex), MsgButtons::OkCancel, MsgIcon::Exclamation) !=
            MsgAnswer::Ok)
        return;
    NewDataFile(ctx);
}

void SetInit(Context& ctx, CommonDialog& dlg)
{
    Model& m = ctx.model;
    m.SilentNew = -1;
    // With no reset question to follow, the save question is the last chance to
    // keep the data: Cancel, or a save that did not write, ends here.
    const SaveQuestion answer = AskToSaveBeforeNew(ctx, dlg);
    if (answer == SaveQuestion::Cancelled || answer == SaveQuestion::NotSaved) {
        m.SilentNew = 0;
        return;
    }
    NewDataFile(ctx);
    m.SilentNew = 0;
}

void FileOpen(Context& ctx, CommonDialog& dlg)
{
    Model& m = ctx.model;
    if (IsDataModified(m)) {
        switch (ctx.Messages().Show(InLang(m.Texts.MsgSaveChanges, m.LangIndex), MsgButtons::YesNoCancel,
                                    MsgIcon::Exclamation)) {
        // FileSave's result is not checked; the open box follows whether or not the data set was
        // written.
        case MsgAnswer::Yes: FileSave(ctx, dlg); break;
        case MsgAnswer::No: break;
        default: return;
        }
    }
    const auto chosen = ctx.platform.fileDialogs->OpenFile({}, dlg.Filter, dlg.FileName);
    if (!chosen || chosen->empty()) return;
    dlg.FileName = *chosen;
    ReadDataFile(ctx, *chosen);
}

} // namespace zt
