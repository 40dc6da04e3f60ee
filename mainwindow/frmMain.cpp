/*
 * The main window creates its controls, menus, toolbar and status bar, then runs Form_Load.
 * Form_Load sets what is visible from the model's modes, restores the saved placement, and fills
 * the tree and the three grids. Resizes of the client area dock the bars and lay out everything
 * through ComputeMainLayout. A drag on the splitter grip moves a grey bar and re-lays out on
 * release. Tree clicks switch grids or open views. Closing runs Form_Unload once, which closes the
 * other windows and saves the placement and feature flags.
 */
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>
#include <cmath>
#include <optional>

#include "ChannelList.h"
#include "ChannelText.h"
#include "ComboBox.h"
#include "FormText.h"
#include "Frequency.h"
#include "KeyFilter.h"
#include "LangText.h"
#include "MainLayout.h"
#include "QtText.h"
#include "SafeFile.h"
#include "Settings.h"
#include "ToneTables.h"
#include "Twips.h"
#include "WindowPosition.h"

namespace zt {
namespace {

// The background of every even row in all three grids.
const QColor kStripeBack(250, 250, 240);
// The colour of the splitter's drag bar and the background of grids 1 and 2.
const QColor kGreyBkg(128, 128, 128);

// Grid sizes as designed: rows and columns, fixed row and column included.
constexpr int kGridRows[3] = {514, 130, 101};
constexpr int kGridCols[3] = {12, 3, 3};

// Channel grid widths of columns 4 to 10; columns 1 to 3 share what is left of
// the grid's minimum width (CellColumnsWidth), column 11 takes the surplus.
constexpr long kChannelColWidths[] = {800, 1500, 800, 1200, 1400, 1400, 0};

int Px(double twips)
{
    // The conversion rate is set in Twips.h.
    return TwipsToPixels(twips);
}

QRect PixelRect(const TwipsRect& r)
{
    const int left = Px(r.Left), top = Px(r.Top);
    // The right and bottom edges are converted and then subtracted, so two rectangles that meet in
    // twips also meet in pixels.
    return QRect(left, top, Px(r.Left + r.Width) - left, Px(r.Top + r.Height) - top);
}

// One cell of a channel's row (columns 1 to 10). A negative power leaves its
// cell as it is; column 11 stays empty.
void WriteChannelCell(const Context& ctx, FlexGrid& ch, const ChannelRecord& r, int col)
{
    // The text stays empty for any column outside 1 to 10, so nothing is written.
    std::optional<std::string> text;
    switch (col) {
    case 1: text = FreqCodeToText(ctx, r.RxFreq.Raw()); break;
    case 2: text = FreqCodeToText(ctx, r.TxFreq.Raw()); break;
    case 3: text = ChannelNameText(r); break;
    case 4: text = RbText(ctx, r.CallTone); break;
    case 5: text = BandwidthText(r.Bandwidth); break;
    case 6: text = RbText(ctx, r.RogerTone); break;
    case 7: text = PowerText(ctx, r.Power); break;
    case 8: text = RxToneText(ctx, r); break;
    case 9: text = TxToneText(ctx, r); break;
    case 10: text = SignallingText(ctx, r); break;
    default: break;
    }
    // The grid row is the channel number itself.
    if (text) ch.SetTextMatrix(r.ChNo, col, ToQ(*text));
}

bool IsShown(const QWidget* w)
{
    // Only the widget's own hidden flag is checked, so a control counts as shown even before the
    // window is shown, when isVisible would still be false.
    return w && !w->isHidden();
}

} // namespace

frmMain::frmMain(Context& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName("frmMain");
    setAttribute(Qt::WA_QuitOnClose, true);
    if (!QApplication::windowIcon().isNull()) setWindowIcon(QApplication::windowIcon());
    CreateControls();
    RadioTransfer::Hooks hooks;
    // The transfer's hooks call back into this window, so the controls must exist before it is
    // made.
    hooks.saveDataSet = [this] { mnuFileSave_Click(); };
    hooks.showRadioInfo = [this] { ShowRadioInfoViewer(); };
    transfer_ = std::make_unique<RadioTransfer>(ctx_, std::move(hooks), &runnerRelay_);
    // Set before Form_Load, so code that goes through the context during loading reaches this
    // window.
    ctx_.view = this;
    Form_Load();
}

frmMain::~frmMain()
{
    // The pointer is cleared only while it still points here.
    if (ctx_.view == this) ctx_.view = nullptr;
}

QAction* frmMain::Action(const QString& key) const
{
    // The search covers menu and toolbar actions at any depth and returns the first exact match,
    // or nullptr.
    for (QAction* a : findChildren<QAction*>(key))
        if (a->objectName() == key) return a;
    return nullptr;
}

QMenu* frmMain::Menu(const QString& key) const
{
    return findChild<QMenu*>(key);
}

void frmMain::CreateControls()
{
    // Every control, the toolbar and the status bar included, is a child of this client widget and
    // is placed by hand.
    client_ = new QWidget(this);
    client_->setObjectName("ClientArea");
    setCentralWidget(client_);

    Image1 = new QLabel(client_);
    Image1->setObjectName("Image1");
    Image1->setAutoFillBackground(true);

    tvTreeView = new QTreeWidget(client_);
    tvTreeView->setObjectName("tvTreeView");
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    tvTreeView->setRootIsDecorated(true);
    connect(tvTreeView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { tvTreeView_NodeClick(item->data(0, Qt::UserRole).toString()); });

    imgSplitter = new QWidget(client_);
    imgSplitter->setObjectName("imgSplitter");
    imgSplitter->setCursor(Qt::SplitHCursor);
    // The filter turns the grip's mouse events into the splitter handlers.
    imgSplitter->installEventFilter(this);

    picSplitter = new QWidget(client_);
    picSplitter->setObjectName("picSplitter");
    picSplitter->setAutoFillBackground(true);
    QPalette grey = picSplitter->palette();
    grey.setColor(QPalette::Window, kGreyBkg);
    picSplitter->setPalette(grey);
    // The bar stays hidden until a drag starts.
    picSplitter->hide();

    for (int g = 0; g < 3; ++g) {
        auto* grid = new FlexGrid(client_);
        MSFlexGrid1.Add(g, grid);
        grid->SetRows(kGridRows[g]);
        grid->SetCols(kGridCols[g]);
    }

    Text1 = new QLineEdit(client_);
    Text1->setObjectName("Text1");
    // Text1 takes at most 9 characters and Text2 at most 6.
    Text1->setMaxLength(9);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->hide();

    Combo1 = new ComboBox("Combo1", client_);
    Combo1->AddItem("12.5k");
    Combo1->AddItem("25k");

    Text2 = new QLineEdit(client_);
    Text2->setObjectName("Text2");
    Text2->setMaxLength(6);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->hide();

    ComboRScan = new ComboBox("ComboRScan", client_);
    ComboCTCSS = new ComboBox("ComboCTCSS", client_);
    ComboDCS = new ComboBox("ComboDCS", client_);
    ComboDTMF = new ComboBox("ComboDTMF", client_);

    // This order is needed: ConnectCommands finds the actions by name and walks the toolbar's
    // actions.
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    ConnectCommands();
    ConnectGridEditing();
    // Resizes of the client area drive DockBars and the whole layout.
    client_->installEventFilter(this);

    // The channel grid lies on top of the other two until the tree switches.
    MSFlexGrid1[0]->raise();
}

// ---- load ----

void frmMain::Form_Load()
{
    Model& m = ctx_.model;
    // Stays false until every step of the load has run.
    loaded_ = false;

    // Factory mode forces test mode on and shows the test button checked. Otherwise test mode is
    // off and both test entries are hidden.
    if (m.IsFactoryMode != 0) {
        m.IsTestMode = 1;
        Action("TTest")->setVisible(true);
        Action("TTest")->setChecked(m.IsTestMode == 1);
        Action("mnuTestData")->setVisible(true);
    } else {
        m.IsTestMode = 0;
        Action("TTest")->setVisible(false);
        Action("mnuTestData")->setVisible(false);
    }

    // The language menu item is hidden whatever the model says.
    Action("MnuSetLanguage")->setVisible(false);
    Action("MnuView5Tone")->setVisible(m.FiveToneEnabled() != 0);
    Action("MnuView2Tone")->setVisible(m.TwoToneEnabled() != 0);
    Action("MnuViewDTMF")->setVisible(m.DtmfEnabled() != 0);

    picSplitter->raise();
    // Image1 is the background picture, so it goes below everything else.
    Image1->lower();

    LocaliseWindow();

    // Both bars start shown, so both view toggles start checked.
    Action("MnuViewToolBar")->setChecked(true);
    Action("MnuViewStatusBar")->setChecked(true);

    if (ctx_.platform.replyTimer) ctx_.platform.replyTimer->Stop();

    // Placement is restored only after the texts are loaded.
    RestorePlacement();

    FillLookupLists();
    ComboCTCSS->hide();
    ComboDTMF->hide();
    ComboDCS->hide();
    ComboRScan->hide();

    SetUpGrids();

    HookRidMenu(Text1);
    HookRidMenu(Text2);

    // The tree is built before the grids are filled, and ShowListByData also sets the window
    // title.
    LoadShowTree();
    ShowListByData();
    loaded_ = true;
}

void frmMain::Form_ReLoad()
{
    // Redoes only the steps that depend on text and data. Placement, modes and the grid setup stay
    // as they are.
    LocaliseWindow();
    LoadShowTree();
    ShowListByData();
}

void frmMain::LocaliseWindow()
{
    LoadFormText(ctx_, this);
}

// The stored values are the outer frame's. Its position is the window's own
// (move() places the frame); its size becomes the inside's size once the frame
// margins are known, which for most window systems is only after the window is
// shown (ApplyFrameSize runs again then).
void frmMain::RestorePlacement()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // When there is no primary screen, a 1024 x 768 area gives the default size.
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    auto settings = OpenUserSettings(ctx_.variant);
    const WindowPlacement p =
        ReadMainPlacement(*settings, full.width() * kTwipsPerPixel, full.height() * kTwipsPerPixel);
    QRect r(Px(p.Left), Px(p.Top), Px(p.Width), Px(p.Height));
    // The window is never narrower than kMainMinWidth.
    r.setWidth(std::max(r.width(), Px(kMainMinWidth)));
    QList<QRect> screens;
    for (QScreen* s : QGuiApplication::screens()) screens.push_back(s->availableGeometry());
    r = KeepOnScreen(r, screens);
    move(r.topLeft());
    wantedFrame_ = r.size();
    // Remembers the size before the first resize, so ApplyFrameSize can tell whether something
    // else has resized the window since.
    frameSizedInner_ = size();
    ApplyFrameSize();
}

