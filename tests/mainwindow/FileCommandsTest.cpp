// The file commands and their questions, answered by a script.
#include <gtest/gtest.h>

#include <QAction>

#include "DataFile.h"
#include "Defaults.h"
#include "FileCommands.h"
#include "MainWindowFixture.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

const std::string kSaveFirst = "Save the changes first?";
const std::string kReset = "All data will be reset.";
const std::string kSaveChanges = "File has been modify,save it now?";
const std::string kFileError = "file error.";

// A started program (no window) with a data set made by New.
class FileCommands : public ::testing::Test {
protected:
    FileCommands() : f(VhfVariant())
    {
        WriteLanguage("9001=  " + kSaveFirst);
        dlg.Filter = "Data File (*.dat)|*.dat";
        NewData(f.env.ctx);
    }
    void WriteLanguage(const std::string& msgLine)
    {
        std::string text = ReadFile(f.env.folder.path() / "language" / "english.ini");
        text = text.substr(0, text.find("[MSG]"));
        WriteFile(f.env.folder.path() / "language" / "english.ini", text + "[MSG]\n" + msgLine + "\n");
    }
    Model& M() { return f.M(); }
    Context& Ctx() { return f.env.ctx; }
    fs::path Dir() const { return f.env.folder.path(); }
    std::string Path(const char* name) const { return (Dir() / name).string(); }

    // An edit that the modified test sees.
    void Modify() { M().ChannelList[0].Name.Set("EDITED"); }
    bool Modified() const { return f.env.model->ChannelList[0].Name.Trim() == "EDITED"; }
    // A mark that New removes but the modified test does not see (FM presets).
    void Mark()
    {
        M().FmList()[5].Used = 1;
        M().FmList()[5].Freq.Set("01000000");
    }
    bool Marked() { return M().FmList()[5].Used == 1; }

    std::vector<std::string> Questions() const { return f.env.messages.Texts(); }
    void Answer(std::initializer_list<MsgAnswer> answers) { f.env.messages.answers = answers; }
    // The file holds the data set as its file copy now holds it.
    bool HoldsFileCopy(const std::string& path)
    {
        return fs::exists(path) && ReadFile(path) == EncodeDataFile(M().RadioDataFileCopy, M().FileChannelList);
    }

    MainWindowFixture f;
    CommonDialog dlg;
};

