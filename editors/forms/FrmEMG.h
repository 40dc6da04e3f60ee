#pragma once
// The identification-record viewer: the radio's model, band, codes, serial
// number, dates, firmware versions, service reason and dealer data as the last
// identification read (or the defaults) left them. Nothing in it can be edited.
#include <QDialog>
#include <QLabel>

#include "ComboBox.h"
#include "Context.h"
#include "ControlArray.h"
#include "FormReader.h"

class QGroupBox;
class QPushButton;

namespace zt {

class FrmEMG final : public QDialog {
    Q_OBJECT
    friend struct FormReader<FrmEMG>;

public:
    // Builds the window and fills it from the identification record.
    explicit FrmEMG(Context& ctx, QWidget* parent = nullptr);

    // Copies the current values into the controls.
    void ShowByData();

private:
    void Form_Load();
    void ChangShowByLanguage();
    void CommandClose_Click();
    // The text of Text1(Index): a one-line box, or the multi-line reason box (4).
    QString Text1Text(int Index) const;
    void SetText1(int Index, const QString& text);

    Context& ctx_;
    ControlArray<QLabel> Label1{"Label1"};
    QLabel* Label2 = nullptr;
    ControlArray<QWidget> Text1{"Text1"};
    ControlArray<ComboBox> Combo1{"Combo1"};
    QGroupBox* Frame1 = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandHelp = nullptr;
};

} // namespace zt
