// The splash window that opens the main window, and the About box.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "FindControl.h"
#include "MainWindowFixture.h"
#include "VariantParam.h"
#include "frmAbout.h"
#include "frmSplash.h"

namespace zt::test {
namespace {

// Writes a single-colour JPEG of the given size. A failed save fails the test, but the ASSERT
// returns only from this helper.
void WritePicture(const std::filesystem::path& path, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(20, 40, 120));
    ASSERT_TRUE(img.save(QString::fromStdString(path.string()), "JPG"));
}

// Delivers pending deleteLater events, so a splash that deleted itself shows up as a null
// QPointer.
void ProcessDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Splash : public ::testing::Test {
protected:
    Splash() : f(VhfVariant()) {}
    // The splash is created on the heap without an owner, and the test watches it through a
    // QPointer. Its callback counts each opening, then opens and shows the main window.
    QPointer<frmSplash> Show()
    {
        auto* s = new frmSplash(f.env.ctx, [this] {
            ++opened;
            main = f.Open();
            main->show();
        });
        s->show();
        return s;
    }

    MainWindowFixture f;
    int opened = 0;
    std::unique_ptr<frmMain> main;
};

TEST_F(Splash, TimerOpensTheMainWindowOnce)
{
    WritePicture(f.env.folder.path() / "StartE.jpg", QSize(320, 200));
    QPointer<frmSplash> s = Show();
    EXPECT_TRUE(s->PictureLoaded());
    // The splash takes the picture's size: 320 x 200 here.
    EXPECT_EQ(s->size(), QSize(320, 200));
    QTimer* timer = s->Timer1;
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_EQ(opened, 0);

    // Calls the tick handler directly instead of waiting the 2000 ms. It must stop the timer, hide
    // the splash and open the main window once.
    s->Timer1_Timer();
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(s->isVisible());
    ProcessDeletes();
    EXPECT_TRUE(s.isNull());
}

TEST_F(Splash, ClickOnThePictureOpensTheMainWindowAndStopsTheTimer)
{
    WritePicture(f.env.folder.path() / "StartE.jpg", QSize(100, 80));
    QPointer<frmSplash> s = Show();
    // A click on the picture label opens the main window at once and stops the timer, so a later
    // tick must not open it a second time.
    QTest::mouseClick(s->picLogo, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(s->Timer1->isActive());
    // A late tick or a second click opens nothing more.
    s->Timer1_Timer();
    s->picLogo_Click();
    EXPECT_EQ(opened, 1);
    ProcessDeletes();
    EXPECT_TRUE(s.isNull());
}

TEST_F(Splash, MissingPictureStillShowsTheSplashAndGoesOn)
{
    // No StartE.jpg is written, so the label shows the text "ZT_VHF" instead. No message is
    // raised, and the tick still opens the main window.
    QPointer<frmSplash> s = Show();
    EXPECT_FALSE(s->PictureLoaded());
    EXPECT_EQ(s->picLogo->text(), "ZT_VHF");
    EXPECT_TRUE(s->isVisible());
    s->Timer1_Timer();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(f.env.messages.shown.empty());
}

TEST_F(Splash, PictureFollowsTheLanguage)
{
    const auto folder = f.env.folder.path();
    // LangIndex 1 picks StartE.jpg and 2 picks StartC.jpg, while 3 gives an empty path.
    EXPECT_EQ(frmSplash::PicturePath(f.env.ctx), folder / "StartE.jpg");
    f.M().LangIndex = 2;
    EXPECT_EQ(frmSplash::PicturePath(f.env.ctx), folder / "StartC.jpg");
    WritePicture(folder / "StartC.jpg", QSize(90, 60));
    QPointer<frmSplash> s = Show();
    EXPECT_TRUE(s->PictureLoaded());
    EXPECT_EQ(s->size(), QSize(90, 60));
    // Lets the splash finish and open the main window before the language is changed to 3.
    s->Timer1_Timer();
    f.M().LangIndex = 3;
    EXPECT_TRUE(frmSplash::PicturePath(f.env.ctx).empty());
}

// ZT_RUNTIME_DIR is the folder that the build defines for the files beside the program.
TEST(Program, ShippedPicturesLoad)
{
    // The pictures that lie beside the built program.
    const std::filesystem::path dist = ZT_RUNTIME_DIR;
    for (const char* name : {"StartE.jpg", "StartC.jpg", "ZT.png"}) {
        QImage img(QString::fromStdString((dist / name).string()));
        EXPECT_FALSE(img.isNull()) << name;
    }
}

// Both deliverables show the same start pictures, so the radio drawn in them
// shows no frequency: one of VHF would lie outside the UHF band and the other
// way round. Its display is one plain colour on either deliverable's splash, in
// either language.
class ShippedSplash : public EachVariant {};

// The shipped pictures are copied into the test folder, where the splash looks for them. For each
// language, a pixel counts as marked when the sum of its RGB differences from lit exceeds 30. For
// example, (160, 200, 140) gives 10 + 10 + 10 = 30 and is not marked, while (180, 210, 150) gives
// 30 + 0 + 0 = 30 and is not marked either, but (181, 210, 150) gives 31 and is.
TEST_P(ShippedSplash, RadioDisplayShowsNoFrequency)
{
    MainWindowFixture f(V());
    const std::filesystem::path dist = ZT_RUNTIME_DIR;
    for (const char* name : {"StartE.jpg", "StartC.jpg"})
        std::filesystem::copy_file(dist / name, f.env.folder.path() / name);
    // The radio's display in the start pictures (tools/pictures), inside its
    // rounded edge, and its colour.
    const QRect display(QPoint(77, 115), QPoint(143, 149));
    const QColor lit(150, 210, 150);
    for (const Integer lang : {1, 2}) {
        SCOPED_TRACE(lang);
        f.M().LangIndex = lang;
        // No callback is given, because this test only inspects the loaded picture and opens
        // nothing.
        const auto s = std::make_unique<frmSplash>(f.env.ctx, nullptr);
        ASSERT_TRUE(s->PictureLoaded());
        const QImage shown = s->picLogo->pixmap().toImage();
        int marked = 0; // pixels of the display that something is drawn on
        for (int y = display.top(); y <= display.bottom(); ++y)
            for (int x = display.left(); x <= display.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                const int off =
                    std::abs(c.red() - lit.red()) + std::abs(c.green() - lit.green()) + std::abs(c.blue() - lit.blue());
                if (off > 30) ++marked;
            }
        EXPECT_EQ(marked, 0);
    }
}
ZT_INSTANTIATE_FOR_BOTH_VARIANTS(ShippedSplash);

class About : public EachVariant {};

// The About box is modal and parented to the main window. Its window title is the same on both
// variants, while lblTitle shows the variant's name as plain text. Clicking OK hides it.
TEST_P(About, TitleVersionAndTexts)
{
    MainWindowFixture f(V());
    auto w = f.Open();
    frmAbout about(f.env.ctx, w.get());
    EXPECT_EQ(about.parentWidget(), w.get());
    EXPECT_TRUE(about.isModal());
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8("关于 ZT-48D"));
    EXPECT_EQ(Control<QLabel>(about, "lblTitle")->text().toStdString(), V().name);
    EXPECT_EQ(Control<QLabel>(about, "lblVersion")->text(), "Version 1.0.3");
    EXPECT_EQ(Control<QLabel>(about, "lblDescription")->text(), "Programming tool");
    EXPECT_EQ(Control<QLabel>(about, "lblDisclaimer")->text(), "Use at your own risk.");
    EXPECT_EQ(Control<QPushButton>(about, "cmdOK")->text(), "&OK");
    EXPECT_EQ(Control<QPushButton>(about, "cmdSysInfo")->text(), "&System Info...");
    EXPECT_EQ(Control<QLabel>(about, "lblTitle")->textFormat(), Qt::PlainText);

    about.show();
    QTest::mouseClick(Control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

ZT_INSTANTIATE_FOR_BOTH_VARIANTS(About);

// The fake system information launcher is first unavailable, so one start shows the message with
// an empty caption. Once it is available, a second start adds no message.
TEST(AboutSysInfo, WithoutTheToolSaysItIsNotAvailable)
{
    MainWindowFixture f(VhfVariant());
    frmAbout about(f.env.ctx, nullptr);
    QTest::mouseClick(Control<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
    EXPECT_EQ(f.env.systemInfo.starts, 1);
    ASSERT_EQ(f.env.messages.shown.size(), 1u);
    EXPECT_EQ(f.env.messages.shown[0].text, "此时系统信息不可用");
    EXPECT_EQ(f.env.messages.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(f.env.messages.shown[0].caption, "");

    f.env.systemInfo.available = true;
    about.StartSysInfo();
    EXPECT_EQ(f.env.systemInfo.starts, 2);
    EXPECT_EQ(f.env.messages.shown.size(), 1u);
}

// The Linux launcher's Start returns false, so on Linux the About box takes the "not available"
// path.
TEST(AboutSysInfo, LinuxFindsNoTool)
{
    LinuxSystemInfoLauncher launcher;
    EXPECT_FALSE(launcher.Start());
}

} // namespace
} // namespace zt::test