QMargins frmMain::FrameMargins() const
{
    const QWindow* handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void frmMain::ApplyFrameSize()
{
    const QMargins margins = FrameMargins();
    // The minimum width is the inside width that the minimum frame width leaves.
    setMinimumWidth(InnerSizeForFrame(QSize(Px(kMainMinWidth), 1), margins).width());
    if (!wantedFrame_) return;
    // A size that differs from the one last set, or a maximised, minimised or full-screen state,
    // means the window was sized by something else.
    const bool sizedElsewhere =
        size() != frameSizedInner_ ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    if (!sizedElsewhere) {
        frameSizedInner_ = InnerSizeForFrame(*wantedFrame_, margins);
        resize(frameSizedInner_);
    }
    // The wanted frame stays pending while the margins are still unknown, so a later Show or Move
    // sizes it again with the real margins. Example: first it is resized to the whole frame size,
    // and once the margins are known, to the frame size minus the margins.
    if (sizedElsewhere || !margins.isNull()) wantedFrame_.reset();
}

bool frmMain::event(QEvent* e)
{
    // The base class handles the event first, so the frame margins reflect the show or move.
    const bool handled = QMainWindow::event(e);
    // The frame margins become known when the window is shown or, under some
    // window managers, a little later with the first move of the framed window.
    if ((e->type() == QEvent::Show || e->type() == QEvent::Move) && !FrameMargins().isNull()) ApplyFrameSize();
    return handled;
}

void frmMain::FillLookupLists()
{
    ComboCTCSS->Clear();
    // Item i of the CTCSS list is tone i, and each DCS code gets an "N" after it.
    for (int i = 0; i < kCtcssToneCount; ++i) ComboCTCSS->AddItem(CtcssToneText(i));
    ComboDCS->Clear();
    for (int n = 0; n < kDcsCodeCount; ++n) ComboDCS->AddItem(DcsCodeText(n) + "N");
}

void frmMain::SetUpGrids()
{
    // Columns 1 to 3 of the channel grid share what the minimum width leaves
    // after the fixed widths, the label column, the frame and a scroll bar.
    const FlexGrid* g0 = MSFlexGrid1[0];
    const double chrome =
        (g0->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * g0->frameWidth()) * kTwipsPerPixel;
    long fixed = 600;
    for (long w : kChannelColWidths) fixed += w;
    // Here fixed is 600 plus the seven widths, which is 7700. With 300 twips of chrome, for
    // example, each shared column gets (11438 - 7700 - 300) / 3 = 1146.
    const long shared = static_cast<long>((kGridMinWidth[0] - fixed - chrome) / 3);
    const long fmCol = static_cast<long>((kGridMinWidth[2] - 600 - chrome) / 2);
    // Each data column of grid 1 gets the whole minimum width less the label column and chrome.
    const long spareCol = static_cast<long>(kGridMinWidth[1] - 600 - chrome);

    MSFlexGrid1.ForEach([&](int g, FlexGrid* grid) {
        grid->SetRowHeight(0, 500);
        for (int c = 0; c < grid->Cols(); ++c) grid->SetColAlignment(c, Qt::AlignCenter);
        grid->SetColWidth(0, 600);
        if (g == 0) {
            for (int c = 1; c <= 3; ++c) grid->SetColWidth(c, shared);
            for (int c = 4; c <= 10; ++c) grid->SetColWidth(c, kChannelColWidths[c - 4]);
            // The channel grid's empty area takes the palette's Base colour, and the other grids
            // take grey.
            grid->SetBackColorBkg(palette().color(QPalette::Base));
        } else {
            for (int c = 1; c < grid->Cols(); ++c) grid->SetColWidth(c, g == 2 ? fmCol : spareCol);
            grid->SetBackColorBkg(kGreyBkg);
        }
    });
}

// ---- layout ----

void frmMain::DockBars()
{
    const int w = client_->width();
    // The toolbar spans the top at its size-hint height and the status bar spans the bottom. Both
    // are placed even when hidden.
    if (tbToolBar) tbToolBar->setGeometry(0, 0, w, tbToolBar->sizeHint().height());
    if (sbStatusBar) {
        const int h = sbStatusBar->sizeHint().height();
        sbStatusBar->setGeometry(0, client_->height() - h, w, h);
    }
}

void frmMain::Form_Resize()
{
    const QRect frame = frameGeometry();
    // A frame narrower than kMainMinWidth is widened back to it.
    if (frame.width() * kTwipsPerPixel < kMainMinWidth)
        resize(InnerSizeForFrame(QSize(Px(kMainMinWidth), frame.height()), FrameMargins()));
    // The member itself is passed, so the corrected position is stored in splitterLeft_.
    SizeControls(splitterLeft_);
}

void frmMain::SizeControls(double& x)
{
    MainLayoutInput in;
    // The window width comes from the outer frame and the other sizes from the client area, all
    // converted to twips.
    in.windowWidth = frameGeometry().width() * kTwipsPerPixel;
    in.clientWidth = client_->width() * kTwipsPerPixel;
    in.clientHeight = client_->height() * kTwipsPerPixel;
    in.toolBarVisible = IsShown(tbToolBar);
    in.toolBarTop = tbToolBar->y() * kTwipsPerPixel;
    in.toolBarHeight = tbToolBar->height() * kTwipsPerPixel;
    in.statusBarVisible = IsShown(sbStatusBar);
    in.statusBarHeight = sbStatusBar->height() * kTwipsPerPixel;

    const MainLayout out = ComputeMainLayout(in, x);
    x = out.splitterPos;
    splitterLeft_ = out.splitterPos;

    Image1->setGeometry(PixelRect(out.image));
    tvTreeView->setGeometry(PixelRect(out.tree));
    imgSplitter->setGeometry(PixelRect(out.splitter));
    MSFlexGrid1.ForEach([&](int g, FlexGrid* grid) {
        grid->setGeometry(PixelRect(out.grids[g]));
        // A last column is only resized when ComputeMainLayout gave a width for that grid.
        if (out.lastColWidth[g]) grid->SetColWidth(grid->Cols() - 1, *out.lastColWidth[g]);
    });
    // Open editors follow their cell, since the grids may have moved.
    if (IsShown(Text1)) MSFlexGrid1[1]->PlaceOverCurrentCell(Text1);
    if (IsShown(Text2)) MSFlexGrid1[2]->PlaceOverCurrentCell(Text2);
    if (IsShown(ComboRScan)) MSFlexGrid1[2]->PlaceOverCurrentCell(ComboRScan, true);
}

bool frmMain::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == client_ && e->type() == QEvent::Resize) {
        DockBars();
        // The bars are docked first, so the layout reads their new position and height.
        Form_Resize();
    } else if (watched == imgSplitter) {
        switch (e->type()) {
        // The grip's mouse events are consumed here and never reach the grip itself.
        case QEvent::MouseButtonPress: imgSplitter_MouseDown(); return true;
        // The x position is relative to the grip, whose left edge is splitterLeft_.
        case QEvent::MouseMove: imgSplitter_MouseMove(static_cast<QMouseEvent*>(e)->position().toPoint().x()); return true;
        case QEvent::MouseButtonRelease: imgSplitter_MouseUp(); return true;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---- splitter ----

void frmMain::imgSplitter_MouseDown()
{
    // The drag bar is 20 twips shorter than the grip.
    const double gripWidth = imgSplitter->width() * kTwipsPerPixel;
    const double height = imgSplitter->height() * kTwipsPerPixel - 20;
    picSplitterLeft_ = splitterLeft_;
    // The bar starts at the current splitter position and is half the grip's width; a 150-twip
    // grip gives 75.
    picSplitter->setGeometry(Px(splitterLeft_), imgSplitter->y(), Px(SplitterBarWidth(gripWidth)), Px(height));
    picSplitter->show();
    splitterMoving_ = true;
    picSplitter->raise();
}

void frmMain::imgSplitter_MouseMove(int xPixels)
{
    if (!splitterMoving_) return;
    const double pos = splitterLeft_ + xPixels * kTwipsPerPixel;
    // The bar stays between 30 twips and half the window's frame width.
    picSplitterLeft_ = SplitterDragPos(pos, frameGeometry().width() * kTwipsPerPixel);
    picSplitter->move(Px(picSplitterLeft_), picSplitter->y());
}

void frmMain::imgSplitter_MouseUp()
{
    // A release without a press lays out again at the current position.
    double x = splitterMoving_ ? picSplitterLeft_ : splitterLeft_;
    SizeControls(x);
    picSplitter->hide();
    splitterMoving_ = false;
}

// ---- exit ----

void frmMain::closeEvent(QCloseEvent* e)
{
    // Form_Unload runs before the base class's handler, which accepts the close.
    Form_Unload();
    QMainWindow::closeEvent(e);
}

void frmMain::Form_Unload()
{
    // The flag keeps a second close from repeating the shutdown.
    if (unloaded_) return;
    unloaded_ = true;
    UnhookRidMenu(Text1);
    UnhookRidMenu(Text2);

    // Every other window of the program goes, the last opened first.
    const auto windows = QApplication::topLevelWidgets();
    // Visible windows other than this one are closed, going backwards through Qt's list of
    // top-level widgets.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();

    // A minimised window's geometry is not saved.
    if (!isMinimized()) {
        auto settings = OpenUserSettings(ctx_.variant);
        const QRect frame = frameGeometry();
        // The outer frame is stored in twips, which is the same measure RestorePlacement reads
        // back.
        SaveMainPlacement(*settings, {PixelsToTwips(frame.x()), PixelsToTwips(frame.y()),
                                      PixelsToTwips(frame.width()), PixelsToTwips(frame.height())});
    }

    WriteFeatureFlags();
    RestoreDecimalSeparator(ctx_);
}

// Setting.ini: the four feature flags as one record of 8 bytes, 16-bit
// little-endian; a missing file is created, a longer one keeps its other bytes,
// and anything but a regular file in its place is left alone. A failure is silent.
void frmMain::WriteFeatureFlags()
{
    std::string bytes(8, '\0');
    for (int i = 0; i < 4; ++i) {
        // Each flag is cast to 16 bits: 258 gives bytes 02 01 and -1 gives FF FF.
        const auto v = static_cast<std::uint16_t>(ctx_.model.FeatureFlags[i]);
        bytes[2 * i] = static_cast<char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(v >> 8);
    }
    (void)SaveFileStart(SettingFilePath(ctx_), bytes);
}

// ---- tree ----

QTreeWidgetItem* frmMain::FindNode(const QString& key) const
{
    QTreeWidgetItemIterator it(tvTreeView);
    // Walks the whole tree and returns the first node with that key.
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
}

QTreeWidgetItem* frmMain::AddNode(const QString& key, const QString& text)
{
    // New nodes go under the root "N0" when it exists, and to the top level otherwise.
    QTreeWidgetItem* root = FindNode("N0");
    auto* item = root ? new QTreeWidgetItem(root) : new QTreeWidgetItem(tvTreeView);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
    return item;
}

void frmMain::LoadShowTree()
{
    const Model& m = ctx_.model;
    // The dialog filter is the localised description followed by the .dat pattern.
    dlgCommonDialog_.Filter = InLang(m.Texts.MsgDataFileFilter, m.LangIndex) + " (*.dat)|*.dat";

    tvTreeView->clear();
    auto* root = new QTreeWidgetItem(tvTreeView);
    root->setText(0, ToQ(m.ModelDisplayName));
    // The root is created first, so every AddNode call below finds it.
    root->setData(0, Qt::UserRole, QString("N0"));
    root->setExpanded(true);

    AddNode("N1", "CH");
    AddNode("N3", "Radio");
    AddNode("N4", ToQ(GetLangText(ctx_, 5021)));
    AddNode("N15", ToQ(GetLangText(ctx_, 12014)));
    AddNode("N9", ToQ(GetLangText(ctx_, 5028)));
    // The test node is added only in test mode; SetTestMode adds or removes it later.
    if (m.IsTestMode == 1) AddNode("N14", ToQ(GetLangText(ctx_, 8000)));
    root->setExpanded(true);
}

void frmMain::ShowOnlyGrid(int index)
{
    // Only the grid with that index is shown. An index outside 0 to 2 hides all three.
    MSFlexGrid1.ForEach([index](int g, FlexGrid* grid) { grid->setVisible(g == index); });
}

void frmMain::tvTreeView_NodeClick(const QString& key)
{
    // Open editors are hidden before the view changes.
    Text1->hide();
    Text2->hide();
    Combo1->hide();
    ComboRScan->hide();

    if (key == "N1") ShowOnlyGrid(0);
    else if (key == "N2") ShowOnlyGrid(1);
    else if (key == "N3") ShowOnlyGrid(2);
    else if (key == "N4") MnuViewSetMode_Click();
    else if (key == "N5") MnuViewDTMF_Click();
    else if (key == "N6") MnuView2Tone_Click();
    else if (key == "N7") MnuView5Tone_Click();
    else if (key == "N8") MnuCommBook_Click();
    else if (key == "N9") MnuEMg_Click();
    else if (key == "N10") MnuViewScan_Click();
    else if (key == "N11") MnuViewAlert_Click();
    else if (key == "N14") mnuTestData_Click();
    else if (key == "N15") MnuViewToneTip_Click();
}

void frmMain::SetTestMode(Integer flag)
{
    if (flag == 1) {
        Action("mnuTestData")->setVisible(true);
        // The node is only added when it is not already there, so repeated calls add no duplicate.
        if (!FindNode("N14")) AddNode("N14", ToQ(GetLangText(ctx_, 8000)));
    } else {
        Action("mnuTestData")->setVisible(false);
        // Deleting the item also takes it out of the tree.
        if (QTreeWidgetItem* node = FindNode("N14")) delete node;
    }
}

// ---- grids ----

void frmMain::SetCaption()
{
    const Model& m = ctx_.model;
    // Example shape: name[model:band][label:file], where the label is language text 2012.
    const std::string caption = ctx_.variant.name + "[" + m.ModelDisplayName + ":" + m.DataBandText + "]" + "[" +
                                GetLangText(ctx_, 2012) + ":" + m.DataFileName + "]";
    setWindowTitle(ToQ(caption));
}

void frmMain::LoadShowList()
{
    FlexGrid* ch = MSFlexGrid1[0];
    const std::pair<int, Long> channelHeads[] = {{0, 3006}, {1, 1101}, {2, 1140}, {3, 1103}, {4, 1141},
                                                 {5, 1106}, {6, 1142}, {7, 1109}, {10, 1110}};
    for (const auto& [col, id] : channelHeads) ch->SetTextMatrix(0, col, ToQ(GetLangText(ctx_, id)));
    // Columns 8 and 9 share text 1107 as their first line and differ in their second.
    const std::string tone = GetLangText(ctx_, 1107) + "\r\n";
    ch->SetTextMatrix(0, 8, ToQ(tone + GetLangText(ctx_, 1112)));
    ch->SetTextMatrix(0, 9, ToQ(tone + GetLangText(ctx_, 1113)));

    FlexGrid* fm = MSFlexGrid1[2];
    fm->SetTextMatrix(0, 0, "ID");
    fm->SetTextMatrix(0, 1, ToQ(GetLangText(ctx_, 1101)));
    fm->SetTextMatrix(0, 2, ToQ(GetLangText(ctx_, 1143)));

    Text1->hide();
    Text2->hide();
    Combo1->hide();

    const std::string flags[2] = {GetLangText(ctx_, 1144), GetLangText(ctx_, 1145)};
    // The first two items are overwritten when they exist and added when they do not, so repeated
    // loads do not grow the list.
    for (int i = 0; i < 2; ++i) {
        if (i < ComboRScan->ListCount())
            ComboRScan->SetList(i, flags[i]);
        else
            ComboRScan->AddItem(flags[i]);
    }
}

void frmMain::InitShowListContent()
{
    // The flag stays true while every cell is cleared and rewritten.
    listInitialising_ = true;
    MSFlexGrid1.ForEach([](int, FlexGrid* grid) { grid->Clear(); });

    MSFlexGrid1.ForEach([](int, FlexGrid* grid) {
        const int lastRow = grid->Rows() - 1, lastCol = grid->Cols() - 1;
        for (int c = 0; c <= lastCol; ++c) grid->SetCellForeColor(0, c, kGridHeaderFore);
        for (int r = 1; r <= lastRow; ++r) grid->SetCellForeColor(r, 0, kGridNumberFore);
        int current = 0;
        // Rows 2, 4, 6 and so on get the stripe in every column except the label column.
        for (int r = 2; r <= lastRow; r += 2) {
            for (int c = 1; c <= lastCol; ++c) grid->SetCellBackColor(r, c, kStripeBack);
            current = r;
        }
        // The current cell stays on the last cell coloured.
        if (current > 0) grid->SetRowCol(current, lastCol);
        else if (lastRow >= 1) grid->SetRowCol(lastRow, 0);
    });

    LoadShowList();

    FlexGrid* ch = MSFlexGrid1[0];
    // Grid 0 numbers rows 1 to 512, and its last row, 513, is the VFO row.
    for (int r = 1; r <= ch->Rows() - 2; ++r) ch->SetTextMatrix(r, 0, QString::number(r));
    ch->SetTextMatrix(ch->Rows() - 1, 0, "VFO");
    FlexGrid* fm = MSFlexGrid1[2];
    // The FM grid numbers rows 1 to 99, and row 100 is its VFO row.
    for (int r = 1; r <= 99; ++r) fm->SetTextMatrix(r, 0, QString::number(r));
    fm->SetTextMatrix(100, 0, "VFO");
    listInitialising_ = false;
}

void frmMain::ShowListByData()
{
    Model& m = ctx_.model;
    // Redraw is off for the whole refill and back on at the end.
    MSFlexGrid1.ForEach([](int, FlexGrid* grid) { grid->SetRedraw(false); });
    SetCaption();
    InitShowListContent();

    const int n = ChannelEntries(m);
    for (int i = 0; i < n; ++i) {
        const ChannelRecord& r = m.ChannelList[i];
        // Only records whose Used flag is 1 are drawn.
        if (r.Used == 1) ShowChannelRow(r);
    }
    for (int k = 0; k <= 99; ++k) {
        const FmPreset& p = m.FmList()[k];
        // Preset k goes to row k + 1, so preset 99 fills the VFO row.
        if (p.Used == 1) ShowFmRow(k + 1, p);
    }
    MSFlexGrid1.ForEach([](int, FlexGrid* grid) { grid->SetRedraw(true); });
}

void frmMain::ShowChannelRow(const ChannelRecord& r)
{
    // A damaged file can hold a number outside the grid: such a record is not drawn.
    FlexGrid* ch = MSFlexGrid1[0];
    // The accepted range, 1 to Rows - 1, includes the VFO row.
    if (r.ChNo < 1 || r.ChNo > ch->Rows() - 1) return;
    for (int col = 1; col <= 10; ++col) WriteChannelCell(ctx_, *ch, r, col);
}

void frmMain::ShowChannelCell(const ChannelRecord& r, int col)
{
    FlexGrid* ch = MSFlexGrid1[0];
    // Only columns from 3 up to the last column are written by this method.
    if (col < 3 || col >= ch->Cols()) return;
    if (r.ChNo < 1 || r.ChNo > ch->Rows() - 1) return;
    WriteChannelCell(ctx_, *ch, r, col);
}

void frmMain::ShowFmRow(int row, const FmPreset& p)
{
    FlexGrid* fm = MSFlexGrid1[2];
    // An emptied preset holds blanks: it shows as empty.
    fm->SetTextMatrix(row, 1, ToQ(FmCodeToText(ctx_, p.Freq.Trim())));
    fm->SetTextMatrix(row, 2, ToQ(GetComboItemOrFirst(*ComboRScan, p.Flag)));
}

void frmMain::ReShowCols(const std::vector<int>& rCols, int /*rGrid*/)
{
    Model& m = ctx_.model;
    const int n = ChannelEntries(m);
    for (int i = 0; i < n; ++i) {
        // Each record is copied, and the ones not in use are skipped.
        const ChannelRecord r = m.ChannelList[i];
        if (r.Used != 1) continue;
        for (int col : rCols) ShowChannelCell(r, col);
    }
}

void frmMain::ReShowCols(int firstCol, int secondCol)
{
    // Wraps two columns in a list; the grid argument is not read.
    ReShowCols(std::vector<int>{firstCol, secondCol}, 0);
}

void frmMain::ReShowGrid(int rIndex, int rRow)
{
    Model& m = ctx_.model;
    if (rIndex == 0) {
        FlexGrid* ch = MSFlexGrid1[0];
        if (rRow < 1 || rRow > ch->Rows() - 1) return;
        const int n = ChannelEntries(m);
        for (int i = 0; i < n; ++i) {
            // The first record with that channel number is drawn, whatever its Used flag.
            if (m.ChannelList[i].ChNo == rRow) {
                ShowChannelRow(m.ChannelList[i]);
                return;
            }
        }
        // When no record has that number, columns 1 to 10 of the row are blanked.
        for (int col = 1; col <= 10; ++col) ch->SetTextMatrix(rRow, col, QString());
    } else if (rIndex == 2) {
        if (rRow < 1 || rRow > 100) return;
        // Row rRow shows preset rRow - 1.
        ShowFmRow(rRow, m.FmList()[rRow - 1]);
        // An open Text2 takes the refreshed frequency text, and an open ComboRScan closes.
        if (IsShown(Text2)) Text2->setText(MSFlexGrid1[2]->TextMatrix(rRow, 1));
        if (IsShown(ComboRScan)) ComboRScan->hide();
    }
}

} // namespace zt
