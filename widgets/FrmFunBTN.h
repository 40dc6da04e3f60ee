#pragma once
// The key picker: nine pictures of the radio's key labels in three rows; a click
// on one sets FunBtnIndex to its index and closes the picker.
#include <QDialog>
#include <QLabel>

#include "Context.h"
#include "ControlArray.h"

namespace zt {

// A picture box that reports a click of the left mouse button.
class PictureBox final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class FrmFunBTN final : public QDialog {
    Q_OBJECT
public:
    explicit FrmFunBTN(Context& ctx, QWidget* parent = nullptr);

    ControlArray<PictureBox> Picture1{"Picture1"};

    void Picture1_Click(int Index);

private:
    Context& ctx_;
};

} // namespace zt
