/*
 * Checks ControlArray, which holds widgets under integer indexes that may have gaps. Adding a
 * member names it from the array's name and its index. Bounds, counts and iteration follow only
 * the indexes present. A single handler connected through the array receives the index of
 * whichever member emitted, including members added later.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ComboBox.h"
#include "ControlArray.h"

namespace zt {
namespace {

TEST(ControlArray, MembersWithGapsAndTheirNames)
{
    QWidget form;
    ControlArray<QLineEdit> text1("Text1");
    // An empty array reports Count 0 and LBound -1.
    EXPECT_EQ(text1.Count(), 0);
    EXPECT_EQ(text1.LBound(), -1);
    // Members are added out of order, yet Indexes and ForEach below return them ascending.
    text1.Add(2, new QLineEdit(&form));
    text1.Add(0, new QLineEdit(&form));
    text1.Add(10, new QLineEdit(&form));

    // The name "Text1(2)" is array name plus index in parentheses, and it is what findChild
    // matches.
    EXPECT_EQ(text1[2]->objectName(), "Text1(2)");
    EXPECT_EQ(form.findChild<QLineEdit*>("Text1(10)"), text1[10]);
    EXPECT_EQ(text1.Count(), 3);
    EXPECT_EQ(text1.LBound(), 0);
    EXPECT_EQ(text1.UBound(), 10);
    EXPECT_EQ(text1.Indexes(), (std::vector<int>{0, 2, 10}));
    EXPECT_TRUE(text1.Contains(2));
    EXPECT_FALSE(text1.Contains(1));
    // A gap gives null through At, but operator[] throws std::out_of_range.
    EXPECT_EQ(text1.At(1), nullptr);
    EXPECT_THROW(text1[1], std::out_of_range);
    EXPECT_EQ(text1.IndexOf(text1[10]), 10);
    // A widget that is not a member gives -1.
    EXPECT_EQ(text1.IndexOf(&form), -1);

    std::vector<int> order;
    text1.ForEach([&](int i, QLineEdit*) { order.push_back(i); });
    EXPECT_EQ(order, (std::vector<int>{0, 2, 10}));

    // A member destroyed with its window drops out of the array.
    delete text1[2];
    EXPECT_FALSE(text1.Contains(2));
    EXPECT_EQ(text1.Count(), 2);
}

TEST(ControlArray, OneHandlerReceivesTheIndex)
{
    QWidget form;
    ControlArray<QLineEdit> text1("Text1");
    ControlArray<QCheckBox> check1("Check1");
    ControlArray<ComboBox> combo1("Combo1");
    std::vector<std::pair<int, QString>> changes;
    std::vector<int> toggles, clicks;

    text1.Add(0, new QLineEdit(&form));
    text1.Connect(&QLineEdit::textChanged, [&](int index, const QString& text) { changes.emplace_back(index, text); });
    text1.Add(3, new QLineEdit(&form)); // added after the handler: connected too
    check1.Add(1, new QCheckBox(&form));
    // The toggled handler takes only the index and ignores the checked state.
    check1.Connect(&QCheckBox::toggled, [&](int index) { toggles.push_back(index); });
    combo1.Add(11, new ComboBox(&form));
    combo1.Connect(&ComboBox::Click, [&](int index) { clicks.push_back(index); });

    text1[3]->setText("abc"); // the program's change runs the handler too
    text1[0]->setText("x");
    check1[1]->setChecked(true);
    combo1[11]->AddItem("1");
    // AddItem leaves the new box unselected, so moving to 0 is a change and fires Click with index
    // 11.
    combo1[11]->SetListIndex(0);

    EXPECT_EQ(changes, (std::vector<std::pair<int, QString>>{{3, "abc"}, {0, "x"}}));
    EXPECT_EQ(toggles, std::vector<int>{1});
    EXPECT_EQ(clicks, std::vector<int>{11});
}

} // namespace
} // namespace zt
