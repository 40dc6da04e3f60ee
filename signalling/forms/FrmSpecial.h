#pragma once
// The 5-Tone special-call composer: composes a message call, an ANI call or a
// PTT-ID call for a row of the code list or for a PTT-ID code box of the 5-Tone
// editor. The editor opens it modally and takes its result after an OK.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FiveToneSpecial.h"
#include "FocusHooks.h"

namespace zt {

// What an OK composed.
struct FrmSpecialResult {
    SpecialTarget target = SpecialTarget::CodeList;
    int codeNumber = 0;     // the code list's entry codeNumber + 1 (target CodeList)
    SpecialCall call;
    std::string typeText;   // the type cell of the row (target CodeList)
    int aniDigit = 0;       // the ANI digit picked, stored for every call
};

class FrmSpecial final : public QDialog {
    Q_OBJECT
public:
    // gridRow: the editor grid's current row (its code number preselected);
    // ownId: the editor's own ID box; aniDigit: the ANI digit last stored.
    FrmSpecial(Context& ctx, SpecialTarget target, int gridRow, std::string ownId, int aniDigit,
               QWidget* parent = nullptr);

    // Set by a successful OK.
    const std::optional<FrmSpecialResult>& Result() const { return result_; }

    void CommandOK_Click();
    void CommandCancel_Click();

private:
    void Form_Load();
    void HideTypeFrames();
    void FillSpecialLists();
    void Combo1_Click(int index);
    bool Text1_LostFocus(int index);

    Context& ctx_;
    SpecialTarget target_;
    int gridRow_;
    std::string ownId_;
    int aniDigit_;
    std::optional<FrmSpecialResult> result_;
    FocusHooks focus_{this};

    ControlArray<QLabel> Label1{"Label1"};
    ControlArray<ComboBox> Combo1{"Combo1"};
    QGroupBox* Frame1 = nullptr; // the message call
    QGroupBox* Frame2 = nullptr; // the ANI call
    ControlArray<QLineEdit> Text1{"Text1"};
    QLineEdit* Text2 = nullptr;
    ComboBox* Combo3 = nullptr;
    ControlArray<QLabel> Label2{"Label2"};
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
