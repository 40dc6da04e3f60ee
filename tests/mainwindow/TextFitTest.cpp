// Every text of every window fits its control, in both deliverables and both
// shipped languages, with the fonts the windows use: each window is opened as
// the user opens it (the main window's commands; the composers and the key
// picker from the buttons of their editors) and walked through the states that
// show its other controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "ChannelEditorSetup.h"
#include "ComboBox.h"
#include "FindControl.h"
#include "FiveToneGrid.h"
#include "FlexGrid.h"
#include "MainWindowFixture.h"
#include "PictureBox.h"
#include "QtText.h"
#include "TestDataDialog.h"
#include "frmSplash.h"

namespace zt::test {
namespace {

// The room a text needs and the room its control gives it, in pixels.
struct Room {
    QString text;
    int needs = 0;
    int gives = 0;
    bool height = false; // word-wrapped labels: the lines' height, else the width
};

// A push button's text with the style's margins and frame. The contents size is
// the text's; the option carries no text so that a style's smallest button
// width, a look rather than a need, does not count.
int ButtonNeeds(const QPushButton& b)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.features = b.autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    const QSize text = b.fontMetrics().size(Qt::TextShowMnemonic, b.text());
    return b.style()->sizeFromContents(QStyle::CT_PushButton, &opt, text, &b).width();
}

// A drop-down list's item with the list's frame, margins and arrow.
int ListItemNeeds(const QComboBox& list, const QString& item)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&list);
    opt.editable = list.isEditable();
    opt.frame = list.hasFrame();
    opt.currentText = item;
    const QFontMetrics fm = list.fontMetrics();
    const QSize text(fm.horizontalAdvance(item), fm.height());
    return list.style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, &list).width();
}

// A one-line box's text with the box's frame, margins and the cursor, scrolled
// out of sight when they do not fit.
int BoxNeeds(const QLineEdit& box)
{
    QStyleOptionFrame opt;
    opt.initFrom(&box);
    opt.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &box) : 0;
    opt.state |= QStyle::State_Sunken;
    constexpr int kInnerMargin = 2; // each side of the text inside the frame
    constexpr int kCursor = 1;
    const QMargins m = box.textMargins() + box.contentsMargins();
    const QFontMetrics fm = box.fontMetrics();
    const QSize text(fm.horizontalAdvance(box.displayText()) + kCursor + 2 * kInnerMargin + m.left() + m.right(),
                     fm.height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text, &box).width();
}

// What each text of the control needs; nothing for a control without text.
std::vector<Room> RoomsOf(QWidget& c, int gives)
{
    std::vector<Room> rooms;
    const auto add = [&](const QString& text, int needs, bool height = false) {
        if (!text.isEmpty()) rooms.push_back({text, needs, height ? c.height() : gives, height});
    };
    if (auto* label = qobject_cast<QLabel*>(&c)) {
        if (label->wordWrap()) add(label->text(), label->heightForWidth(label->width()), true);
        else add(label->text(), label->sizeHint().width());
    } else if (auto* button = qobject_cast<QPushButton*>(&c)) {
        add(button->text(), ButtonNeeds(*button));
    } else if (auto* box = qobject_cast<QAbstractButton*>(&c)) { // check boxes, option buttons
        add(box->text(), box->sizeHint().width());
    } else if (auto* frame = qobject_cast<QGroupBox*>(&c)) {
        add(frame->title(), frame->minimumSizeHint().width());
    } else if (auto* list = qobject_cast<QComboBox*>(&c)) {
        for (int i = 0; i < list->count(); ++i) add(list->itemText(i), ListItemNeeds(*list, list->itemText(i)));
    } else if (auto* tabs = qobject_cast<QTabBar*>(&c)) {
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
        add(captions.join(" | "), tabs->sizeHint().width()); // all tabs, none cut
    } else if (auto* box = qobject_cast<QLineEdit*>(&c)) {
        if (!qobject_cast<QComboBox*>(box->parentWidget())) add(box->displayText(), BoxNeeds(*box));
    }
    return rooms;
}

