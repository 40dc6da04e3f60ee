#pragma once
// The progress window of a read or a write: modal, without a close box, on
// screen from the start of the command until the end of the transfer closes it.
// Its load starts the exchange.
#include <QDialog>
#include <functional>

#include "Context.h"

class QLabel;
class QProgressBar;

namespace zt {

class FrmProgress final : public QDialog {
    Q_OBJECT
public:
    // onLoaded runs once the window is on screen (and its modal wait has begun):
    // it sends the first request of the transfer.
    FrmProgress(Context& ctx, std::function<void()> onLoaded, QWidget* parent = nullptr);

    // The bar at rValue (0 to 100) and the label "rValue%".
    void SetProgressValue(Long rValue);
    // The caption of the transfer mode and the label "Completion percentage:".
    void ChangShowByLanguage();
    // Label1 ends 10 twips left of Label2.
    void justSize();
    // Closes the window; this ends the modal wait of the command that showed it.
    void Unload();
    bool Unloaded() const { return unloaded_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void ShowError(const char* routine);

    Context& ctx_;
    std::function<void()> onLoaded_;
    bool started_ = false;
    bool unloaded_ = false;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
};

} // namespace zt
