// The model and band dialog and the language dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "Band.h"
#include "DataFile.h"
#include "Defaults.h"
#include "FindControl.h"
#include "FrmLanguage.h"
#include "FrmModel.h"
#include "LangText.h"
#include "MainWindowFixture.h"
#include "Twips.h"
#include "VariantParam.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Opens the main window with the shipped language files once per variant. No modal runner is set,
// so each test builds FrmModel directly and calls its handlers.
class ModelDialog : public EachVariant {
protected:
    ModelDialog() : f(V())
    {
        UseShippedLanguageFiles(f.env.folder.path());
        w = f.Open();
    }
    Model& M() { return f.M(); }
    // Encodes the whole data set as a data file, so two equal strings show that neither the radio
    // data nor the channel list changed.
    std::string DataSet() { return EncodeDataFile(M().RadioDataAll, M().ChannelList); }
    static QLabel* Label1(const FrmModel& d, int i) { return Control<QLabel>(d, ArrayMemberName("Label1", i)); }
    // Both helpers find the indexed members of a control array by the name ArrayMemberName builds.
    static ComboBox* Combo1(const FrmModel& d, int i) { return Control<ComboBox>(d, ArrayMemberName("Combo1", i)); }

    MainWindowFixture f;
    std::unique_ptr<frmMain> w;
};

