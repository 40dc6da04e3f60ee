#pragma once
// The roger-beep editor: the eight tone sets on eight tabs, each drawn as bars
// and played on the PC speaker. Every choice is written into the data set at
// once (there is no OK or Cancel); a change that can leave a set undefined turns
// off the channel references to it. While a set plays, Stop, Close, the tabs and
// the lists keep working: the player reads the shown set at every tone.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "PictureBox.h"
#include "RogerBeep.h"

class QPainter;
class QTabBar;

namespace zt {

class FrmToneTips final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and loads it showing set 1.
    explicit FrmToneTips(Context& ctx, QWidget* parent = nullptr);

    // Every way of closing the dialog (Close, Escape, the close box) stops the
    // player first; a playback under way returns before its next tone.
    void done(int r) override;

private:
    void Form_Load();
    void ChangShowByLanguage();
    void InitComboLists();
    void ShowToneData();
    void StopPlay();
    void TabStrip1_Click();
    void Combo1_Click(int Index);
    void Combo2_Click(int Index);
    void Combo3_Click(int Index);
    void Combo4_Click(int Index);
    void Command1_Click(int Index);
    void Command2_Click(int Index);
    void CommandClose_Click();
    void Picture1_Paint(int Index, QPainter& painter);
    RBToneSet& Shown();
    // A refused choice: the list shows the stored item again (a stored value the
    // list cannot show stays stored, and the list stays as it is).
    static void Reselect(ComboBox* list, Integer stored);

    Context& ctx_;
    Integer RbState = 1; // the set shown, the number of the selected tab
    RbPlayer player_;

    QTabBar* TabStrip1 = nullptr;
    ControlArray<ComboBox> Combo1{"Combo1"};
    ControlArray<ComboBox> Combo2{"Combo2"};
    ControlArray<ComboBox> Combo3{"Combo3"};
    ControlArray<ComboBox> Combo4{"Combo4"};
    ComboBox* Combo5 = nullptr;
    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<QLabel> Label2{"Label2"};
    ControlArray<QLabel> Label3{"Label3"};
    ControlArray<QLabel> Label4{"Label4"};
    ControlArray<QLabel> Label5{"Label5"};
    ControlArray<PictureBox> Picture1{"Picture1"};
    ControlArray<QPushButton> Command1{"Command1"};
    ControlArray<QPushButton> Command2{"Command2"};
    QPushButton* CommandClose = nullptr;
};

} // namespace zt
