/*
 * Tests the twip-to-pixel conversions, the placing of a label to the left of a box, and both modal
 * runners. The fake runner shows the dialog, runs its script, records the object name and returns
 * the result without blocking. The Qt runner runs the dialog's own event loop.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ModalRunner.h"
#include "Twips.h"

namespace zt {
namespace {

TEST(Twips, ConversionsAndLabelPlacement)
{
    struct Case {
        double twips;
        int pixels;
    };
    // The cases fit 15 twips per pixel with rounding to nearest: 7/15 ≈ 0.47 gives 0, 8/15 ≈ 0.53
    // gives 1, 11438/15 ≈ 762.5 gives 763, and -8 rounds to -1 the same way.
    const Case cases[] = {
        {0, 0}, {15, 1}, {7, 0}, {8, 1}, {50, 3}, {100, 7}, {150, 10}, {2400, 160}, {11438, 763}, {-8, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels);
    }
    EXPECT_EQ(PixelsToTwips(160), 2400);
    // The numbers fit box left minus label width minus gap: 2520 − 900 − 100 = 1520.
    EXPECT_EQ(LabelLeftTwips(2520, 900, 100), 1520);
    static_assert(TwipsToPixels(3000) == 200);

    QWidget form;
    auto* box = new QLineEdit(&form);
    box->move(200, 40);
    auto* label = new QLabel("Band", &form);
    label->move(0, 44);
    PlaceLabelLeftOf(label, box, 100);
    // The 100-twip gap becomes 7 pixels, so the label's right edge lands at 193 while its top
    // stays where it was.
    EXPECT_EQ(label->x() + label->width(), 200 - 7);
    EXPECT_EQ(label->y(), 44);
    EXPECT_EQ(label->width(), label->sizeHint().width());
}

TEST(ModalRunner, FakeLetsTheScriptActAndNeverBlocks)
{
    FakeModalRunner runner;
    QDialog dialog;
    dialog.setObjectName("FrmComSet");
    auto* ok = new QPushButton("OK", &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    runner.script = [](QDialog& d) {
        EXPECT_TRUE(d.isVisible());
        d.findChild<QPushButton*>()->click();
    };
    EXPECT_EQ(runner.RunModal(dialog), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());

    runner.script = nullptr; // the user closes the window
    EXPECT_EQ(runner.RunModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(runner.shown, (std::vector<QString>{"FrmComSet", "FrmComSet"}));
}

TEST(ModalRunner, QtRunnerRunsTheFormsOwnLoop)
{
    QtModalRunner runner;
    QDialog dialog;
    // The zero-delay timer fires only after the runner's loop has started, so the check sees a
    // modal dialog and the accept call ends that loop.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isModal());
        dialog.accept();
    });
    EXPECT_EQ(runner.RunModal(dialog), QDialog::Accepted);
}

} // namespace
} // namespace zt
