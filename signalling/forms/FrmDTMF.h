#pragma once
// The DTMF editor: the sixteen code memories, the PTT-ID, kill and stun codes,
// the own ID and the list settings of the DTMF block. It has no working copy:
// loading it repairs the live block (also when it is loaded without being shown,
// as the printed report does), and OK writes every control back into it. It keeps
// composed call codes in step with the separator and the own ID, and opens the
// special-call composer for the code box that last had the focus.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "Dtmf.h"
#include "FocusHooks.h"
#include "FormReader.h"
#include "ModalRunner.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace zt {

class FrmDTMF final : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and loads it. runner opens the special-call composer
    // (null: the dialog's own modal loop).
    explicit FrmDTMF(Context& ctx, IModalRunner* runner = nullptr, QWidget* parent = nullptr);

    // The index (0 to 19) of the code box that last received the focus; 0 after loading.
    Integer CurDTMFEditID = 0;

    void CommandSpecial_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

private:
    friend struct FormReader<FrmDTMF>;

    void Form_Load();
    void ChangShowByLanguage();
    void ShowDTMFData();
    void Combo1_Click(int index);
    void Text3_LostFocus();
    DtmfFormValues FormValues() const;
    std::string SeparatorText() const;
    std::string OwnIdText() const;
    DtmfCodeTexts CodeTexts() const;
    void ShowCodeTexts(const DtmfCodeTexts& codes);

    Context& ctx_;
    QtModalRunner ownRunner_;
    IModalRunner& runner_;
    FocusHooks focus_{this};

    ControlArray<ComboBox> Combo1{"Combo1"};
    ControlArray<QLabel> Label3{"Label3"};
    QLineEdit* Text3 = nullptr;
    ControlArray<QLineEdit> Text2{"Text2"};
    ControlArray<QLabel> Label1{"Label1"};
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* CommandSpecial = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace zt
