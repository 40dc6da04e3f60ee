#pragma once
// The channel editor: edits one channel (EditChannelNo: 1 to 512, or 513 for the
// VFO) of the data set. Loading shows the channel's record, or a default record
// for a number without one; OK stores, adds or deletes the channel and redraws its
// grid row; Cancel, Escape and the close box store nothing.
//
// The rules live in ChannelEdit (editors/); this window shows its values and
// hands the user's changes back. The printed report loads it hidden and reads its
// captions and lists (FormReader<FrmCHEdit>).
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "ChannelEdit.h"
#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FocusHooks.h"
#include "FormReader.h"
#include "KeyFilter.h"

class QGroupBox;
class QPushButton;

namespace zt {

class FormControls;

// The key filter of Text1(index): 0 and 1 (receive frequency, offset) digits and
// "."; 2 to 9 (name characters) one character each, upper-cased, then the focus
// moves on; 10 (transmit frequency) any printable key.
KeyFilter ChEditKeyFilter(const Variant& variant, int index);

class FrmCHEdit final : public QDialog {
    Q_OBJECT
    friend struct FormReader<FrmCHEdit>;

public:
    // Builds the dialog and loads EditChannelNo's channel.
    explicit FrmCHEdit(Context& ctx, QWidget* parent = nullptr);
    ~FrmCHEdit() override;

    // The commit (CommandOK_Click uses them).
    void ModifyUFreData2();
    void ModifyUFreData(Integer rID);
    void AddNewUFreData(Integer rID);

    void CommandOK_Click();
    void CommandCancel_Click();

protected:
    void done(int result) override;

private:
    void Form_Load();
    void Form_Unload();
    void ChangShowByLanguage();
    void InitComboLists();
    void LoadChannelForEdit();
    // The editor's values into the controls (rules do not run for these changes).
    void ShowEdit();
    // Pairs each control with the editor's value it shows and connects the handlers.
    void ConnectControls(const FormControls& c);

    Context& ctx_;
    ChannelEdit edit_;
    bool showing_ = false;
    FocusHooks focus_{this};

    ControlArray<QLineEdit> Text1{"Text1"};
    QLineEdit* Text2 = nullptr;
    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<QLabel> Label2{"Label2"};
    QLabel* Label3 = nullptr;
    ComboBox* Combo2 = nullptr;
    ControlArray<ComboBox> Combo1{"Combo1"};
    ControlArray<ComboBox> Combo3{"Combo3"};
    ControlArray<ComboBox> Combo4{"Combo4"};
    ControlArray<QCheckBox> Check2{"Check2"};
    ControlArray<QCheckBox> Check4{"Check4"};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QGroupBox* Frame1 = nullptr;

    // Each control with the editor's value it shows.
    std::vector<std::pair<ComboBox*, EditList*>> lists_;
    std::vector<std::pair<QLineEdit*, EditBox*>> boxes_;
    std::vector<std::pair<QCheckBox*, EditCheck*>> checks_;
};

} // namespace zt
