#include "FrmFunBTN.h"

#include <QMouseEvent>

#include "KeyPictures.h"
#include "Twips.h"

namespace zt {
namespace {

constexpr int kPictureWidthTwips = 1830;
constexpr int kPictureHeightTwips = 675;
constexpr int kGapPx = 8;

} // namespace

FrmFunBTN::FrmFunBTN(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName("FrmFunBTN");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle("Function Button Select");

    const QSize size(TwipsToPixels(kPictureWidthTwips), TwipsToPixels(kPictureHeightTwips));
    for (int i = 0; i < kKeyPictureCount; ++i) {
        auto* box = new PictureBox(this);
        box->setPixmap(KeyPicture(i, size));
        box->setToolTip(KeyPictureLabel(i));
        box->setCursor(Qt::PointingHandCursor);
        box->setGeometry(kGapPx + (i % 3) * (size.width() + kGapPx), kGapPx + (i / 3) * (size.height() + kGapPx),
                         size.width(), size.height());
        Picture1.Add(i, box);
    }
    Picture1.Connect(&PictureBox::Click, [this](int index) { Picture1_Click(index); });
    setFixedSize(kGapPx + 3 * (size.width() + kGapPx), kGapPx + 3 * (size.height() + kGapPx));
}

void FrmFunBTN::Picture1_Click(int Index)
{
    ctx_.model.FunBtnIndex = static_cast<Integer>(Index);
    accept();
}

} // namespace zt