TEST_P(ModelDialog, ShowsTheModelAndTheBands)
{
    FrmModel d(f.env.ctx);
    EXPECT_EQ(d.windowTitle(), "Model and Band");
    EXPECT_EQ(Label1(d, 0)->text(), "Model:");
    EXPECT_EQ(Label1(d, 1)->text(), "Band:");
    EXPECT_EQ(Control<QPushButton>(d, "CommandOK")->text(), "&OK");
    EXPECT_EQ(Control<QPushButton>(d, "CommandCancel")->text(), "&Cancel");
    ComboBox* model = Combo1(d, 0);
    EXPECT_EQ(model->ListCount(), 1);
    EXPECT_EQ(model->Text(), IsUhf() ? "ZT-UHF" : "ZT-VHF");
    // The model list holds just the variant's own model and cannot be changed.
    EXPECT_FALSE(model->isEnabled());
    ComboBox* band = Combo1(d, 1);
    ASSERT_EQ(band->ListCount(), 2);
    EXPECT_EQ(band->List(0), IsUhf() ? "Rx(400 - 523 MHz) Tx(400 - 480 MHz)" : "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
    EXPECT_EQ(band->List(1), IsUhf() ? "Rx(430 - 432 MHz) Tx(430 - 432 MHz)" : "Rx(144 - 146 MHz) Tx(144 - 146 MHz)");
    // The preselected band is the model's current DataBand.
    EXPECT_EQ(band->ListIndex(), M().DataBand);
    // Each label ends 50 twips left of its list.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Label1(d, i)->geometry().right() + 1 + TwipsToPixels(50), Combo1(d, i)->x()) << i;
}

// The fixture starts on band 1. First, OK on the unchanged band accepts without a message. Second,
// band 0 is chosen and the warning is answered with Cancel; the band and the data stay as they
// were.
TEST_P(ModelDialog, SameBandOrCancelChangesNothing)
{
    M().ChannelList[0].Name.Set("KEEP");
    const std::string before = DataSet();
    {
        FrmModel d(f.env.ctx);
        d.CommandOK_Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(f.env.messages.shown.empty());
    {
        FrmModel d(f.env.ctx);
        Combo1(d, 1)->SetListIndex(0);
        // The queued Cancel is the answer given to the "Frequency data will be cleared." warning.
        f.env.messages.answers = {MsgAnswer::Cancel};
        d.CommandOK_Click();
    }
    ASSERT_EQ(f.env.messages.shown.size(), 1u);
    EXPECT_EQ(f.env.messages.shown[0].text, "Frequency data will be cleared.");
    EXPECT_EQ(f.env.messages.shown[0].caption, "Warning");
    EXPECT_EQ(f.env.messages.shown[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(f.env.messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(M().DataBand, 1);
    EXPECT_EQ(DataSet(), before);
}

// Switching to band 0 and going past the warning replaces the data set. It also resets the band
// limits and the file name, and leaves the file untitled and unmodified.
TEST_P(ModelDialog, OtherBandStartsTheNewDataSetOfThatBand)
{
    M().ChannelList[0].Name.Set("GONE");
    M().DataFileName = "/somewhere/old.dat";
    M().FileIsUntitled = 0;
    FrmModel d(f.env.ctx);
    Combo1(d, 1)->SetListIndex(0);
    d.CommandOK_Click();
    EXPECT_EQ(f.env.messages.shown.size(), 1u);
    EXPECT_EQ(M().DataBand, 0);
    EXPECT_EQ(M().DataBandText, BandText(V(), 0));
    EXPECT_EQ(M().RxLow, IsUhf() ? 400 : 136);
    EXPECT_EQ(M().DataFileName, "new.dat");
    EXPECT_NE(M().FileIsUntitled, 0);
    EXPECT_FALSE(IsDataModified(M()));

    // The same data set as New gives for band 0.
    MainWindowFixture other(V());
    Model& o = other.M();
    o.DataBand = 0;
    o.DataBandText = BandText(V(), 0);
    ParseBandLimits(o);
    NewData(other.env.ctx);
    EXPECT_EQ(DataSet(), EncodeDataFile(o.RadioDataAll, o.ChannelList));
    EXPECT_TRUE(w->windowTitle().contains(QString::fromStdString(BandText(V(), 0))));
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ModelDialog);

// Runs on the VHF variant only. The modal runner lets MnuSetLanguage_Click's dialog be driven by a
// script.
class LanguageDialog : public ::testing::Test {
protected:
    LanguageDialog() : f(VhfVariant())
    {
        UseShippedLanguageFiles(f.env.folder.path());
        w = f.Open();
        w->SetModalRunner(&runner);
    }
    MainWindowFixture f;
    std::unique_ptr<frmMain> w;
    FakeModalRunner runner;
};

TEST_F(LanguageDialog, ChineseAndOkRelocalisesTheMainWindow)
{
    {
        // With LangIndex 1 the combo preselects index 0, "English": LangIndex is ListIndex + 1, so
        // choosing index 1 gives LangIndex 2 and chinese.ini.
        FrmLanguage d(f.env.ctx, {});
        EXPECT_EQ(d.windowTitle(), "Language");
        EXPECT_EQ(Control<QLabel>(d, "Label1")->text(), "Language");
        auto* combo1 = Control<ComboBox>(d, "Combo1");
        EXPECT_EQ(combo1->ListCount(), 2);
        EXPECT_EQ(combo1->ListIndex(), 0);
        EXPECT_EQ(combo1->Text(), "English");
    }
    // Cancel changes nothing.
    runner.script = [](QDialog& d) {
        Control<ComboBox>(d, "Combo1")->SetListIndex(1);
        Control<QPushButton>(d, "CommandCancel")->click();
    };
    // After Cancel the choice of index 1 is dropped, and LangIndex and the menu titles stay
    // English.
    w->MnuSetLanguage_Click();
    EXPECT_EQ(f.M().LangIndex, 1);
    EXPECT_EQ(w->Menu("mnuFile")->title(), "&File");

    runner.script = [](QDialog& d) {
        Control<ComboBox>(d, "Combo1")->SetListIndex(1);
        Control<QPushButton>(d, "CommandOK")->click();
    };
    w->MnuSetLanguage_Click();
    // OK relocalises more than the menus: the tree labels, the channel grid headers and the file
    // dialog filter all switch to Chinese.
    EXPECT_EQ(f.M().LangIndex, 2);
    EXPECT_EQ(f.M().LangFileName, "chinese.ini");
    EXPECT_EQ(w->Menu("mnuFile")->title(), "文件(&F)");
    EXPECT_EQ(w->Action("mnuFileExit")->text(), "退出(&X)");
    EXPECT_EQ(w->tvTreeView->topLevelItem(0)->child(2)->text(0), "功能设置");
    EXPECT_EQ(w->MSFlexGrid1[0]->TextMatrix(0, 3), "名称");
    EXPECT_EQ(w->DialogFilter(), "数据文件 (*.dat)|*.dat");

    // Opened again, the dialog speaks Chinese and preselects it.
    FrmLanguage d(f.env.ctx, {});
    EXPECT_EQ(d.windowTitle(), "语言");
    EXPECT_EQ(Control<ComboBox>(d, "Combo1")->ListIndex(), 1);
}

} // namespace
} // namespace zt::test
