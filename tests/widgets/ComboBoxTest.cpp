/*
 * Tests the ComboBox widget and the free routines built around it. The Click signal should fire
 * exactly when the selected index changes, whether the program, the base class or a key press
 * changes it. It should not fire when items are added, removed, renamed, copied or refilled. The
 * lookup routines fall back to item 0, a fallback index or an empty string when an index or text
 * is missing. Each test builds its own boxes, so no state carries between tests.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "ComboBox.h"
#include "Model.h"

namespace zt {
namespace {

// Clearing first makes the box hold exactly the given items, which is what lets the tests refill a
// box that already has contents.
void Fill(ComboBox& box, std::initializer_list<const char*> items)
{
    box.Clear();
    for (const char* s : items) box.AddItem(s);
}

TEST(ComboBox, FiresClickExactlyWhenTheIndexChanges)
{
    ComboBox box("Combo1(3)", nullptr);
    // Each entry records ListIndex at the moment of the signal, so it shows the index after the
    // change, not before.
    std::vector<int> clicks; // the index each Click saw
    QObject::connect(&box, &ComboBox::Click, [&] { clicks.push_back(box.ListIndex()); });

    struct Step {
        const char* what;
        std::function<void()> act;
        int index;
        std::string text;
        std::vector<int> clicks;
    };
    // The expected clicks are cumulative, so a step adds an entry only when it changed the index.
    // For example, "select 1 again" keeps {1}, and "insert before" moves the selection from 1 to 2
    // with no Click. "remove selected" drops to -1 silently, while SetListIndex(-1) does fire.
    const Step steps[] = {
        {"fill a fresh list", [&] { Fill(box, {"a", "b", "c"}); }, -1, "", {}},
        {"select 1", [&] { EXPECT_TRUE(box.SetListIndex(1)); }, 1, "b", {1}},
        {"select 1 again", [&] { EXPECT_TRUE(box.SetListIndex(1)); }, 1, "b", {1}},
        {"insert before", [&] { box.AddItem("z", 0); }, 2, "b", {1}},
        {"append", [&] { box.AddItem("d"); }, 2, "b", {1}},
        {"rename selected", [&] { box.SetList(2, "B"); }, 2, "B", {1}},
        {"remove before", [&] { box.RemoveItem(0); }, 1, "B", {1}},
        {"remove after", [&] { box.RemoveItem(3); }, 1, "B", {1}},
        {"remove selected", [&] { box.RemoveItem(1); }, -1, "", {1}},
        {"select outside", [&] { EXPECT_FALSE(box.SetListIndex(5)); }, -1, "", {1}},
        {"select outside or first", [&] { box.SetListIndexOrFirst(5); }, 0, "a", {1, 0}},
        {"user presses Down", [&] { QTest::keyClick(&box, Qt::Key_Down); }, 1, "c", {1, 0, 1}},
        {"select none", [&] { EXPECT_TRUE(box.SetListIndex(-1)); }, -1, "", {1, 0, 1, -1}},
        {"select 0 by the base class", [&] { box.setCurrentIndex(0); }, 0, "a", {1, 0, 1, -1, 0}},
        {"clear", [&] { box.Clear(); }, -1, "", {1, 0, 1, -1, 0}},
        {"or-first on an empty list", [&] { box.SetListIndexOrFirst(3); }, -1, "", {1, 0, 1, -1, 0}},
        {"refill", [&] { Fill(box, {"x"}); }, -1, "", {1, 0, 1, -1, 0}},
    };
    // The steps run in order, and each relies on the items and selection the previous step left
    // behind.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(box.ListIndex(), s.index);
        EXPECT_EQ(box.Text(), s.text);
        EXPECT_EQ(clicks, s.clicks);
    }
    // After the refill with "x", reading an index outside 0..0, whether 1 or -1, yields an empty
    // string rather than failing.
    EXPECT_EQ(box.List(0), "x");
    EXPECT_EQ(box.List(1), "");
    EXPECT_EQ(box.List(-1), "");
    EXPECT_EQ(box.ListCount(), 1);
}

TEST(ComboBox, LookupRoutines)
{
    ComboBox empty, ab, three;
    Fill(ab, {"A", "B"});
    Fill(three, {"x", "y", "z"});

    // FindComboItem gives the exactly matching item, otherwise item 0, and an empty string when
    // the box has no items.
    EXPECT_EQ(FindComboItem(empty, "A"), "");
    EXPECT_EQ(FindComboItem(ab, "B"), "B");
    EXPECT_EQ(FindComboItem(ab, "b"), "A"); // case-sensitive, so item 0
    EXPECT_EQ(FindComboItem(ab, ""), "A");

    struct Case {
        int index;
        std::string orFirst, withFallback1, withFallback9;
    };
    // For indexes outside 0..2, GetComboItemOrFirst gives item 0. GetComboItem gives the item at
    // the fallback index, "y" for 1, or an empty string when the fallback 9 is also outside.
    const Case cases[] = {
        {0, "x", "x", "x"}, {2, "z", "z", "z"}, {3, "x", "y", ""}, {5, "x", "y", ""}, {-1, "x", "y", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetComboItemOrFirst(three, c.index), c.orFirst);
        EXPECT_EQ(GetComboItem(c.index, three, 1), c.withFallback1);
        EXPECT_EQ(GetComboItem(c.index, three, 9), c.withFallback9);
    }
    EXPECT_EQ(GetComboItemOrFirst(empty, 0), "");
    EXPECT_EQ(GetComboItem(0, empty, 0), "");

    EXPECT_EQ(ComboIndexOfText(three, "z", 7), 2);
    EXPECT_EQ(ComboIndexOfText(three, "w", 7), 0); // not the fallback
    // An empty text or an empty box yields the fallback 7, while unmatched non-empty text yields
    // 0.
    EXPECT_EQ(ComboIndexOfText(three, "", 7), 7);
    EXPECT_EQ(ComboIndexOfText(empty, "x", 7), 7);
}

TEST(ComboBox, SelectingRoutinesFireOnlyOnChange)
{
    ComboBox box;
    int clicks = 0;
    QObject::connect(&box, &ComboBox::Click, [&] { ++clicks; });
    Fill(box, {"COM3", "COM5", "COM7"});

    SelectComboText(box, "COM5");
    EXPECT_EQ(box.ListIndex(), 1);
    SelectComboText(box, "COM9"); // not in the list: item 0
    EXPECT_EQ(box.ListIndex(), 0);
    SelectComboIndex(box, 2);
    EXPECT_EQ(box.ListIndex(), 2);
    SelectComboIndex(box, 40); // outside: item 0
    EXPECT_EQ(box.ListIndex(), 0);
    SelectComboIndex(box, 0);
    // The five selections land on 1, 0, 2, 0, 0, and the last one leaves the index at 0 unchanged,
    // so only four Clicks fire.
    EXPECT_EQ(clicks, 4);

    ComboBox empty;
    SelectComboText(empty, "COM5");
    EXPECT_EQ(empty.ListIndex(), -1);

    // An empty item counts as "nothing found": nothing is selected.
    ComboBox blanks;
    Fill(blanks, {"", "1"});
    blanks.SetListIndex(1);
    // The item at index 0 is "", so the selection is cleared instead of moved to it.
    SelectComboIndex(blanks, 0);
    EXPECT_EQ(blanks.ListIndex(), -1);
}

TEST(ComboBox, AddOnceAndCopy)
{
    ComboBox source, target;
    int clicks = 0;
    QObject::connect(&target, &ComboBox::Click, [&] { ++clicks; });
    Fill(source, {"1", "2"});
    // "2" is already present and the second "3" is a duplicate, so only one item is added, at the
    // end.
    AddComboItemOnce(source, "2");
    AddComboItemOnce(source, "3");
    AddComboItemOnce(source, "3");
    ASSERT_EQ(source.ListCount(), 3);
    EXPECT_EQ(source.List(2), "3");

    Fill(target, {"old"});
    target.SetListIndex(0);
    // The target goes from index 0 to -1 here without firing Click.
    CopyComboList(source, target);
    EXPECT_EQ(target.ListCount(), 3);
    EXPECT_EQ(target.List(0), "1");
    EXPECT_EQ(target.List(2), "3");
    EXPECT_EQ(target.ListIndex(), -1);
    EXPECT_EQ(clicks, 1); // the selection above; copying fires nothing
}

// The channel-number lists of the editors: memory channels in numeric order,
// "1" when there is none; filling replaces the old items and fires nothing.
TEST(ComboBox, FillChannelNumberCombo)
{
    // Numeric order puts "10" after "2". Channel 513 is never listed, while 512 is.
    const struct {
        const char* name;
        std::vector<int> channels; // in list order
        std::vector<std::string> items;
    } cases[] = {
        {"out of order", {10, 2, 1, 513}, {"1", "2", "10"}},
        {"only the VFO", {513}, {"1"}},
        {"no channel at all", {}, {"1"}},
        {"highest memory channel", {513, 512, 100}, {"100", "512"}},
    };
    ComboBox box("Combo1(15)", nullptr);
    int clicks = 0;
    QObject::connect(&box, &ComboBox::Click, [&] { ++clicks; });
    // The box starts with items and a selection so the test can show filling drops both. The Click
    // from this setup is then zeroed.
    Fill(box, {"old", "older"});
    box.SetListIndex(1);
    clicks = 0;
    auto m = std::make_unique<Model>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries beyond ChannelCount keep values from earlier cases. "only the VFO" expects
        // {"1"}, which shows those entries are not read.
        for (std::size_t i = 0; i < c.channels.size(); ++i)
            m->ChannelList[static_cast<int>(i)].ChNo = static_cast<Integer>(c.channels[i]);
        m->ChannelCount() = static_cast<Integer>(c.channels.size());
        FillChannelNumberCombo(box, *m);
        EXPECT_EQ(ComboItems(box), c.items);
        EXPECT_EQ(box.ListIndex(), -1);
    }
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace zt
