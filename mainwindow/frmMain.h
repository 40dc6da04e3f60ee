#pragma once
// The main window: the navigation tree on the left, three grids stacked on the
// right of a draggable splitter (channels, a spare one, FM presets), the floating
// editors of the grids, hidden lookup lists, menu bar, toolbar and status bar.
//
// The client area is laid out as the old form was: toolbar and status bar are
// docked children of the client widget, every other control is placed by
// SizeControls from twips (MainLayout.h). Geometry in twips converts at
// 15 twips per pixel.
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Context.h"
#include "ControlArray.h"
#include "FileCommands.h"
#include "FlexGrid.h"
#include "MainView.h"
#include "ModalRunner.h"
#include "RadioTransfer.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zt {

class ComboBox;

class frmMain final : public QMainWindow, public IMainView {
    Q_OBJECT
public:
    // Builds the window and runs its load handler; the window becomes ctx.view.
    explicit frmMain(Context& ctx, QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- public operations ----
    // Localises the window again, rebuilds the tree and redraws the grids.
    void Form_ReLoad();
    // Redraws the listed columns (3 to 10) of every used channel.
    void ReShowCols(const std::vector<int>& rCols, int rGrid = 0);
    // Caption and both grids from the data model.
    void ShowListByData() override;
    // Clears, colours and labels all grids (ListInitialising while it runs).
    void InitShowListContent();
    // Header texts, the floating editors hidden, the FM flag list's two items.
    void LoadShowList();
    // The file-dialog filter and the tree from nothing.
    void LoadShowTree();
    // Lays out the client area for the splitter position x (twips); x is corrected.
    void SizeControls(double& x);
    // One row: grid 0 the channel of that number, grid 2 the FM row; else nothing.
    void ReShowGrid(int rIndex, int rRow) override;
    void ReShowCols(int firstCol, int secondCol) override;
    // Starts the read of the radio's identification area.
    void ReadRMGDataFromRadio();
    // Commits the open in-place edit of the FM-preset grid (Index 2); nothing for
    // the other grids.
    void SaveOldGridData(int Index);

    // Adds (flag 1) or removes (any other value) the test-data node "N14" and
    // shows or hides the test-data menu item.
    void SetTestMode(Integer flag);
    // A click on the tree node with that key.
    void tvTreeView_NodeClick(const QString& key);

    // ---- state ----
    bool Loaded() const { return loaded_; }
    bool ListInitialising() const { return listInitialising_; }
    bool SplitterMoving() const { return splitterMoving_; }
    double SplitterLeft() const { return splitterLeft_; }
    // The open and save dialogs' filter, set by LoadShowTree ("Name (*.dat)|*.dat").
    const std::string& DialogFilter() const { return dlgCommonDialog_.Filter; }
    // A menu item or toolbar button by its key (objectName); null when unknown.
    QAction* Action(const QString& key) const;
    QMenu* Menu(const QString& key) const;
    Context& Ctx() { return ctx_; }
    // The open and save dialog of the file commands.
    CommonDialog& dlgCommonDialog() { return dlgCommonDialog_; }
    // What opens the modal forms; tests put a fake one in (null: the real one).
    void SetModalRunner(IModalRunner* runner) { runner_ = runner; }
    IModalRunner& ModalRunner() { return runner_ ? *runner_ : qtRunner_; }

    // ---- controls, named as designed ----
    QTreeWidget* tvTreeView = nullptr;
    QWidget* imgSplitter = nullptr;
    QWidget* picSplitter = nullptr;
    ControlArray<FlexGrid> MSFlexGrid1{"MSFlexGrid1"};
    QLineEdit* Text1 = nullptr;
    ComboBox* Combo1 = nullptr;
    QLineEdit* Text2 = nullptr;
    ComboBox* ComboRScan = nullptr;
    ComboBox* ComboCTCSS = nullptr;
    ComboBox* ComboDCS = nullptr;
    ComboBox* ComboDTMF = nullptr;
    QToolBar* tbToolBar = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    QLabel* Image1 = nullptr;
    // The status bar's date and time panels follow this clock.
    QTimer* StatusClock = nullptr;

    // ---- menu and toolbar commands ----
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void MnuModelInfo_Click();
    void mnuEditCH_Click();
    void MnuSetCom_Click();
    void MnuSetLanguage_Click();
    void MnuSetInit_Click();
    void mnuProRead_Click();
    void MnuProWrite_Click();
    void mnuProReadReset_Click();
    void mnuProWriteReset_Click();
    void MnuViewToolBar_Click();
    void MnuViewStatusBar_Click();
    void MnuHelpContent_Click();
    void MnuHelpAbout_Click();
    // A click on the toolbar button with that key.
    void tbToolBar_ButtonClick(const QString& key);
    // The help file of the current language in the program folder.
    std::filesystem::path HelpFilePath() const;

    // ---- grid editing ----
    void MSFlexGrid1_DblClick(int Index);
    void MSFlexGrid1_KeyPress(int Index, int KeyAscii);
    void MSFlexGrid1_KeyDown(int Index, int KeyCode, int Shift);
    void MSFlexGrid1_Click(int Index);
    void MSFlexGrid1_EnterCell(int Index);
    void Text2_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Enter in the frequency editor: the next FM row (row 1 after the last) becomes current.
    void Text2_Enter();
    void ComboRScan_Click();

    // ---- commands the tree runs; they open their editors as those land ----
    void MnuViewSetMode_Click();
    void MnuViewDTMF_Click();
    void MnuView2Tone_Click();
    void MnuView5Tone_Click();
    void MnuViewScan_Click();
    void MnuViewAlert_Click();
    void MnuViewToneTip_Click();
    void MnuCommBook_Click();
    void MnuEMg_Click();
    void mnuTestData_Click();
    // The channel editor for EditChannelNo, modal.
    void ShowChannelEditor();
    // The identification viewer, modal, after a successful identification read.
    void ShowRadioInfoViewer();
    // The radio transfers (read, write, identification read) with their windows.
    RadioTransfer& Transfer() { return *transfer_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateControls();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void SetUpGrids();
    void FillLookupLists();
    void DockBars();
    void LocaliseWindow();
    void RestorePlacement();
    // The window system's frame around the window; none until it is known.
    QMargins FrameMargins() const;
    // Sizes the window so that its frame has the size the stored position asked
    // for, and keeps the frame at least the minimum width.
    void ApplyFrameSize();
    void WriteFeatureFlags();
    void UpdateStatusClock();

    void imgSplitter_MouseDown();
    void imgSplitter_MouseMove(int xPixels);
    void imgSplitter_MouseUp();

    void ShowChannelRow(const ChannelRecord& r);
    void ShowChannelCell(const ChannelRecord& r, int col);
    void ShowFmRow(int row, const FmPreset& p);
    void SetCaption();
    QTreeWidgetItem* FindNode(const QString& key) const;
    QTreeWidgetItem* AddNode(const QString& key, const QString& text);
    void ShowOnlyGrid(int index);
    void ConnectCommands();
    void ConnectGridEditing();
    // Runs a command of the menus or the toolbar; an error it raises ends only that command.
    void RunCommand(const std::function<void()>& command);

    Context& ctx_;
    CommonDialog dlgCommonDialog_;
    QtModalRunner qtRunner_;
    IModalRunner* runner_ = nullptr;
    // Hands the transfers' windows to whatever runner the window has at the time.
    struct RunnerRelay final : IModalRunner {
        explicit RunnerRelay(frmMain& w) : window(w) {}
        int RunModal(QDialog& form) override { return window.ModalRunner().RunModal(form); }
        frmMain& window;
    };
    RunnerRelay runnerRelay_{*this};
    std::unique_ptr<RadioTransfer> transfer_;
    QWidget* client_ = nullptr;
    double splitterLeft_ = 2400;
    double picSplitterLeft_ = 0;
    bool loaded_ = false;
    bool listInitialising_ = false;
    bool splitterMoving_ = false;
    bool unloaded_ = false;
    // The frame size the stored position asks for, until the window system has
    // told the size of the frame around the window (once it is shown).
    std::optional<QSize> wantedFrame_;
    // The inside size last set for it; another size means someone else has
    // sized the window since, and the stored size no longer applies.
    QSize frameSizedInner_;
};

} // namespace zt
