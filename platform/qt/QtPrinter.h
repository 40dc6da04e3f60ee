#pragma once
#include <functional>
#include <memory>

#include "PageRecorder.h"

class QDialog;
class QPrinter;

namespace zt {

// The printer on Qt Print Support. Pages are recorded in twips and drawn onto
// the chosen QPrinter when the document ends. Printing to a file gives a PDF,
// written beside the target under a temporary name and renamed over it only
// when the whole document is drawn.
class QtPrinter final : public PageRecorder {
public:
    // Opens a dialog modally and returns its result (QDialog::Accepted or
    // Rejected). Without one, the dialog's own exec() is used.
    using DialogRunner = std::function<int(QDialog&)>;

    explicit QtPrinter(DialogRunner runDialog = {});
    ~QtPrinter() override;

    PrinterDialogResult ShowPrinter(int flags) override;
    bool StartDoc() override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;

    // The chosen printer (what the dialogs change).
    QPrinter& Device() { return *printer_; }

protected:
    double MeasureText(const std::string& line, const PrinterFont& font) override;
    bool Output(const std::vector<RecordedPage>& pages) override;

private:
    bool Draw(const std::vector<RecordedPage>& pages);
    bool DrawToFile(const std::vector<RecordedPage>& pages);

    std::unique_ptr<QPrinter> printer_;
    DialogRunner runDialog_;
};

} // namespace zt