// New and reset to defaults on a modified, untitled data set: the questions and
// what each answer does. Yes saves through the save box first.
TEST_F(FileCommands, NewAndResetQuestionSequences)
{
    const auto kNoBox = std::optional<std::optional<std::string>>();
    const std::optional<std::string> kCancelled;
    struct Case {
        const char* name;
        bool silent; // reset to defaults instead of New
        std::vector<MsgAnswer> answers;
        std::optional<std::optional<std::string>> saveBox; // not shown / cancelled / a file name
        std::vector<std::string> questions;
        bool reset;
        bool written;
    };
    const std::string good = "saved.dat";
    const std::string bad = "absent/x.dat";
    const std::vector<Case> cases = {
        {"new yes, box cancelled", false, {MsgAnswer::Yes, MsgAnswer::Ok}, kCancelled, {kSaveFirst, kReset}, true, false},
        {"new yes, saved", false, {MsgAnswer::Yes, MsgAnswer::Ok}, good, {kSaveFirst, kReset}, true, true},
        {"new no", false, {MsgAnswer::No, MsgAnswer::Ok}, kNoBox, {kSaveFirst, kReset}, true, false},
        {"new cancel acts as no", false, {MsgAnswer::Cancel, MsgAnswer::Ok}, kNoBox, {kSaveFirst, kReset}, true, false},
        {"new reset declined", false, {MsgAnswer::Cancel, MsgAnswer::Cancel}, kNoBox, {kSaveFirst, kReset}, false, false},
        {"new saved, reset declined", false, {MsgAnswer::Yes, MsgAnswer::Cancel}, good, {kSaveFirst, kReset}, false, true},
        {"reset no", true, {MsgAnswer::No}, kNoBox, {kSaveFirst}, true, false},
        {"reset cancel keeps the data", true, {MsgAnswer::Cancel}, kNoBox, {kSaveFirst}, false, false},
        {"reset yes, box cancelled keeps the data", true, {MsgAnswer::Yes}, kCancelled, {kSaveFirst}, false, false},
        {"reset yes, saved", true, {MsgAnswer::Yes}, good, {kSaveFirst}, true, true},
        {"reset yes, save failed keeps the data", true, {MsgAnswer::Yes}, bad, {kSaveFirst, kFileError}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewData(Ctx());
        fs::remove(Dir() / good);
        f.env.messages.shown.clear();
        f.env.fileDialogs.saveStartNames.clear();
        Modify();
        Mark();
        f.env.messages.answers.assign(c.answers.begin(), c.answers.end());
        if (c.saveBox) {
            f.env.fileDialogs.saveAnswers = {*c.saveBox ? std::optional<std::string>(Path(((*c.saveBox)->c_str())))
                                                        : std::nullopt};
        }

        if (c.silent)
            SetInit(Ctx(), dlg);
        else
            FileNew(Ctx(), dlg);

        EXPECT_EQ(Questions(), c.questions);
        EXPECT_EQ(f.env.messages.shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(f.env.messages.shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(f.env.fileDialogs.saveStartNames,
                  c.saveBox ? std::vector<std::string>{"new.dat"} : std::vector<std::string>{});
        EXPECT_EQ(fs::exists(Dir() / good), c.written);
        EXPECT_EQ(!Marked(), c.reset);
        if (c.reset) {
            EXPECT_FALSE(Modified());
            EXPECT_FALSE(IsDataModified(M()));
            EXPECT_EQ(M().DataFileName, "new.dat");
            EXPECT_NE(M().FileIsUntitled, 0);
        }
        if (!c.reset && !c.written) {
            EXPECT_TRUE(Modified());
        }
        EXPECT_EQ(M().SilentNew, 0);
    }
}

TEST_F(FileCommands, UnmodifiedDataSetAsksOnlyTheResetQuestionOrNothing)
{
    Mark();
    Answer({MsgAnswer::Cancel});
    FileNew(Ctx(), dlg);
    EXPECT_EQ(Questions(), std::vector<std::string>{kReset});
    EXPECT_EQ(f.env.messages.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(Marked());

    Answer({MsgAnswer::Ok});
    FileNew(Ctx(), dlg);
    EXPECT_FALSE(Marked());

    Mark();
    f.env.messages.shown.clear();
    SetInit(Ctx(), dlg);
    EXPECT_TRUE(Questions().empty());
    EXPECT_FALSE(Marked());
}

TEST_F(FileCommands, EmptySaveQuestionIsStillAsked)
{
    WriteLanguage("; no save question");
    Modify();
    Answer({MsgAnswer::No, MsgAnswer::Cancel});
    FileNew(Ctx(), dlg);
    EXPECT_EQ(Questions(), (std::vector<std::string>{"", kReset}));
    EXPECT_EQ(f.env.messages.shown[0].buttons, MsgButtons::YesNoCancel);
}

TEST_F(FileCommands, SaveAfterSaveAsAsksToOverwriteTheFileByName)
{
    // Save of an untitled data set is Save As, starting with "new.dat".
    f.env.fileDialogs.saveAnswers = {Path("first.dat")};
    EXPECT_TRUE(FileSave(Ctx(), dlg));
    EXPECT_EQ(f.env.fileDialogs.saveStartNames, std::vector<std::string>{"new.dat"});
    // The save box itself asks nothing: Save asks its own question.
    EXPECT_EQ(f.env.fileDialogs.saveReplacePrompts, std::vector<ReplacePrompt>{ReplacePrompt::None});
    EXPECT_TRUE(Questions().empty());
    EXPECT_EQ(M().DataFileName, Path("first.dat"));
    EXPECT_EQ(M().FileIsUntitled, 0);
    EXPECT_TRUE(HoldsFileCopy(Path("first.dat")));

    // Cancel at the overwrite question writes nothing.
    Modify();
    Answer({MsgAnswer::Cancel});
    EXPECT_FALSE(FileSave(Ctx(), dlg));
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0], "\"first.dat\"file will be Overwrite,Continue?");
    EXPECT_EQ(f.env.messages.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(f.env.messages.shown[0].icon, MsgIcon::Question);
    EXPECT_TRUE(IsDataModified(M()));
    EXPECT_TRUE(HoldsFileCopy(Path("first.dat")));

    // OK writes it.
    Answer({MsgAnswer::Ok});
    EXPECT_TRUE(FileSave(Ctx(), dlg));
    EXPECT_FALSE(IsDataModified(M()));
    EXPECT_TRUE(HoldsFileCopy(Path("first.dat")));

    // Save As onto an existing file: no question; the next Save names the new file.
    fs::create_directories(Dir() / "sub");
    WriteFile(Dir() / "sub" / "other.dat", "old");
    f.env.messages.shown.clear();
    f.env.fileDialogs.saveAnswers = {(Dir() / "sub" / "other.dat").string()};
    EXPECT_TRUE(FileSaveAs(Ctx(), dlg));
    EXPECT_EQ(f.env.fileDialogs.saveStartNames.back(), Path("first.dat"));
    EXPECT_TRUE(Questions().empty());
    EXPECT_TRUE(HoldsFileCopy((Dir() / "sub" / "other.dat").string()));
    Answer({MsgAnswer::Cancel});
    FileSave(Ctx(), dlg);
    EXPECT_EQ(Questions(), std::vector<std::string>{"\"other.dat\"file will be Overwrite,Continue?"});

    // A cancelled Save As box changes nothing.
    f.env.fileDialogs.saveAnswers = {std::nullopt};
    EXPECT_FALSE(FileSaveAs(Ctx(), dlg));
    EXPECT_EQ(M().DataFileName, (Dir() / "sub" / "other.dat").string());
}

TEST_F(FileCommands, OpenQuestionAndFiles)
{
    // A data file to open: the current data set with a changed channel name.
    M().ChannelList[0].Name.Set("OPENME");
    ASSERT_TRUE(WriteDataFile(Ctx(), Path("open.dat")));
    NewData(Ctx());
    WriteFile(Dir() / "short.dat", "too short");

    // Cancel at the question: no open box.
    Modify();
    Answer({MsgAnswer::Cancel});
    FileOpen(Ctx(), dlg);
    EXPECT_EQ(Questions(), std::vector<std::string>{kSaveChanges});
    EXPECT_EQ(f.env.messages.shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(f.env.fileDialogs.openStartNames.empty());
    EXPECT_TRUE(Modified());

    // Yes on an untitled data set shows the save box; cancelling it still opens.
    f.env.messages.shown.clear();
    Answer({MsgAnswer::Yes});
    f.env.fileDialogs.saveAnswers = {std::nullopt};
    f.env.fileDialogs.openAnswers = {std::nullopt};
    FileOpen(Ctx(), dlg);
    EXPECT_EQ(f.env.fileDialogs.saveStartNames, std::vector<std::string>{"new.dat"});
    EXPECT_EQ(f.env.fileDialogs.openStartNames.size(), 1u);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(M().DataFileName, "new.dat");

    // A file of the wrong length is refused: data set and file name stay.
    f.env.messages.shown.clear();
    Answer({MsgAnswer::No});
    f.env.fileDialogs.openAnswers = {Path("short.dat")};
    FileOpen(Ctx(), dlg);
    ASSERT_EQ(Questions().size(), 2u);
    EXPECT_EQ(Questions()[1], "File Data Error!");
    EXPECT_TRUE(Modified());
    EXPECT_EQ(M().DataFileName, "new.dat");
    EXPECT_NE(M().FileIsUntitled, 0);

    // A file that does not exist: the file error, nothing changes.
    f.env.messages.shown.clear();
    Answer({MsgAnswer::No});
    f.env.fileDialogs.openAnswers = {Path("missing.dat")};
    FileOpen(Ctx(), dlg);
    EXPECT_EQ(Questions(), (std::vector<std::string>{kSaveChanges, kFileError}));
    EXPECT_TRUE(Modified());
    EXPECT_EQ(M().DataFileName, "new.dat");

    // No, then a good file: it becomes the data set.
    Answer({MsgAnswer::No});
    f.env.fileDialogs.openAnswers = {Path("open.dat")};
    FileOpen(Ctx(), dlg);
    EXPECT_EQ(M().ChannelList[0].Name.Trim(), "OPENME");
    EXPECT_EQ(M().DataFileName, Path("open.dat"));
    EXPECT_EQ(M().FileIsUntitled, 0);
    EXPECT_FALSE(IsDataModified(M()));
    // The open box starts with the file it showed last.
    f.env.messages.shown.clear();
    f.env.fileDialogs.openAnswers = {std::nullopt};
    FileOpen(Ctx(), dlg);
    EXPECT_TRUE(Questions().empty());
    EXPECT_EQ(f.env.fileDialogs.openStartNames.back(), Path("open.dat"));
}

// Save As onto a read-only file is refused with the file error and leaves the
// file; Save As and Save through a link update the file it names, the link stays.
TEST_F(FileCommands, SaveRefusesAReadOnlyFileAndWritesThroughALink)
{
    WriteFile(Dir() / "locked.dat", "old");
    fs::permissions(Dir() / "locked.dat", fs::perms::owner_read | fs::perms::group_read);
    Modify();
    f.env.fileDialogs.saveAnswers = {Path("locked.dat")};
    EXPECT_FALSE(FileSaveAs(Ctx(), dlg));
    EXPECT_EQ(Questions(), std::vector<std::string>{kFileError});
    EXPECT_EQ(ReadFile(Dir() / "locked.dat"), "old");
    EXPECT_EQ(M().DataFileName, "new.dat");
    EXPECT_TRUE(IsDataModified(M()));

    fs::create_directories(Dir() / "data");
    WriteFile(Dir() / "data" / "real.dat", "old");
    fs::create_symlink(Dir() / "data" / "real.dat", Dir() / "link.dat");
    f.env.messages.shown.clear();
    f.env.fileDialogs.saveAnswers = {Path("link.dat")};
    EXPECT_TRUE(FileSaveAs(Ctx(), dlg));
    EXPECT_TRUE(Questions().empty());
    EXPECT_TRUE(fs::is_symlink(Dir() / "link.dat"));
    EXPECT_TRUE(HoldsFileCopy((Dir() / "data" / "real.dat").string()));
    EXPECT_EQ(M().DataFileName, Path("link.dat"));

    M().ChannelList[0].Name.Set("AGAIN");
    Answer({MsgAnswer::Ok});
    EXPECT_TRUE(FileSave(Ctx(), dlg));
    EXPECT_TRUE(fs::is_symlink(Dir() / "link.dat"));
    EXPECT_TRUE(HoldsFileCopy((Dir() / "data" / "real.dat").string()));
    EXPECT_EQ(M().FileChannelList[0].Name.Trim(), "AGAIN");
}

} // namespace
} // namespace zt::test
