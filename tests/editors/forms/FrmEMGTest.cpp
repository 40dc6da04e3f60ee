// The identification-record viewer.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "EditorFormFixture.h"
#include "FrmEMG.h"
#include "ModalRunner.h"

namespace zt::test {
namespace {

// Fixture for the identification-record viewer; it fills M().RadioInfo with defaults before each
// test, and each form reads that record when it is constructed.
class FrmEMGTest : public EditorForm {
protected:
    FrmEMGTest() { InitRadioInfoDefaults(env.ctx); }
    // Text1(4) is a multi-line QPlainTextEdit while the other Text1 members are QLineEdit, so
    // index 4 is read differently.
    static QString Box(const FrmEMG& f, int i)
    {
        if (i == 4) return C<QPlainTextEdit>(f, "Text1(4)")->toPlainText();
        return C<QLineEdit>(f, ArrayMemberName("Text1", i))->text();
    }
    static ComboBox* List(const FrmEMG& f, int i) { return C<ComboBox>(f, ArrayMemberName("Combo1", i)); }
};

TEST_P(FrmEMGTest, DefaultRecordLoadedHidden)
{
    FrmEMG f(env.ctx);
    EXPECT_EQ(f.windowTitle(), "Embedded Message");
    // The model list holds one item and the band list two, with texts that depend on the variant.
    EXPECT_EQ(List(f, 0)->ListCount(), 1);
    EXPECT_EQ(List(f, 0)->Text(), IsUhf() ? "ZT-UHF" : "ZT-VHF");
    EXPECT_EQ(List(f, 1)->ListCount(), 2);
    EXPECT_EQ(List(f, 1)->Text(), IsUhf() ? "Rx(400 - 523 MHz) Tx(400 - 480 MHz)" : "Rx(136 - 174 MHz) Tx(136 - 174 MHz)");
    EXPECT_EQ(Box(f, 1), "2026121400000001"); // from the fake clock's date
    EXPECT_EQ(Box(f, 6), "12-1-E-1");
    EXPECT_EQ(Box(f, 7), "001A");
    EXPECT_EQ(Box(f, 0), "");
    EXPECT_EQ(Box(f, 5), "V1.00");
    EXPECT_EQ(Box(f, 12), "V1.00");
    EXPECT_EQ(Box(f, 8), "");
    // Nothing can be edited; only Close takes the focus.
    for (int i = 0; i < 13; ++i) {
        const QWidget* box = C<QWidget>(f, ArrayMemberName("Text1", i));
        EXPECT_FALSE(box->isEnabled()) << i;
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << i;
    }
    EXPECT_FALSE(List(f, 0)->isEnabled());
    EXPECT_FALSE(List(f, 1)->isEnabled());
    EXPECT_TRUE(C<QPushButton>(f, "CommandHelp")->isHidden());
    EXPECT_EQ(C<QPushButton>(f, "CommandClose")->text(), "&Close");
    // Labels end 50 twips (3 pixels) before their column.
    const QLabel* serial = C<QLabel>(f, "Label1(3)");
    // right() + 1 is the first pixel past the label, so 3 is the gap in pixels.
    EXPECT_EQ(serial->geometry().right() + 1 + 3, C<QWidget>(f, "Text1(1)")->x());
    const QLabel* seller = C<QLabel>(f, "Label1(13)");
    // The dealer label sits inside the Frame1 group box, yet keeps the same gap to its box.
    EXPECT_EQ(seller->parentWidget(), C<QGroupBox>(f, "Frame1"));
    EXPECT_EQ(seller->geometry().right() + 1 + 3, C<QWidget>(f, "Text1(8)")->x());
}

TEST_P(FrmEMGTest, RecordOfARead)
{
    RadioInfoRecord& r = M().RadioInfo;
    r.SerialNo.SetWithNul("SN7");
    // The trailing blanks are not shown: the box reads "86".
    r.AreaCode = "86  ";
    // A 92-character reason is shown whole in the multi-line box.
    r.MaintainReason.Set(std::string(90, 'x') + "yz");
    // Byte 0xE9 is shown as "é", so the record's bytes are read as Latin-1.
    r.Seller.Set("Ann\xE9");
    r.RFVersion = "V2.05";
    struct Case {
        Integer band;
        int shown;
    };
    // Band 1 selects item 1; 255, 0 and -1 all show item 0.
    for (const Case& c : {Case{1, 1}, Case{255, 0}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.band);
        r.Band = c.band;
        FrmEMG f(env.ctx);
        EXPECT_EQ(List(f, 1)->ListIndex(), c.shown);
        // BandText gives the variant's text for the expected item.
        EXPECT_EQ(List(f, 1)->Text(), BandText(V(), c.shown));
        EXPECT_EQ(Box(f, 1), "SN7");
        EXPECT_EQ(Box(f, 0), "86");
        EXPECT_EQ(Box(f, 4).toStdString(), std::string(90, 'x') + "yz");
        EXPECT_EQ(Box(f, 11), QString("Ann\u00e9"));
        EXPECT_EQ(Box(f, 5), "V2.05");
    }
}

TEST_P(FrmEMGTest, CaptionsByLanguage)
{
    struct Case {
        Integer lang;
        const char* caption;
        const char* serial;
        const char* secondReasonLine;
        const char* dealer;
        const char* close;
    };
    const Case cases[] = {
        {1, "Embedded Message", "Serial Number", "Description", "Dealer Information", "&Close"},
        {2, "嵌入信息", "序列号", "", "经销商信息", "关闭(&C)"},
    };
    // Each language is set before the form is built, since captions are read at construction;
    // language 2 leaves the second reason label empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        M().LangIndex = c.lang;
        FrmEMG f(env.ctx);
        EXPECT_EQ(f.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(C<QLabel>(f, "Label1(3)")->text().toStdString(), c.serial);
        EXPECT_EQ(C<QLabel>(f, "Label1(7)")->text().toStdString(), c.secondReasonLine);
        EXPECT_EQ(C<QGroupBox>(f, "Frame1")->title().toStdString(), c.dealer);
        EXPECT_EQ(C<QPushButton>(f, "CommandClose")->text().toStdString(), c.close);
    }
}

TEST_P(FrmEMGTest, CloseButtonCloses)
{
    FakeModalRunner runner;
    bool shown = false;
    // The fake runner calls this script while the dialog runs; shown records whether it was
    // visible at that moment.
    runner.script = [&shown](QDialog& d) {
        shown = d.isVisible();
        C<QPushButton>(d, "CommandClose")->click();
    };
    FrmEMG f(env.ctx);
    runner.RunModal(f);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(f.isVisible());
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(FrmEMGTest);

} // namespace
} // namespace zt::test
