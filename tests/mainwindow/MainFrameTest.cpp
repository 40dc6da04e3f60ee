// The main window's frame: layout of the client area, splitter, window position
// kept per user, and what closing does.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>

#include "KeyFilter.h"
#include "MainLayout.h"
#include "Twips.h"
#include "MainWindowFixture.h"

namespace zt::test {
namespace {

// This is the primary screen's available area, against which the tests compare the frames they
// expect.
QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The event is sent at (x, 5) in the widget's coordinates. A move reports no triggering button but
// the left button held; a release reports the left button with no buttons held.
void SendMouse(QWidget* w, QEvent::Type type, int x)
{
    const QPointF local(x, 5);
    QMouseEvent e(type, local, w->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The fixture does not open the window, so a test can store settings before calling Open.
class MainFrame : public ::testing::Test {
protected:
    MainFrame() : f(VhfVariant()) {}
    // Settings are those of the VHF variant; Store syncs after writing, so the next Open reads the
    // value.
    std::unique_ptr<QSettings> Settings() { return OpenUserSettings(VhfVariant()); }
    void Store(const char* key, const QString& value)
    {
        auto s = Settings();
        s->setValue(QString("Settings/") + key, value);
        s->sync();
    }
    // Each call opens a fresh settings object, so it reads what the window wrote while closing.
    QString Stored(const char* key) { return Settings()->value(QString("Settings/") + key).toString(); }

    MainWindowFixture f;
};

TEST_F(MainFrame, LaysOutTreeSplitterAndGridsBetweenTheBars)
{
    auto w = f.Open();
    w->resize(1100, 600);
    w->show();
    const QWidget* client = w->centralWidget();
    const int toolBar = w->tbToolBar->height();
    const int statusBar = w->sbStatusBar->height();
    EXPECT_EQ(w->tbToolBar->geometry(), QRect(0, 0, client->width(), toolBar));
    EXPECT_EQ(w->sbStatusBar->geometry().bottom(), client->height() - 1);
    // SplitterLeft is in twips, 15 per pixel in these tests: the default of 2400 twips gives the
    // tree its 160 pixel width.
    EXPECT_EQ(w->SplitterLeft(), 2400);
    EXPECT_EQ(w->tvTreeView->geometry(), QRect(0, toolBar, 160, client->height() - statusBar - toolBar));
    const QRect grid = w->MSFlexGrid1[0]->geometry();
    // The channel grid starts 40 twips to the right of the splitter.
    EXPECT_EQ(grid.left(), 163); // 2440 twips
    EXPECT_EQ(grid.top(), toolBar);
    EXPECT_EQ(grid.right(), client->width() - 1);
    EXPECT_EQ(grid.height(), w->tvTreeView->height() - 2); // 30 twips less
    // The channel grid's last column takes the surplus.
    EXPECT_EQ(w->MSFlexGrid1[0]->ColWidth(11), TwipsToPixels(client->width() * 15 - 2440 - 11438) * 15);

    // Without the bars the tree reaches from the top to the bottom edge.
    w->tbToolBar->hide();
    w->sbStatusBar->hide();
    // SizeControls is called here with the current splitter position; after that call the tree
    // spans the whole client height and the FM grid ends 2 pixels above the bottom.
    double x = w->SplitterLeft();
    w->SizeControls(x);
    EXPECT_EQ(w->tvTreeView->geometry(), QRect(0, 0, 160, client->height()));
    EXPECT_EQ(w->MSFlexGrid1[2]->geometry().bottom(), client->height() - 3);
}

TEST_F(MainFrame, NarrowWindowKeepsMinimumWidthsAndClipsTheChannelGrid)
{
    auto w = f.Open();
    w->show();
    w->resize(100, 400);
    // The frame cannot get narrower than 3000 twips (200 pixels). The grids keep their own widths:
    // 11438 twips truncate to 762 pixels, and 3030 twips give 202 pixels.
    EXPECT_EQ(w->frameGeometry().width(), 200); // 3000 twips, frame included
    EXPECT_EQ(w->MSFlexGrid1[0]->width(), 762); // 11438 twips, past the right edge
    EXPECT_EQ(w->MSFlexGrid1[2]->width(), 202); // 3030 twips
}

TEST_F(MainFrame, SplitterDragStopsAt30TwipsAndHalfTheWindow)
{
    auto w = f.Open();
    w->resize(1000, 600);
    w->show();
    // Pressing on the grip shows the picSplitter bar, which is 75 twips wide; the bar follows the
    // mouse, and only the release moves the splitter.
    QWidget* grip = w->imgSplitter;
    EXPECT_EQ(grip->cursor().shape(), Qt::SplitHCursor);

    SendMouse(grip, QEvent::MouseButtonPress, 2);
    EXPECT_TRUE(w->SplitterMoving());
    EXPECT_TRUE(w->picSplitter->isVisible());
    EXPECT_EQ(w->picSplitter->width(), 5); // 75 twips
    // A drag to x = -500 is stopped at 30 twips, which is 2 pixels, and the tree then ends up 2
    // pixels wide.
    SendMouse(grip, QEvent::MouseMove, -500);
    EXPECT_EQ(w->picSplitter->x(), 2); // 30 twips
    SendMouse(grip, QEvent::MouseButtonRelease, -500);
    EXPECT_FALSE(w->SplitterMoving());
    EXPECT_FALSE(w->picSplitter->isVisible());
    EXPECT_EQ(w->SplitterLeft(), 30);
    EXPECT_EQ(w->tvTreeView->width(), 2);

    // Half the window's width, frame included.
    const int half = w->frameGeometry().width() * 15 / 2;
    SendMouse(grip, QEvent::MouseButtonPress, 0);
    SendMouse(grip, QEvent::MouseMove, 2000);
    SendMouse(grip, QEvent::MouseButtonRelease, 2000);
    EXPECT_EQ(w->SplitterLeft(), half);
    EXPECT_EQ(w->tvTreeView->width(), TwipsToPixels(half));

    // A move without a press does nothing.
    SendMouse(grip, QEvent::MouseMove, -300);
    EXPECT_EQ(w->SplitterLeft(), half);
}

TEST_F(MainFrame, FirstStartCoversTheScreen)
{
    auto w = f.Open();
    w->show();
    // With no stored position, the frame fills the available area.
    EXPECT_EQ(w->frameGeometry(), Available());
}

// Left, Top, Width and Height are those of the outer frame, stored and applied.
TEST_F(MainFrame, StoredPositionIsTheOuterFrame)
{
    // The stored values are twips: 600, 900, 7500 and 6000 divided by 15 give the frame (40, 60,
    // 500, 400).
    Store("MainLeft", "600");
    Store("MainTop", "900");
    Store("MainWidth", "7500");
    Store("MainHeight", "6000");
    auto w = f.Open();
    w->show();
    const QRect frame(40, 60, 500, 400);
    EXPECT_EQ(w->frameGeometry(), frame);
    // The window system here draws a frame, so the inside is smaller.
    const QMargins margins = w->windowHandle()->frameMargins();
    // Without frame margins the inside would equal the frame, and the test could not tell the two
    // apart.
    ASSERT_FALSE(margins.isNull());
    EXPECT_EQ(w->size(), InnerSizeForFrame(frame.size(), margins));
    EXPECT_EQ(w->geometry(), frame.marginsRemoved(margins));

    // setGeometry sets the inside of the window, yet closing stores the outer frame, each value
    // multiplied by 15.
    w->setGeometry(30, 50, 600, 450); // the inside
    const QRect moved = w->frameGeometry();
    w->close();
    EXPECT_EQ(Stored("MainLeft"), QString::number(moved.x() * 15));
    EXPECT_EQ(Stored("MainTop"), QString::number(moved.y() * 15));
    EXPECT_EQ(Stored("MainWidth"), QString::number(moved.width() * 15));
    EXPECT_EQ(Stored("MainHeight"), QString::number(moved.height() * 15));

    // Reopening applies the stored frame, which gives back the same inside geometry.
    auto again = f.Open();
    again->show();
    EXPECT_EQ(again->frameGeometry(), moved);
    EXPECT_EQ(again->geometry(), QRect(30, 50, 600, 450));
}

TEST(InnerSizeForFrame, TakesTheMarginsOff)
{
    const struct {
        const char* name;
        QSize frame;
        QMargins margins;
        QSize inner;
    } cases[] = {
        {"no frame known", QSize(500, 400), QMargins(), QSize(500, 400)},
        {"thin frame", QSize(500, 400), QMargins(2, 2, 2, 2), QSize(496, 396)},
        {"title bar", QSize(1024, 768), QMargins(1, 30, 1, 4), QSize(1022, 734)},
        {"frame larger than the window", QSize(10, 20), QMargins(8, 30, 8, 8), QSize(1, 1)},
    };
    // The margins come off both axes: 1024 - 1 - 1 = 1022 and 768 - 30 - 4 = 734. A result below 1
    // becomes 1, so 10 - 16 and 20 - 38 both give 1.
    for (const auto& c : cases) EXPECT_EQ(InnerSizeForFrame(c.frame, c.margins), c.inner) << c.name;
}

// Closing while minimised writes nothing, so MainTop, which was never stored, stays absent.
TEST_F(MainFrame, ClosingMinimisedKeepsTheStoredPosition)
{
    Store("MainLeft", "300");
    Store("MainWidth", "6000");
    auto w = f.Open();
    w->show();
    w->setGeometry(70, 80, 600, 450);
    w->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(w->isMinimized());
    w->close();
    EXPECT_EQ(Stored("MainLeft"), "300");
    EXPECT_EQ(Stored("MainWidth"), "6000");
    EXPECT_FALSE(Settings()->contains("Settings/MainTop"));
}

TEST_F(MainFrame, StoredValuesThatAreNoNumbersFallBackToTheirDefaults)
{
    // A value that is not a number, or is empty, falls back to its default: the left and top edges
    // come from the available area, and so does the height. The valid width of 6000 twips gives
    // 400 pixels.
    Store("MainLeft", "abc");
    Store("MainTop", "12x");
    Store("MainWidth", "6000");
    Store("MainHeight", "");
    auto w = f.Open();
    w->show();
    EXPECT_EQ(w->frameGeometry(), QRect(Available().topLeft(), QSize(400, Available().height())));
}

TEST_F(MainFrame, WindowIsKeptOnAVisibleScreen)
{
    // Left 150000 twips is 10000 pixels, far to the right, and top -3000 twips is 200 pixels above
    // the screen. The width is raised to the 200 pixel minimum, and the window is then moved
    // against the right and top edges of the available area.
    Store("MainLeft", "150000");
    Store("MainTop", "-3000");
    Store("MainWidth", "1500"); // below the minimum width
    Store("MainHeight", "3000");
    auto w = f.Open();
    w->show();
    EXPECT_EQ(w->frameGeometry(), QRect(Available().right() - 199, Available().top(), 200, 200));
}

TEST(KeepOnScreen, MovesAndShrinksOntoTheBestScreen)
{
    // The two screens sit side by side. Clamping keeps the size and moves the rectangle inside the
    // chosen screen: on the second screen, 2200 - 400 gives x = 1800, and on the first, 1000 - 300
    // gives x = 700.
    const QList<QRect> screens = {QRect(0, 0, 1000, 800), QRect(1000, 0, 1200, 900)};
    struct {
        QRect in, want;
    } cases[] = {
        {QRect(10, 10, 300, 200), QRect(10, 10, 300, 200)},        // already visible
        {QRect(1500, 100, 400, 300), QRect(1500, 100, 400, 300)},  // on the second screen
        {QRect(900, 10, 300, 200), QRect(1000, 10, 300, 200)},     // centre on the second screen
        {QRect(-5000, -5000, 300, 200), QRect(0, 0, 300, 200)},    // nowhere: the first screen
        {QRect(5000, 100, 300, 200), QRect(700, 100, 300, 200)},   // right of all: the first screen
        {QRect(1950, -150, 400, 300), QRect(1800, 0, 400, 300)},   // mostly on the second screen
        {QRect(100, 100, 3000, 2000), QRect(1000, 0, 1200, 900)},  // too big: shrunk onto the larger overlap
    };
    for (const auto& c : cases) EXPECT_EQ(KeepOnScreen(c.in, screens), c.want) << c.in.x() << "," << c.in.y();
}

TEST_F(MainFrame, ClosingWritesTheFlagFileAndRestoresTheSeparator)
{
    // The file is removed first, so closing has to create it.
    const auto path = f.env.folder.path() / "Setting.ini";
    std::filesystem::remove(path);
    // Four flags are written as eight bytes, and closing sets the saved decimal separator "," back
    // through the locale.
    f.M().FeatureFlags = {1, 0x0102, -1, 0};
    f.M().SavedDecimalSep = ",";
    auto w = f.Open();
    w->show();
    w->close();
    EXPECT_EQ(ReadFile(path), std::string("\x01\x00\x02\x01\xFF\xFF\x00\x00", 8));
    EXPECT_EQ(f.env.locale.setCalls.back(), ",");
}

TEST_F(MainFrame, ALongerFlagFileKeepsItsOtherBytes)
{
    const auto path = f.env.folder.path() / "Setting.ini";
    // Closing replaces the first eight bytes of a twelve-byte file, which are all zero in this
    // run, and keeps the last four.
    WriteFile(path, "ABCDEFGHIJKL");
    auto w = f.Open();
    w->close();
    EXPECT_EQ(ReadFile(path), std::string(8, '\0') + "IJKL");
    // The separator was "." already: nothing is set back.
    EXPECT_TRUE(f.env.locale.setCalls.empty());
}

TEST_F(MainFrame, AnUnwritableFlagFileStillRestoresTheSeparator)
{
    const auto path = f.env.folder.path() / "Setting.ini";
    std::filesystem::remove(path);
    // A folder at the file's path makes the write fail; the close still goes on to restore the
    // separator, and the folder is left in place.
    std::filesystem::create_directory(path); // a folder where the file should be
    f.M().SavedDecimalSep = ",";
    auto w = f.Open();
    w->close();
    EXPECT_TRUE(std::filesystem::is_directory(path));
    ASSERT_FALSE(f.env.locale.setCalls.empty());
    EXPECT_EQ(f.env.locale.setCalls.back(), ",");
}

TEST_F(MainFrame, ClosingClosesTheOtherWindowsAndAsksNothing)
{
    auto w = f.Open();
    w->show();
    // Another top-level widget is closed along with the main window, and no message is shown.
    QWidget other;
    other.show();
    w->close();
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(f.env.messages.shown.empty());
}

TEST_F(MainFrame, LoadSetsMenuItemsAndStopsTheReplyTimer)
{
    // The reply timer is already running before Open, so the check below shows that loading the
    // window stops it.
    f.env.replyTimer.Start(300);
    auto w = f.Open();
    EXPECT_FALSE(f.env.replyTimer.IsActive());
    // These menu items are hidden here. The 5-Tone test sets FeatureFlags[0] before Open and finds
    // MnuView5Tone visible.
    EXPECT_FALSE(w->Action("MnuSetLanguage")->isVisible());
    EXPECT_FALSE(w->Action("MnuViewDTMF")->isVisible());
    EXPECT_FALSE(w->Action("MnuView2Tone")->isVisible());
    EXPECT_FALSE(w->Action("MnuView5Tone")->isVisible());
    EXPECT_TRUE(w->Action("MnuViewToolBar")->isChecked());
    EXPECT_TRUE(w->Action("MnuViewStatusBar")->isChecked());
    // Captions come from the language file; the id moves into the tag.
    EXPECT_EQ(w->Action("mnuFileExit")->text(), "E&xit");
    // The tag property holds the numeric id, while the text holds the caption.
    EXPECT_EQ(w->Action("mnuFileExit")->property("tag").toString(), "1006");
    EXPECT_EQ(w->Action("TTest")->toolTip(), QString::fromUtf8("开关调试数据（含读写显示）"));
    // A tool button whose tooltip is empty in the language file keeps an empty tooltip.
    EXPECT_TRUE(w->Action("TCommPort")->toolTip().isEmpty());
    // The floating editors have no context menu while the window is open.
    EXPECT_TRUE(IsRidMenuHooked(w->Text1));
    EXPECT_TRUE(IsRidMenuHooked(w->Text2));
    // Closing removes the hook from Text2 again.
    w->close();
    EXPECT_FALSE(IsRidMenuHooked(w->Text2));
}

} // namespace
} // namespace zt::test
