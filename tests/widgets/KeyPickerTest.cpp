// The key picker.
#include <gtest/gtest.h>

#include <QTest>

#include "Fakes.h"
#include "FindControl.h"
#include "FrmFunBTN.h"
#include "Variant.h"

namespace zt::test {
namespace {

// Looks up the picture by its indexed object name; for example, i = 4 gives "Picture1(4)".
PictureBox* Picture(const FrmFunBTN& d, int i)
{
    return Control<PictureBox>(d, QString("Picture1(%1)").arg(i));
}

TEST(KeyPicker, PicturesInThreeRowsAndAClickReturnsTheIndex)
{
    TestEnv env(VhfVariant());
    env.model->FunBtnIndex = 3;
    {
        FrmFunBTN d(env.ctx);
        d.show();
        EXPECT_EQ(d.windowTitle(), "Function Button Select");
        EXPECT_EQ(d.size(), QSize(398, 167));
        for (int i = 0; i < 9; ++i) {
            const QRect r = Picture(d, i)->geometry();
            // For example, i = 4 is column 4 % 3 = 1 and row 4 / 3 = 1, so its top left is (8 +
            // 130, 8 + 53) = (138, 61).
            EXPECT_EQ(r.topLeft(), QPoint(8 + (i % 3) * 130, 8 + (i / 3) * 53)) << i; // rows of three
            EXPECT_EQ(r.size(), QSize(122, 45)) << i;                                 // 1830 x 675 twips
            EXPECT_FALSE(Picture(d, i)->pixmap().isNull()) << i;
        }
        // Closed in another way, the index stays as it was.
        d.reject();
    }
    // The block has destroyed the rejected dialog here, and FunBtnIndex still holds the 3 set
    // before it was shown.
    EXPECT_EQ(env.model->FunBtnIndex, 3);

    FrmFunBTN d(env.ctx);
    d.show();
    // A click on the last picture stores its index in the model and accepts the dialog.
    QTest::mouseClick(Picture(d, 8), Qt::LeftButton);
    EXPECT_EQ(env.model->FunBtnIndex, 8);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

} // namespace
} // namespace zt::test