// The part of the control that the window shows: its rectangle cut by every
// container up to the window.
QRect ShownPart(const QWidget& c, const QWidget& window)
{
    QRect shown(c.mapTo(&window, QPoint(0, 0)), c.size());
    for (const QWidget* p = c.parentWidget(); p && p != &window; p = p->parentWidget())
        shown &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
    return shown & window.rect();
}

struct Where {
    std::string deliverable, language;
};

// Every shown control of the window whose text needs more room than it has.
std::vector<std::string> CutTexts(QWidget& window, const Where& where)
{
    std::vector<std::string> cuts;
    for (QWidget* c : window.findChildren<QWidget*>()) {
        if (c->window() != &window || !c->isVisibleTo(&window)) continue;
        const QRect shown = ShownPart(*c, window);
        if (shown.isEmpty()) continue; // lies outside the window by design
        for (const Room& r : RoomsOf(*c, shown.width())) {
            if (r.needs <= r.gives) continue;
            cuts.push_back(where.deliverable + ", " + where.language + ", " + FromQ(window.objectName()) + " \"" +
                           FromQ(window.windowTitle()) + "\": " + FromQ(c->objectName()) + " \"" + FromQ(r.text) +
                           "\" needs " + std::to_string(r.needs) + " px " + (r.height ? "high" : "wide") +
                           ", has " + std::to_string(r.gives));
        }
    }
    return cuts;
}

using FitCase = std::tuple<const Variant*, int>; // deliverable, language index

class TextsFit : public ::testing::TestWithParam<FitCase> {
protected:
    TextsFit() : f(*std::get<0>(GetParam()))
    {
        UseShippedLanguageFiles(f.env.folder.path());
        where = {V().name, std::get<1>(GetParam()) == 2 ? "Chinese" : "English"};
    }
    const Variant& V() const { return *std::get<0>(GetParam()); }
    Model& M() { return f.M(); }

    MainWindowFixture f;
    FakeModalRunner runner;
    Where where;
};

