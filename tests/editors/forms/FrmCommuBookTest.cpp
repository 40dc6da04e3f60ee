/*
 * Tests the communication-book editor: a table test checks the per-column key filter
 * BookEditKeyAction, and a fixture opens FrmCommuBook and drives its grid together with the single
 * QLineEdit that edits the grid's current cell. Typing goes through Type, which moves the grid and
 * then sends keys to the editor. Moving the grid to another cell commits the typed text into
 * M().CommBookEdit, and OK copies that edit set into M().CommBook(). Import and export run through
 * env's fake file dialogs, whose queued answers must be set before the button is clicked. A click
 * with no queued answer stands for a cancelled box.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CommBookFile.h"
#include "Defaults.h"
#include "EditorFormFixture.h"
#include "FindControl.h"
#include "FlexGrid.h"
#include "FrmCommuBook.h"
#include "Twips.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each case pairs a grid column (1 is Call ID, 2 is Name) and a character code with the action the
// filter must return. In these cases Call ID passes digits and Backspace only, and Name
// upper-cases lower case letters but discards the punctuation shown.
TEST(BookEditKeys, EachColumnsCharacters)
{
    struct Case {
        const char* name;
        int col;
        int code;
        KeyAction action;
    };
    // The control codes are ASCII: 8 is Backspace, 13 the carriage return Enter sends, and 22 and
    // 3 the codes Ctrl+V and Ctrl+C produce. 0xE9 is a single byte above 127.
    const Case cases[] = {
        {"digit in Call ID", 1, '7', KeyAction::Pass},
        {"letter in Call ID", 1, 'a', KeyAction::Discard},
        {"blank in Call ID", 1, ' ', KeyAction::Discard},
        {"lower case in name", 2, 'q', KeyAction::PassUpper},
        {"upper case in name", 2, 'Q', KeyAction::Pass},
        {"digit in name", 2, '0', KeyAction::Pass},
        {"blank in name", 2, ' ', KeyAction::Pass},
        {"backslash in name", 2, '\\', KeyAction::Discard},
        {"tilde in name", 2, '~', KeyAction::Discard},
        {"dash in name", 2, '-', KeyAction::Discard},
        {"Backspace", 1, 8, KeyAction::Pass},
        {"Enter", 2, 13, KeyAction::MoveFocus},
        {"Ctrl+V", 2, 22, KeyAction::Discard},
        {"Ctrl+C", 1, 3, KeyAction::Discard},
        {"above 127", 2, 0xE9, KeyAction::Discard},
    };
    // Streaming c.name labels a failure with its case, since all rows run in one loop.
    for (const Case& c : cases) EXPECT_EQ(BookEditKeyAction(c.col, c.code), c.action) << c.name;
}

// Builds the form with kShippedTexts, so captions and headers match the texts compared below. The
// constructor shows one form over the fixture's data set, and tests that preset entries replace it
// afterwards.
class BookEditor : public EditorForm {
protected:
    BookEditor() : EditorForm(kShippedTexts)
    {
        // The form takes the data set's book when it is constructed, so later changes to M() need
        // a new form.
        form = std::make_unique<FrmCommuBook>(env.ctx);
        // Shown so the cell editor can take key events and the visibility checks hold.
        form->show();
    }
    FlexGrid* Grid() { return Control<FlexGrid>(*form, "MSFlexGrid1"); }
    // Text1 is the line editor that floats over the current grid cell.
    QLineEdit* Editor() { return Control<QLineEdit>(*form, "Text1"); }
    // The user enters a cell and types: Backspaces first to clear it when asked.
    void Type(int row, int col, const QString& keys, bool clear = false)
    {
        // Setting the current cell is what loads that cell's text into the editor.
        Grid()->SetRowCol(row, col);
        // end(false) puts the cursor after the text without selecting, so typed keys append
        // instead of replacing.
        Editor()->end(false);
        if (clear)
            for (int i = 0; i < 8; ++i) QTest::keyClick(Editor(), Qt::Key_Backspace);
        // keyClicks sends one key event per character, so each goes through the column's filter.
        QTest::keyClicks(Editor(), keys);
    }
    fs::path Path(const char* name) { return env.folder.path() / name; }
    // Returns an empty string when no box was shown, so tests can compare without checking the
    // list first.
    std::string LastMessage() { return env.messages.shown.empty() ? "" : env.messages.shown.back().text; }

    std::unique_ptr<FrmCommuBook> form;
};

TEST_P(BookEditor, NewDataSetShows128EmptyEntries)
{
    FlexGrid* g = Grid();
    EXPECT_EQ(form->windowTitle(), "Communication Book");
    // One header row plus 128 entries; rows 1 to 128 show entry numbers 0 to 127, as the next
    // checks confirm.
    ASSERT_EQ(g->Rows(), 129);
    ASSERT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(0, 0), "No.");
    EXPECT_EQ(g->TextMatrix(0, 1), "Call ID");
    EXPECT_EQ(g->TextMatrix(0, 2), "Name");
    EXPECT_EQ(g->TextMatrix(1, 0), "0");
    EXPECT_EQ(g->TextMatrix(128, 0), "127");
    for (int row = 1; row <= 128; ++row) {
        EXPECT_EQ(g->TextMatrix(row, 1), "");
        EXPECT_EQ(g->TextMatrix(row, 2), "");
    }
    // Widths in twips, as whole pixels.
    for (int col = 0; col < 3; ++col) EXPECT_EQ(g->ColWidth(col), PixelsToTwips(TwipsToPixels(500 * (col + 1)))) << col;
    EXPECT_EQ(g->ColAlignment(2), Qt::AlignCenter);
    EXPECT_EQ(g->CellForeColor(0, 1), QColor(0, 0, 155));
    EXPECT_EQ(g->CellForeColor(5, 0), QColor(0, 0, 255));
    EXPECT_TRUE(Editor()->isHidden());
    // Row 0 is the header, so a new form has no entry row in edit.
    EXPECT_EQ(form->CurBookEditRow, 0);
    EXPECT_EQ(Control<QPushButton>(*form, "CommandInput")->text(), "&Import...");
    EXPECT_EQ(Control<QPushButton>(*form, "CommandOutput")->text(), "&Export...");
}

// Keys typed in a cell → the stored field → the grid, the data set on OK and the
// exported file.
TEST_P(BookEditor, TypedCellsStoredAsTheirBytes)
{
    // Presets entries 1 to 4 in the live book; entry 4's name already fills all seven bytes.
    M().CommBook()[1].CallID.Set("55");
    M().CommBook()[2].CallID.Set("777");
    M().CommBook()[3].Name.Set("OLD");
    M().CommBook()[4].Name.Set("ABCDEFG");
    // Rebuilt because the fixture's form read the book before these presets.
    form = std::make_unique<FrmCommuBook>(env.ctx);
    form->show();
    struct Case {
        const char* name;
        int entry, col;
        QString keys;
        bool clear;
        // The exact raw bytes of the field after the commit; the s suffix keeps embedded NULs in
        // the string.
        std::string stored;
    };
    // Traces: "ab 1" is upper-cased to "AB 1", and a NUL and blanks fill it to seven. Call ID
    // "777" plus "1x2" keeps only the digits, giving "77712", which fills five bytes and leaves no
    // room for a NUL. "a-b\c~defghij" drops "-", "\" and "~", upper-cases the rest and keeps the
    // first seven, "ABCDEFG".
    const Case cases[] = {
        {"name a, b, blank, 1", 0, 2, "ab 1", false, "AB 1\0  "s},
        {"cleared Call ID", 1, 1, "", true, "\0\0   "s},
        {"Call ID refuses letters, five digits without NUL", 2, 1, "1x2", false, "77712"},
        {"cleared name", 3, 2, "", true, "\0      "s},
        {"name typed past its length", 5, 2, "a-b\\c~defghij", false, "ABCDEFG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Grid row is entry + 1 because row 0 holds the headers.
        Type(c.entry + 1, c.col, c.keys, c.clear);
        Grid()->SetRowCol(c.entry + 1, 3 - c.col); // the other column: the cell is committed
        const CommBookEntry& e = M().CommBookEdit[c.entry];
        EXPECT_EQ(c.col == 1 ? e.CallID.Raw() : e.Name.Raw(), c.stored);
        // The grid shows the stored bytes as TrimFixStr renders them, not the raw field.
        EXPECT_EQ(Grid()->TextMatrix(c.entry + 1, c.col).toStdString(), TrimFixStr(c.stored));
    }
    // A 7-character name stays whole when the editor comes from a Call ID cell.
    Grid()->SetRowCol(5, 1);
    // The editor moves from the five-byte Call ID column to the seven-byte name cell of entry 4,
    // and must still load all seven characters.
    Grid()->SetRowCol(5, 2);
    EXPECT_EQ(Editor()->text(), "ABCDEFG");

    // OK accepts the dialog and copies the whole edit set into the data set, which the last check
    // compares in full.
    Control<QPushButton>(*form, "CommandOK")->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(M().CommBook()[4].Name.Raw(), "ABCDEFG");
    EXPECT_EQ(M().CommBook()[0].Name.Raw(), "AB 1\0  "s);
    EXPECT_EQ(M().CommBook(), M().CommBookEdit);

    // The book file holds 41 42 20 31 00 20 20 in entry 0's name.
    form = std::make_unique<FrmCommuBook>(env.ctx);
    // The save box answers with this path; the form built just above is never shown, yet it
    // exports its edit set.
    env.fileDialogs.saveAnswers = {Path("book.cb").string()};
    form->CommandOutput_Click();
    // Entry 0's name lies at byte offset 7 of the file and is seven bytes long.
    EXPECT_EQ(ReadFile(Path("book.cb")).substr(7, 7), "\x41\x42\x20\x31\x00\x20\x20"s);
}

TEST_P(BookEditor, EnterMovesOnWithoutInsertingOrClosing)
{
    Type(1, 2, "ab");
    // Return maps to MoveFocus, so it is neither inserted into the text nor taken as the dialog's
    // default button.
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(Editor()->text(), "AB");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_P(BookEditor, ExportWritesTheEditedCellAndNeverShortens)
{
    // A new data set names its book "new.cb", which the save box is later offered as its starting
    // name.
    EXPECT_EQ(M().BookFileName, "new.cb");
    const fs::path target = Path("long.cb");
    // The target is longer than an encoded book, so the check can see that export overwrites only
    // the book's bytes and keeps the tail.
    WriteFile(target, std::string(3000, 'x'));
    // Row 8 is entry 7; the typed Call ID is never committed by moving away, yet export still
    // writes it.
    Type(8, 1, "4711");
    env.fileDialogs.saveAnswers = {target.string()};
    Control<QPushButton>(*form, "CommandOutput")->click();
    EXPECT_EQ(env.fileDialogs.saveStartNames, std::vector<std::string>{"new.cb"});
    // The save box is asked to prompt before replacing an existing file.
    EXPECT_EQ(env.fileDialogs.saveReplacePrompts, std::vector<ReplacePrompt>{ReplacePrompt::Ask});
    EXPECT_EQ(M().BookFileName, target.string());
    const std::string bytes = ReadFile(target);
    ASSERT_EQ(bytes.size(), 3000u);
    EXPECT_EQ(bytes.substr(0, kCommBookFileSize), EncodeCommBook(M().CommBookEdit));
    // Four digits leave room for the NUL that ends the field.
    EXPECT_EQ(M().CommBookEdit[7].CallID.Raw(), "4711\0"s);
    EXPECT_EQ(bytes.substr(kCommBookFileSize), std::string(3000 - kCommBookFileSize, 'x'));
    EXPECT_TRUE(env.messages.shown.empty());

    // A file that cannot be written: the message, the dialog stays, the data set is untouched.
    const auto bookBefore = M().CommBook();
    // A folder path cannot be opened for writing, so the export fails.
    env.fileDialogs.saveAnswers = {env.folder.path().string()};
    form->CommandOutput_Click();
    EXPECT_EQ(LastMessage(), "file error.");
    EXPECT_EQ(env.messages.shown.back().buttons, MsgButtons::Ok);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(M().CommBook(), bookBefore);
    // A cancelled save box changes nothing.
    form->CommandOutput_Click();
    // The failed save still recorded the chosen path; the cancelled box leaves it as it was.
    EXPECT_EQ(M().BookFileName, env.folder.path().string());
}

TEST_P(BookEditor, ImportOfWholeShortMissingAndUnreadableFiles)
{
    // Every entry gets a distinct BookNo, Call ID and name, so a decode that drops or shifts any
    // field shows up.
    CommBookArray book;
    for (int i = 0; i < 128; ++i) {
        book[i].BookNo = static_cast<Integer>(200 + i);
        book[i].CallID.SetWithNul(std::to_string(i));
        book[i].Name.SetWithNul("N" + std::to_string(i));
    }
    const std::string whole = EncodeCommBook(book);
    WriteFile(Path("whole.cb"), whole);
    // Only the first 20 bytes, yet the import still counts as a read; the result must match
    // DecodeCommBook of those bytes.
    WriteFile(Path("short.cb"), whole.substr(0, 20));
    // A directory with a book file's name cannot be read as a file.
    fs::create_directories(Path("folder.cb"));
    const auto bookBefore = M().CommBook();

    struct Case {
        const char* name;
        fs::path file;
        bool read;
    };
    const Case cases[] = {
        {"missing file", Path("missing.cb"), false},
        {"folder", Path("folder.cb"), false},
        {"short file", Path("short.cb"), true},
        {"whole file", Path("whole.cb"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.messages.shown.clear();
        const CommBookArray before = M().CommBookEdit;
        // An edit under way is dropped by a successful import, never written into it.
        Type(3, 2, "zz");
        env.fileDialogs.openAnswers = {c.file.string()};
        Control<QPushButton>(*form, "CommandInput")->click();
        // The chosen path becomes the book's file name even when reading it fails.
        EXPECT_EQ(M().BookFileName, c.file.string());
        if (!c.read) {
            EXPECT_EQ(LastMessage(), "file error.");
            EXPECT_EQ(M().CommBookEdit, before);
            continue;
        }
        EXPECT_TRUE(env.messages.shown.empty());
        EXPECT_TRUE(Editor()->isHidden());
        // A successful import hides the editor and resets the edit position to 0, 0.
        EXPECT_EQ(form->CurBookEditRow, 0);
        EXPECT_EQ(form->CurBookEditCol, 0);
        EXPECT_EQ(M().CommBookEdit, DecodeCommBook(ReadFile(c.file)));
        EXPECT_EQ(Grid()->TextMatrix(3, 2).toStdString(), M().CommBookEdit[2].Name.Trim());
    }
    // A failed import creates no file.
    EXPECT_FALSE(fs::exists(Path("missing.cb")));
    EXPECT_EQ(Grid()->TextMatrix(128, 1), "127");
    // Moving on and OK keep the imported book as it came.
    Grid()->SetRowCol(9, 2);
    Grid()->SetRowCol(9, 1);
    EXPECT_EQ(M().CommBookEdit[2], book[2]);

    // Cancel keeps the data set's book; only the file name stays.
    Control<QPushButton>(*form, "CommandCancel")->click();
    EXPECT_EQ(M().CommBook(), bookBefore);
    EXPECT_EQ(M().BookFileName, Path("whole.cb").string());

    // A second form imports the same file and OK stores it, BookNo values included.
    FrmCommuBook again(env.ctx);
    env.fileDialogs.openAnswers = {Path("whole.cb").string()};
    again.CommandInput_Click();
    again.CommandOK_Click();
    EXPECT_EQ(M().CommBook(), book);
    // A cancelled open box changes nothing.
    FrmCommuBook third(env.ctx);
    // No open answer is queued, so this click is a cancelled box.
    third.CommandInput_Click();
    EXPECT_EQ(M().BookFileName, Path("whole.cb").string());
}

// Runs every TEST_P of the fixture under each variant the macro supplies.
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(BookEditor);

} // namespace
} // namespace zt::test
