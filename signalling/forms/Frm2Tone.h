#pragma once
// The 2-Tone dialog. The first tab holds the encode list (a 32-row grid edited
// through a text box floated over the current cell) with the encode times, the
// reset time and the side tone; the second the decode settings: tones A to D,
// the decode tone pair and the decode response. The dialog works on the edit
// copy RadioDataEdit, which OK hands back to the live settings.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FlexGrid.h"
#include "FocusHooks.h"
#include "FormReader.h"

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace zt {

class Frm2Tone final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and loads it from the live settings.
    explicit Frm2Tone(Context& ctx, QWidget* parent = nullptr);
    ~Frm2Tone() override;

    // False while the dialog loads; the grid's click and enter-cell events wait for it.
    bool FormLoaded = false;
    // The grid cell under the floating editor; 0 and 0 when there is none.
    Integer CurTone2Row = 0;
    Integer CurTone2Col = 0;

    void InitComboLists();
    void InitGrid();
    // Shows the 2-Tone block of the edit copy in the grid and the controls.
    void ShowTone2Data();
    // The controls (not the grid) into the 2-Tone block of the edit copy; the
    // tone boxes A to D then show the values forced into range.
    void SaveTone2Data();
    // The floating editor's text into grid cell (row, col) and the edit copy's list.
    void CommitGridCell(int row, int col);

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    friend struct FormReader<Frm2Tone>;

    void Form_Load();
    void Combo2_Click(int index);
    void Text2_LostFocus(int index);
    void MSHFlexGrid1_Click();
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_Scroll();
    void Text1_Enter();
    void Text3_Enter();

    Context& ctx_;
    FocusHooks focus_{this};
    QTabWidget* SSTab1 = nullptr;
    ControlArray<ComboBox> Combo1{"Combo1"};
    ControlArray<QLabel> Label1{"Label1"};
    QCheckBox* Check1 = nullptr;
    ControlArray<ComboBox> Combo2{"Combo2"};
    ControlArray<QLabel> Label2{"Label2"};
    ControlArray<QLineEdit> Text2{"Text2"};
    ControlArray<QLabel> Label3{"Label3"};
    FlexGrid* MSHFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    // True while the grid scrolls the editor's cell into view: that scroll
    // belongs to opening the editor, not to the user.
    bool scrollingToEditor_ = false;
};

} // namespace zt