TEST_P(TextsFit, EveryTextOfEveryWindow)
{
    Model& m = M();
    SetLanguage(m, static_cast<Integer>(std::get<1>(GetParam())));
    m.IsFactoryMode = -1;
    // Band 0, whose limits give the longest numbers, and a channel showing them.
    StartChannelList(f.env.ctx, 0);
    ChannelRecord& ch = AddChannel(f.env.ctx, 1, std::to_string(static_cast<int>(m.RxHigh)).c_str());
    ch.Offset = static_cast<Long>(V().offsetLimitBand0Khz * 100);
    ch.OffsetDir = 2;
    ch.RxToneType = 1;
    ch.TxToneType = 2;
    ch.Name.Set("WWWWWWW");
    m.RadioData().Options.PowerOnMessage.Set("WWWWWW");
    m.EditChannelNo = 1;
    m.RadioData().Options.PowerOnPassWordOn = 1; // the key pictures open the key picker
    for (int i = 0; i < kTestBoxCount; ++i) m.TestData[i] = 1023;
    FmPreset& preset = m.FmList()[0];
    preset.Index = 1;
    preset.Used = 1;
    preset.Flag = 1;
    preset.Freq.Set("01080000");

    auto w = f.Open();
    w->SetModalRunner(&runner);
    w->show();

    std::vector<std::string> cuts;
    const auto check = [&](QWidget& window) {
        for (auto& cut : CutTexts(window, where))
            if (std::find(cuts.begin(), cuts.end(), cut) == cuts.end()) cuts.push_back(std::move(cut));
    };
    // Checks the window once for each item of the list, whose choice shows other controls.
    const auto eachItem = [&](QDialog& d, const char* control) {
        ComboBox* list = Control<ComboBox>(d, control);
        for (int i = 0; i < list->count(); ++i) {
            list->SetListIndex(i);
            check(d);
        }
    };
    check(*w);
    // The flag list floated over an FM preset's cell.
    w->tvTreeView_NodeClick("N3");
    w->MSFlexGrid1[2]->SetRowCol(1, 2);
    w->MSFlexGrid1_DblClick(2);
    ASSERT_TRUE(w->ComboRScan->isVisible());
    check(*w);
    {
        frmSplash splash(f.env.ctx, {});
        splash.show();
        check(splash);
    }
    runner.script = [&](QDialog& d) {
        check(d);
        const QString name = d.objectName();
        const auto list = [&d](const char* control) { return Control<ComboBox>(d, control); };
        const auto click = [&d](const char* button) { Control<QPushButton>(d, button)->click(); };
        if (name == "FrmCHEdit") {
            // The other tone lists and the receive invert box.
            list("Combo1(5)")->SetListIndex(2);
            list("Combo1(10)")->SetListIndex(1);
            check(d);
        } else if (name == "FrmOption") {
            eachItem(d, "Combo1(0)"); // the display mode's second list
            QTest::mouseClick(Control<PictureBox>(d, "Picture1(0)"), Qt::LeftButton);
        } else if (name == "FrmScan") {
            eachItem(d, "Combo1(1)"); // the revert choices of each priority mode
        } else if (name == "FrmDTMF") {
            click("CommandSpecial");
        } else if (name == "Frm2Tone") {
            Control<QTabWidget>(d, "SSTab1")->setCurrentIndex(1); // the decode page
            check(d);
        } else if (name == "Frm5Tone") {
            // The lists floated over the standard and tone-length cells of a row given a
            // code (row 2: row 1 is current from the start and would open no editor).
            auto* grid = Control<FlexGrid>(d, "MSHFlexGrid1");
            grid->SetRowCol(2, kColCode);
            QTest::keyClicks(Control<QLineEdit>(d, "Text3"), "12345");
            for (int col : {kColStandard, kColToneLen}) {
                grid->SetRowCol(2, col);
                check(d);
            }
            for (const char* composer : {"Command1", "Command2", "Command3"}) click(composer);
        } else if (name == "FrmSpecial") {
            if (list("Combo1(1)")->isVisible()) eachItem(d, "Combo1(1)"); // each type of call shows its own boxes
        }
    };

    w->MnuSetCom_Click();
    w->MnuModelInfo_Click();
    w->MnuSetLanguage_Click();
    w->MnuHelpAbout_Click();
    w->Transfer().ShowPasswordDialog();
    w->Transfer().ShowProgress();
    w->ShowChannelEditor();
    w->MnuViewSetMode_Click();
    w->MnuViewToneTip_Click();
    w->ShowRadioInfoViewer();
    w->MnuViewScan_Click();
    w->MnuViewAlert_Click();
    w->MnuCommBook_Click();
    w->mnuTestData_Click();
    w->MnuViewDTMF_Click();
    w->MnuView2Tone_Click();
    w->MnuView5Tone_Click();
    w->mnuFilePrint_Click();
    EXPECT_EQ(runner.shown,
              (std::vector<QString>{"FrmComSet", "FrmModel", "FrmLanguage", "frmAbout", "FrmPassWord", "FrmProgress",
                                    "FrmCHEdit", "FrmOption", "FrmFunBTN", "FrmToneTips", "FrmEMG", "FrmScan",
                                    "FrmAlert", "FrmCommuBook", "FrmTestData", "FrmDTMF", "FrmDTMFSpecial",
                                    "Frm2Tone", "Frm5Tone", "FrmSpecial", "FrmSpecial", "FrmSpecial",
                                    "FrmPrintList"}));
    std::string list;
    for (const auto& cut : cuts) list += cut + "\n";
    EXPECT_TRUE(cuts.empty()) << list;
}

INSTANTIATE_TEST_SUITE_P(Windows, TextsFit,
                         ::testing::Combine(::testing::Values(&VhfVariant(), &UhfVariant()), ::testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::get<0>(info.param)->name + (std::get<1>(info.param) == 2 ? "_Chinese" : "_English");
                         });

} // namespace
} // namespace zt::test
