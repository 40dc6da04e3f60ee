#pragma once
// The option editor: the radio's option settings in 29 lists, four check boxes
// and the eight boxes of the power-on message. It edits a working copy of the
// option block (OptionEdit) and copies it back on OK; Cancel, Escape and the
// close box drop it. The power-on key-password controls exist but stay hidden.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <array>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FormReader.h"
#include "KeyFilter.h"
#include "ModalRunner.h"
#include "PictureBox.h"

namespace zt {

// What a key typed into a power-on message box does: clipboard keys are
// discarded, Enter moves on; digits, "-", ":" and letters (upper-cased) are
// entered and move on to the next box; the VHF deliverable also takes the blank
// and "!" to ","; other printable keys are discarded; other codes pass as they are.
KeyAction OptionMessageKey(const Variant& v, int code);

class FrmOption final : public QDialog {
    Q_OBJECT
    friend struct FormReader<FrmOption>;

public:
    // Builds the dialog and loads it: lists filled, the live options shown.
    // runner opens the key picker (null: the program's own modal loop).
    explicit FrmOption(Context& ctx, IModalRunner* runner = nullptr, QWidget* parent = nullptr);

    // Chooses a key for position Index of the key password with the key picker
    // (the pictures are hidden in these deliverables).
    void Picture1_Click(int Index);

private:
    void Form_Load();
    void ChangShowByLanguage();
    void InitComboLists();
    void ShowOptionData();
    void ShowList(int index);
    void SetComboRelation(int Index);
    void ShowPassWordPicture();
    void Combo1_Click(int Index);
    void Check1_Click(int Index);
    void Text2_Change();
    void CommandOK_Click();
    void CommandCancel_Click();
    IModalRunner& ModalRunner() { return runner_ ? *runner_ : qtRunner_; }

    Context& ctx_;
    bool FormLoaded = false;
    IModalRunner* runner_ = nullptr;
    QtModalRunner qtRunner_;

    ControlArray<ComboBox> Combo1{"Combo1"};
    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<QCheckBox> Check1{"Check1"};
    ControlArray<QGroupBox> Frame3{"Frame3"};
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    ControlArray<QLineEdit> Text1{"Text1"};
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    ControlArray<PictureBox> Picture1{"Picture1"};
    std::array<QPixmap, 9> ImageList1; // picture k + 1 (index k) shows key k; the last, no key
    QLineEdit* Text3 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
