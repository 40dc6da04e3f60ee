// The navigation tree, its grid switching and the test-data node.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QTreeWidget>

#include "ComboBox.h"
#include "MainWindowFixture.h"

namespace zt::test {
namespace {

// Collects the keys stored under Qt::UserRole on the root's children, in tree order. The tests
// compare node keys rather than captions, which depend on language.
std::vector<std::string> Children(QTreeWidget* tree)
{
    std::vector<std::string> keys;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        keys.push_back(root->child(i)->data(0, Qt::UserRole).toString().toStdString());
    return keys;
}

// The five child keys expected without test mode, in display order.
const std::vector<std::string> kPlainTree = {"N1", "N3", "N4", "N15", "N9"};

// The single root carries key N0 and the model's display name and starts expanded. Without the
// factory marker, test mode stays 0 and the switch and test-data item are hidden.
TEST(NavigationTree, WithoutFactoryMarker)
{
    MainWindowFixture f(VhfVariant());
    auto w = f.Open();
    QTreeWidget* tree = w->tvTreeView;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->data(0, Qt::UserRole).toString(), "N0");
    EXPECT_EQ(root->text(0), "ZT-VHF");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(Children(tree), kPlainTree);
    EXPECT_EQ(root->child(0)->text(0), "CH");
    EXPECT_EQ(root->child(1)->text(0), "Radio");
    EXPECT_EQ(root->child(2)->text(0), "Options");
    EXPECT_EQ(root->child(3)->text(0), "Roger Beep");
    EXPECT_EQ(root->child(4)->text(0), "Radio Info");
    EXPECT_EQ(f.M().IsTestMode, 0);
    EXPECT_FALSE(w->Action("TTest")->isVisible());
    EXPECT_FALSE(w->Action("mnuTestData")->isVisible());
    EXPECT_EQ(w->DialogFilter(), "Data File (*.dat)|*.dat");
}

// With the factory marker, the window opens in test mode, and N14 is appended as the sixth child.
// Calling SetTestMode twice with the same value must neither duplicate nor lose the node, so the
// result depends only on the final mode.
TEST(NavigationTree, FactoryMarkerAddsTestNodeAndTheSwitchTogglesIt)
{
    MainWindowFixture f(UhfVariant());
    f.M().IsFactoryMode = -1;
    auto w = f.Open();
    EXPECT_EQ(f.M().IsTestMode, 1);
    EXPECT_TRUE(w->Action("TTest")->isVisible());
    EXPECT_TRUE(w->Action("TTest")->isChecked());
    EXPECT_TRUE(w->Action("mnuTestData")->isVisible());
    auto withTest = kPlainTree;
    withTest.push_back("N14");
    EXPECT_EQ(Children(w->tvTreeView), withTest);
    EXPECT_EQ(w->tvTreeView->topLevelItem(0)->child(5)->text(0), "Test Data");

    w->SetTestMode(0);
    EXPECT_EQ(Children(w->tvTreeView), kPlainTree);
    EXPECT_FALSE(w->Action("mnuTestData")->isVisible());
    w->SetTestMode(0);
    EXPECT_EQ(Children(w->tvTreeView), kPlainTree);
    w->SetTestMode(1);
    w->SetTestMode(1);
    EXPECT_EQ(Children(w->tvTreeView), withTest);
    EXPECT_TRUE(w->Action("mnuTestData")->isVisible());
}

// Nodes N1, N2 and N3 show only grids 0, 1 and 2 respectively. Before any click, all three grids
// are visible and stacked at one position and height.
TEST(NavigationTree, GridNodesSwitchGridsAndEveryClickHidesTheEditors)
{
    MainWindowFixture f(VhfVariant());
    auto w = f.Open();
    w->show();
    // Before the first click all three grids stand at the same place.
    for (int g = 0; g < 3; ++g) EXPECT_TRUE(w->MSFlexGrid1[g]->isVisible()) << g;
    EXPECT_EQ(w->MSFlexGrid1[0]->pos(), w->MSFlexGrid1[2]->pos());
    EXPECT_EQ(w->MSFlexGrid1[0]->height(), w->MSFlexGrid1[2]->height());

    struct {
        const char* key;
        int shown;
    } cases[] = {{"N3", 2}, {"N1", 0}, {"N2", 1}, {"N3", 2}};
    for (const auto& c : cases) {
        w->tvTreeView_NodeClick(c.key);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(w->MSFlexGrid1[g]->isVisible(), g == c.shown) << c.key << " grid " << g;
    }

    // The root and unknown keys only hide the floating editors, without storing anything.
    const auto fmBefore = f.M().FmList();
    w->Text2->setText("99.5");
    w->Text2->show();
    w->ComboRScan->show();
    w->Text1->show();
    // N0 and the unknown key N99 only hide the floating editors. Grid 2, shown by the last N3
    // click, stays visible, and the unchanged FmList shows that the "99.5" typed into Text2 was
    // discarded rather than stored.
    w->tvTreeView_NodeClick("N0");
    EXPECT_TRUE(w->Text2->isHidden());
    EXPECT_TRUE(w->ComboRScan->isHidden());
    EXPECT_TRUE(w->Text1->isHidden());
    EXPECT_TRUE(w->MSFlexGrid1[2]->isVisible());
    w->Text2->show();
    w->tvTreeView_NodeClick("N99");
    EXPECT_TRUE(w->Text2->isHidden());
    EXPECT_EQ(f.M().FmList(), fmBefore);

    // A click with the mouse goes the same way.
    QTreeWidgetItem* channels = w->tvTreeView->topLevelItem(0)->child(0);
    // A mouse click arrives through itemClicked and must reach the same handler: the first child
    // selects grid 0.
    emit w->tvTreeView->itemClicked(channels, 0);
    EXPECT_TRUE(w->MSFlexGrid1[0]->isVisible());
    EXPECT_FALSE(w->MSFlexGrid1[2]->isVisible());
}

// Rebuilding with a different display name while a child is current must re-caption the root, keep
// it expanded, and leave the same five children.
TEST(NavigationTree, RebuildingDropsTheCurrentNodeAndKeepsTheRootExpanded)
{
    MainWindowFixture f(VhfVariant());
    auto w = f.Open();
    w->tvTreeView->setCurrentItem(w->tvTreeView->topLevelItem(0)->child(2));
    f.M().ModelDisplayName = "OTHER";
    w->LoadShowTree();
    EXPECT_EQ(w->tvTreeView->topLevelItem(0)->text(0), "OTHER");
    EXPECT_TRUE(w->tvTreeView->topLevelItem(0)->isExpanded());
    EXPECT_EQ(Children(w->tvTreeView), kPlainTree);
}

} // namespace
} // namespace zt::test
