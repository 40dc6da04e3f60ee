#pragma once
// The 5-Tone editor: the own ID and system settings, the eight decode codes,
// the PTT-ID begin and end codes and the list of 100 codes. It edits the edit
// copy RadioDataEdit, filled from RadioData when it loads; only OK copies it
// back (and brings the channels' and the alert's code numbers up to date).
// The load runs in the constructor, so the printed report reads a dialog that
// was never shown exactly as the user would see it.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FiveTonePickers.h"
#include "FocusHooks.h"
#include "FormReader.h"
#include "ModalRunner.h"


namespace zt {

class FlexGrid;
struct FrmSpecialResult;

class Frm5Tone final : public QDialog {
    Q_OBJECT
    friend struct FormReader<Frm5Tone>;

public:
    // Builds the dialog and loads it. runner opens the special-call composer
    // (null: the composer's own modal loop).
    explicit Frm5Tone(Context& ctx, IModalRunner* runner = nullptr, QWidget* parent = nullptr);

    // The grid cell the floating editors belong to; row 0 when none.
    int CurTone5Row = 0;
    int CurTone5Col = 0;
    // The decode code (1 to 8) the decode panel shows; 0 before the first.
    int CurInfoCodeID = 0;
    // Where the composer last put its code: 0 a row of the code list, 1 the
    // PTT-ID begin code, 2 the end code.
    int SpecialTarget = 0;

    // The decode panel: stores it into decode code rID, shows the one Combo6
    // picks, and checks the eight codes (telling the user of a conflict).
    void SaveInfoCode(int rID);
    void ShowInfoCode();
    bool IsInfoKillStunWakenOK();

    void CommandOK_Click();
    void CommandCancel_Click();

protected:
    void done(int result) override;

private:
    T5ToneData& Edit();
    std::string OwnId() const;
    FiveToneListControls Lists();

    void Form_Load();
    void Form_Unload();
    void SetCaptions();
    void ShowTone5Data();
    // previousOwnId: the own ID before a change whose rewrite follows.
    void SaveTone5Data(const std::string& previousOwnId);

    // The code-list grid and its floating editors.
    QWidget* EditorOf(int col) const;
    void HideEditors();
    void CommitGridCell(int row, int col);
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_DblClick();
    void MSHFlexGrid1_Scroll();
    void Combo2_Click();
    void Text3_Enter();
    void Text6_Enter();
    // The code editor is taken into the list and closed (own-ID change, row special call).
    void CloseCodeEditor();

    // Leaving the own ID and the PTT-ID code boxes. OwnIdComplete: false (the
    // user told, the box focused) while the own ID is not 5 digits long.
    bool OwnIdComplete();
    bool Text2_LostFocus();
    bool Text4_LostFocus(int index);

    // The decode panel.
    void Combo6_Click();
    void Combo7_Click(int index);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void OpenComposer();
    void TakeComposedCall(const FrmSpecialResult& r);

    Context& ctx_;
    QtModalRunner ownRunner_;
    IModalRunner& runner_;
    FocusHooks focus_{this};
    std::string OldSelfID;
    bool FormLoaded = false;
    bool placingEditor_ = false;

    QLineEdit* Text2 = nullptr;
    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<ComboBox> Combo1{"Combo1"};
    QCheckBox* Check1 = nullptr;
    QLabel* Label3 = nullptr;
    ComboBox* Combo6 = nullptr;
    QGroupBox* Frame3 = nullptr;
    ControlArray<ComboBox> Combo7{"Combo7"};
    ControlArray<QLabel> Label4{"Label4"};
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text7 = nullptr;
    FlexGrid* MSHFlexGrid1 = nullptr;
    QLineEdit* Text3 = nullptr;
    ComboBox* Combo2 = nullptr;
    ComboBox* Combo3 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    ControlArray<QGroupBox> Frame1{"Frame1"};
    ControlArray<QLineEdit> Text4{"Text4"};
    ControlArray<QLabel> Label2{"Label2"};
    ControlArray<ComboBox> Combo4{"Combo4"};
    ControlArray<ComboBox> Combo5{"Combo5"};
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
