#pragma once
// The start picture shown after start-up. After 2000 ms, or at a click on the
// picture, it goes and the main window opens.
#include <QWidget>
#include <filesystem>
#include <functional>

#include "Context.h"

class QLabel;
class QTimer;

namespace zt {

class frmSplash final : public QWidget {
    Q_OBJECT
public:
    // showMain opens the main window; it runs once. The splash deletes itself
    // when it goes.
    frmSplash(Context& ctx, std::function<void()> showMain, QWidget* parent = nullptr);

    // The start picture of the interface language: StartE.jpg for English,
    // StartC.jpg for Chinese, nothing for any other language index.
    static std::filesystem::path PicturePath(const Context& ctx);

    void Timer1_Timer();
    void picLogo_Click();
    bool PictureLoaded() const { return pictureLoaded_; }

    QLabel* picLogo = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void Finish();

    Context& ctx_;
    std::function<void()> showMain_;
    bool pictureLoaded_ = false;
    bool done_ = false;
};

} // namespace zt
