// The key picker.
#include <gtest/gtest.h>

#include <QTest>

#include "Fakes.h"
#include "FrmFunBTN.h"
#include "Variant.h"

namespace zt::test {
namespace {

TEST(KeyPicker, PicturesInThreeRowsAndAClickReturnsTheIndex)
{
    TestEnv env(VhfVariant());
    env.model->FunBtnIndex = 3;
    {
        FrmFunBTN d(env.ctx);
        d.show();
        EXPECT_EQ(d.windowTitle(), "Function Button Select");
        ASSERT_EQ(d.Picture1.Count(), 9);
        for (int i = 0; i < 9; ++i) {
            const QRect r = d.Picture1[i]->geometry();
            EXPECT_EQ(r.y(), d.Picture1[(i / 3) * 3]->y()) << i;  // rows of three
            EXPECT_EQ(r.x(), d.Picture1[i % 3]->x()) << i;        // in columns
            EXPECT_EQ(r.size(), QSize(122, 45)) << i;              // 1830 x 675 twips
            EXPECT_FALSE(d.Picture1[i]->pixmap().isNull()) << i;
        }
        EXPECT_GT(d.Picture1[4]->y(), d.Picture1[1]->y());
        EXPECT_GT(d.Picture1[8]->x(), d.Picture1[7]->x());
        // Closed in another way, the index stays as it was.
        d.reject();
    }
    EXPECT_EQ(env.model->FunBtnIndex, 3);

    FrmFunBTN d(env.ctx);
    d.show();
    QTest::mouseClick(d.Picture1[8], Qt::LeftButton);
    EXPECT_EQ(env.model->FunBtnIndex, 8);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

} // namespace
} // namespace zt::test
