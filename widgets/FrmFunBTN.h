#pragma once
// The key picker: nine pictures of the radio's key labels in three rows; a click
// on one sets FunBtnIndex to its index and closes the picker.
#include <QDialog>

#include "Context.h"
#include "ControlArray.h"
#include "PictureBox.h"

namespace zt {

class FrmFunBTN final : public QDialog {
    Q_OBJECT
public:
    explicit FrmFunBTN(Context& ctx, QWidget* parent = nullptr);

    void Picture1_Click(int Index);

private:
    Context& ctx_;
    ControlArray<PictureBox> Picture1{"Picture1"};
};

} // namespace zt
