/*
 * Builds the key picker from a table of nine Picture rows in a 3 by 3 grid and binds them to
 * Picture1. Each box gets its key picture at its placed size, a label tooltip and a hand cursor. A
 * click goes to Picture1_Click, which stores the index in the model and accepts the dialog.
 */
#include "FrmFunBTN.h"

#include <iterator>

#include "FormBuilder.h"
#include "KeyPictures.h"
#include "Twips.h"

namespace zt {
namespace {

// Nine pictures of 1830 x 675 twips in rows of three, 120 twips apart.
constexpr int kGap = 120, kWidth = 1830, kHeight = 675;

constexpr ControlSpec Picture(int i)
{
    // Index i lies in column i % 3 and row i / 3; for i = 4 that gives Left 120 + 1950 = 2070 and
    // Top 120 + 795 = 915 twips.
    return {.kind = Ctl::Picture, .name = "Picture1", .index = i,
            .rect = {double(kGap + (i % 3) * (kWidth + kGap)), double(kGap + (i / 3) * (kHeight + kGap)), kWidth,
                     kHeight}};
}

constexpr ControlSpec kControls[] = {Picture(0), Picture(1), Picture(2), Picture(3), Picture(4),
                                     Picture(5), Picture(6), Picture(7), Picture(8)};
// The table must have one picture per key picture.
static_assert(std::size(kControls) == kKeyPictureCount);

// The client area is 120 + 3 × 1950 = 5970 by 120 + 3 × 795 = 2505 twips.
constexpr FormSpec kForm{.name = "FrmFunBTN",
                         .client = {0, 0, kGap + 3 * (kWidth + kGap), kGap + 3 * (kHeight + kGap)},
                         .caption = "Function Button Select"};

} // namespace

FrmFunBTN::FrmFunBTN(Context& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    BuildForm(*this, kForm, kControls).Bind(Picture1);
    Picture1.ForEach([](int i, PictureBox* box) {
        // The picture is drawn at the box's size, which is known only after BuildForm has placed
        // it.
        box->setPixmap(KeyPicture(i, box->size()));
        box->setToolTip(KeyPictureLabel(i));
        box->setCursor(Qt::PointingHandCursor);
    });
    Picture1.Connect(&PictureBox::Click, [this](int index) { Picture1_Click(index); });
}

void FrmFunBTN::Picture1_Click(int Index)
{
    ctx_.model.FunBtnIndex = static_cast<Integer>(Index);
    accept();
}

} // namespace zt
