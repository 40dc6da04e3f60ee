#pragma once
// The file commands of the main window: New, reset to defaults, Open, Save and
// Save As, with their questions. They decide what to ask and call the data-file
// routines; the main window only connects its menu items and buttons to them.
//
// The main window's one file dialog keeps its filter (set when the tree is built)
// and the name it showed last; both are passed in.
#include <string>

#include "Context.h"

namespace zt {

// The main window's open and save dialog.
struct CommonDialog {
    std::string Filter;   // "Name (*.dat)|*.dat"
    std::string FileName; // the name the dialog shows when it opens
};

// The key of section "MSG" that holds New's save question.
inline constexpr const char* kMsgKeySaveBeforeNew = "9001";
// The longest text New takes for that question.
inline constexpr std::size_t kSaveQuestionChars = 511;

// Save: an untitled data set goes to Save As; otherwise asks whether to
// overwrite the file (named without its folder) and writes it on OK.
// True when the data set was written.
bool FileSave(Context& ctx, CommonDialog& dlg);

// Save As: the save box starts with DataFileName; the chosen file is written
// without a question. A cancelled box changes nothing. True when written.
bool FileSaveAs(Context& ctx, CommonDialog& dlg);

// New: offers to save a modified data set (Yes saves, No and Cancel go on), asks
// whether to reset (unless SilentNew is set), then builds a new default data set.
void FileNew(Context& ctx, CommonDialog& dlg);

// Reset to defaults: New without the reset question. Because that leaves the save
// question as the only one, Cancel there, or a save that does not write, ends the
// command with the data set kept.
void SetInit(Context& ctx, CommonDialog& dlg);

// Open: offers to save a modified data set (Yes saves, No goes on, Cancel ends),
// then reads the file chosen in the open box. A file that cannot be read leaves
// the data set and its file name as they were.
void FileOpen(Context& ctx, CommonDialog& dlg);

} // namespace zt
