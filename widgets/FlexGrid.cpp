/*
 * Backs the grid with a row-major vector of cells in which grid row 0 and column 0 are served as
 * header data and every other cell as model item (row - 1, column - 1). The view keeps its own
 * current cell (row_, col_) in grid numbers and mirrors it into the selection model through
 * SyncViewCurrent. The settingCurrent_ flag stops that mirroring from echoing back as EnterCell.
 * Mouse, key and header events become the grid's signals, and the corner button is painted from
 * cell (0, 0). A new model has no cells, so SetRows or SetCols must run before any cell is read.
 */
#include "FlexGrid.h"

#include <QScrollBar>

#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>

#include "Twips.h"

namespace zt {
namespace {

int ToPixels(long twips)
{
    return TwipsToPixels(static_cast<double>(twips));
}

long ToTwips(int pixels)
{
    return static_cast<long>(PixelsToTwips(pixels));
}

// Turns each CRLF pair into one LF so a stored line break shows as a single break; a lone CR is
// left as it is.
QString Shown(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

// The old key codes of the keys that have one besides letters and digits.
int OldKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // Qt's codes for 0-9 and A-Z equal their character codes ('A' is 65), so they pass through
    // unchanged, and letters come out upper-case whatever the shift state.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
    // Any other key keeps only its low 16 bits, so a printable key such as Key_Comma (0x2c) comes
    // out as its character code.
    return qtKey & 0xFFFF;
}

int ShiftState(Qt::KeyboardModifiers m)
{
    // Bit flags: Ctrl+Shift gives 3. Other modifiers are ignored.
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

} // namespace

// ---- model ----

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // These colours are copied from the application palette only here, so the model does not
    // follow later palette changes.
    cellBack_ = QApplication::palette().color(QPalette::Base);
    fixedFore_ = QApplication::palette().color(QPalette::ButtonText);
    fixedBack_ = QApplication::palette().color(QPalette::Button);
}

void FlexGridModel::Resize(int rows, int cols)
{
    // At least one row and one column, so the fixed row and column always exist; Resize(0, 0)
    // gives a 1 x 1 grid holding only the corner.
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    beginResetModel();
    // Copies the block both sizes share, reading with the old stride and writing with the new one:
    // going from 3 x 4 to 5 x 2, cell (2, 1) moves from slot 9 to slot 5. On the first call rows_
    // is 0, so nothing is copied.
    std::vector<Cell> cells(static_cast<std::size_t>(rows) * cols);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) cells[r * cols + c] = cells_[r * cols_ + c];
    cells_ = std::move(cells);
    // Existing columns keep their alignment; added columns start left and vertically centred.
    align_.resize(cols, Qt::AlignLeft | Qt::AlignVCenter);
    // The counts are updated only after the copy, which still reads the old ones.
    rows_ = rows;
    cols_ = cols;
    endResetModel();
    // The corner is not a model item, so the reset does not repaint it.
    emit CornerChanged();
}

const FlexGridModel::Cell& FlexGridModel::At(int row, int col) const
{
    // Each cell accessor of the grid goes through this check, so any cell outside the grid throws
    // std::out_of_range.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) throw std::out_of_range("grid cell");
    return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

FlexGridModel::Cell& FlexGridModel::At(int row, int col)
{
    return const_cast<Cell&>(static_cast<const FlexGridModel*>(this)->At(row, col));
}

void FlexGridModel::Changed(int row, int col)
{
    // While drawing is off only a flag is kept; which cell changed is dropped, and SetRedraw(true)
    // repaints everything.
    if (!redraw_) {
        pending_ = true;
        return;
    }
    // Maps grid numbers to the view, shifting each by one: cell (0, 3) is horizontal section 2,
    // cell (4, 0) is vertical section 3, and cell (4, 2) is item (3, 1).
    if (row == 0 && col == 0) {
        emit CornerChanged();
    } else if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else {
        const QModelIndex i = index(row - 1, col - 1);
        emit dataChanged(i, i);
    }
}

void FlexGridModel::AllChanged()
{
    // Each range is guarded because a grid with one row or one column has no items or sections
    // there. A 5 x 3 grid signals items (0, 0) to (3, 1), horizontal sections 0-1 and vertical
    // sections 0-3.
    if (rows_ > 1 && cols_ > 1) emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
    if (cols_ > 1) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 2);
    if (rows_ > 1) emit headerDataChanged(Qt::Vertical, 0, rows_ - 2);
    emit CornerChanged();
}

void FlexGridModel::RedrawAll()
{
    if (redraw_)
        AllChanged();
    else
        pending_ = true;
}

void FlexGridModel::ClearCells()
{
    // Text and both colours are reset in fixed cells too; sizes and alignments are left as they
    // are.
    for (auto& c : cells_) c = Cell{};
    RedrawAll();
}

void FlexGridModel::SetRedraw(bool on)
{
    // Turning drawing on with nothing pending signals nothing.
    redraw_ = on;
    if (on && pending_) {
        pending_ = false;
        AllChanged();
    }
}

void FlexGridModel::SetColAlignment(int col, Qt::Alignment a)
{
    // Column 0's alignment is used by the vertical header cells and by the corner.
    if (col < 0 || col >= cols_) return;
    align_[col] = a;
    RedrawAll();
}

Qt::Alignment FlexGridModel::ColAlignment(int col) const
{
    return (col >= 0 && col < cols_) ? align_[col] : Qt::Alignment{};
}

void FlexGridModel::SetFixedCols(int n)
{
    // Values outside 1-2 are clamped: 0 gives 1 and 5 gives 2.
    fixedCols_ = std::clamp(n, 1, 2);
    RedrawAll();
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    // The fixed row is the horizontal header rather than a model row, so a grid of 5 rows has 4
    // model rows.
    return parent.isValid() ? 0 : rows_ - 1;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant FlexGridModel::CellData(int row, int col, int role) const
{
    const Cell& cell = At(row, col);
    // With two fixed columns, the cells of column 1 are still items, but they get the fixed
    // colours.
    const bool fixed = row == 0 || col < fixedCols_;
    switch (role) {
    case Qt::DisplayRole: return Shown(cell.text);
    case Qt::TextAlignmentRole:
        // Header texts wrap onto a second line where the column is narrow.
        if (row == 0) return QVariant::fromValue(align_[col] | Qt::Alignment(Qt::TextWordWrap));
        return QVariant::fromValue(align_[col]);
    case Qt::ForegroundRole:
        // A cell's own colour comes first. Fixed cells otherwise use the button text colour, while
        // other cells give no value and take the view's palette.
        if (cell.fore) return QBrush(*cell.fore);
        return fixed ? QVariant(QBrush(fixedFore_)) : QVariant();
    case Qt::BackgroundRole:
        if (cell.back) return QBrush(*cell.back);
        if (row == 0 || col == 0) return {}; // the headers draw their own
        // Ordinary cells get the stored base colour explicitly, so SetBackColorBkg changes only
        // the area outside the cells.
        return QBrush(fixed ? fixedBack_ : cellBack_);
    default: return {};
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    return CellData(index.row() + 1, index.column() + 1, role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section < 0) return {};
    if (orientation == Qt::Horizontal) {
        // Horizontal section s is cell (0, s + 1), and vertical section s is cell (s + 1, 0);
        // sections past the grid give nothing.
        if (section + 1 >= cols_) return {};
        return CellData(0, section + 1, role);
    }
    if (section + 1 >= rows_) return {};
    return CellData(section + 1, 0, role);
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    // Items are never editable. Fixed-column items stay selectable in the model; the view keeps
    // the user from reaching them.
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}

// ---- view ----

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new FlexGridModel(this))
{
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab moves focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(true);
    // A click on the corner then selects nothing; the button itself stays, for PaintCorner and
    // Click.
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        // Header clicks neither select a row or column nor highlight one; they only raise Click
        // through eventFilter. A minimum of 0 lets a section shrink fully.
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setSectionResizeMode(QHeaderView::Interactive);
        h->setMinimumSectionSize(0);
    }
    // Row heights are set only by the program, while column widths stay draggable.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColWidth(0, 600);
    UpdateDefaultRowHeight();
    SetRowHeight(0, 300);

    // Looks up the table's corner button as its direct QAbstractButton child. Without one, the
    // corner is neither painted from cell (0, 0) nor raises Click.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) corner_->installEventFilter(this);
    // The fixed row and column are part of the grid: a click on them is a click on the grid.
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) h->viewport()->installEventFilter(this);
    connect(model_, &FlexGridModel::CornerChanged, this, [this] {
        if (corner_) corner_->update();
    });
    // Scroll fires on every change of value, including ones the view makes itself when a key moves
    // the current cell out of sight.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
}

void FlexGrid::SetRows(int rows)
{
    // The current cell is saved around the model reset and then pushed back into the view. A row
    // past the new end moves to the last row (row 8, then SetRows(5), gives row 4) without
    // EnterCell, and with a single row left the current row becomes the header row.
    const int r = row_, c = col_;
    model_->Resize(rows, Cols());
    row_ = std::min(r, Rows() - 1);
    col_ = c;
    SyncViewCurrent();
}

void FlexGrid::SetCols(int cols)
{
    const int r = row_, c = col_;
    model_->Resize(Rows(), cols);
    row_ = r;
    col_ = std::min(c, Cols() - 1);
    SyncViewCurrent();
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    return model_->At(row, col).text;
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text)
{
    auto& cell = model_->At(row, col);
    // An unchanged text triggers no repaint.
    if (cell.text == text) return;
    cell.text = text;
    model_->Changed(row, col);
}

QString FlexGrid::TextArray(int index) const
{
    // Row-major: with 4 columns, index 9 is row 2, column 1.
    return TextMatrix(index / Cols(), index % Cols());
}

void FlexGrid::SetTextArray(int index, const QString& text)
{
    SetTextMatrix(index / Cols(), index % Cols(), text);
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    const auto& cell = model_->At(row, col);
    if (cell.fore) return *cell.fore;
    return (row == 0 || col < FixedCols()) ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Text);
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    const auto& cell = model_->At(row, col);
    if (cell.back) return *cell.back;
    return (row == 0 || col < FixedCols()) ? palette().color(QPalette::Button) : palette().color(QPalette::Base);
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& c)
{
    // This repaints every time, even when the colour is the same.
    model_->At(row, col).fore = c;
    model_->Changed(row, col);
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& c)
{
    model_->At(row, col).back = c;
    model_->Changed(row, col);
}

void FlexGrid::SetBackColorBkg(const QColor& c)
{
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, c);
    viewport()->setPalette(p);
    // Auto-fill makes the viewport paint its Base colour wherever no cell covers it.
    viewport()->setAutoFillBackground(true);
}

QColor FlexGrid::BackColorBkg() const
{
    return viewport()->palette().color(QPalette::Base);
}

void FlexGrid::Clear()
{
    model_->ClearCells();
}

long FlexGrid::ColWidth(int col) const
{
    // Column 0 is the vertical header, so its width is the header's. A hidden or out-of-range
    // column reports 0.
    if (col == 0) return ToTwips(verticalHeader()->width());
    if (col < 1 || col >= Cols()) return 0;
    if (isColumnHidden(col - 1)) return 0;
    return ToTwips(columnWidth(col - 1));
}

void FlexGrid::SetColWidth(int col, long twips)
{
    if (col == 0) {
        verticalHeader()->setFixedWidth(std::max(ToPixels(twips), 0));
        return;
    }
    if (col < 1 || col >= Cols()) return;
    // A width of 0 or less hides the column rather than narrowing it, and any later positive width
    // shows it again.
    if (twips <= 0) {
        setColumnHidden(col - 1, true);
        return;
    }
    setColumnHidden(col - 1, false);
    setColumnWidth(col - 1, ToPixels(twips));
}

long FlexGrid::RowHeight(int row) const
{
    // Row 0 is the horizontal header, whose height is fixed by SetRowHeight.
    if (row == 0) return ToTwips(horizontalHeader()->height());
    if (row < 1 || row >= Rows()) return 0;
    return ToTwips(rowHeight(row - 1));
}

void FlexGrid::SetRowHeight(int row, long twips)
{
    if (row == 0) {
        horizontalHeader()->setFixedHeight(std::max(ToPixels(twips), 0));
        return;
    }
    if (row < 1 || row >= Rows()) return;
    setRowHeight(row - 1, ToPixels(twips));
}

void FlexGrid::UpdateDefaultRowHeight()
{
    // The font's line height plus 6 pixels: a 16-pixel line gives 22.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void FlexGrid::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange) UpdateDefaultRowHeight();
}

void FlexGrid::SetFixedCols(int n)
{
    model_->SetFixedCols(n);
    // Moves the current cell only when a column beyond the fixed ones exists. With 2 fixed columns
    // and 5 columns, column 1 becomes 2; with only 2 columns, it stays at 1.
    if (col_ < FixedCols() && FixedCols() < Cols()) {
        col_ = FixedCols();
        SyncViewCurrent();
    }
}

void FlexGrid::SetRow(int row)
{
    SetRowCol(row, col_);
}

void FlexGrid::SetCol(int col)
{
    SetRowCol(row_, col);
}

void FlexGrid::SetRowCol(int row, int col)
{
    // The program may choose row 0, column 0 or a fixed column. Choosing the cell that is already
    // current raises nothing.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) throw std::out_of_range("grid row or column");
    if (row == row_ && col == col_) return;
    row_ = row;
    col_ = col;
    // The view is updated before EnterCell, so handlers already see the new cell there.
    SyncViewCurrent();
    emit EnterCell();
}

void FlexGrid::SyncViewCurrent()
{
    if (!selectionModel()) return;
    // The flag keeps currentChanged from taking this change as the user's and raising EnterCell
    // twice. Auto-scroll is switched off so that a change made by the program never scrolls the
    // grid.
    settingCurrent_ = true;
    const bool scroll = hasAutoScroll();
    setAutoScroll(false);
    // A current cell in the header row or label column has no item, so the view's current index is
    // cleared.
    if (row_ >= 1 && col_ >= 1)
        selectionModel()->setCurrentIndex(model_->index(row_ - 1, col_ - 1), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearCurrentIndex();
    setAutoScroll(scroll);
    settingCurrent_ = false;
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Ignores changes made by SyncViewCurrent itself and the invalid index a model reset leaves.
    if (settingCurrent_ || !current.isValid()) return;
    if (IsFixedViewColumn(current.column())) {
        // Reached by the user (a drag, say): the current cell stays where it was.
        SyncViewCurrent();
        return;
    }
    // Item (2, 3) is grid cell (3, 4).
    const int r = current.row() + 1, c = current.column() + 1;
    if (r == row_ && c == col_) return;
    row_ = r;
    col_ = c;
    emit EnterCell();
}

QRect FlexGrid::CurrentCellRect() const
{
    // There is no rectangle while the current cell is in the header row or label column, and
    // CellLeft and CellHeight then give 0.
    if (row_ < 1 || col_ < 1) return {};
    const QRect r = visualRect(model_->index(row_ - 1, col_ - 1));
    // visualRect is in viewport coordinates; mapping it to the grid widget adds the header
    // offsets.
    return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

long FlexGrid::CellLeft() const
{
    return ToTwips(CurrentCellRect().left());
}

long FlexGrid::CellHeight() const
{
    return ToTwips(CurrentCellRect().height());
}

void FlexGrid::PlaceOverCurrentCell(QWidget* w, bool keepHeight) const
{
    if (!w || !w->parentWidget()) return;
    const QRect cell = CurrentCellRect();
    // The mapping goes through the window, so w may have a different parent than the grid.
    const QPoint topLeft = mapTo(window(), cell.topLeft());
    const QPoint inParent = w->parentWidget()->mapFrom(window(), topLeft);
    w->setGeometry(inParent.x(), inParent.y(), cell.width(), keepHeight ? w->height() : cell.height());
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    // KeyDown comes before the view handles the key, so handlers still see the cell the key has
    // not yet moved.
    emit KeyDown(OldKeyCode(e->key()), ShiftState(e->modifiers()));
    const QString text = e->text();
    // Return and keypad Enter both report 13. Other keys report the first UTF-16 unit of their
    // text, and keys without text, such as the arrows, raise no KeyPress.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        emit KeyPress(13);
    else if (!text.isEmpty())
        emit KeyPress(text.at(0).unicode());
    QTableView::keyPressEvent(e);
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex to = QTableView::moveCursor(action, modifiers);
    // With 2 fixed columns, Left from grid column 2 would land on model column 0. It is replaced
    // by model column 1 (grid column 2), so the cursor stays, and the row of the base move is
    // kept.
    if (!to.isValid() || !IsFixedViewColumn(to.column())) return to;
    // Keys stop at the first column that is not fixed.
    return model_->index(to.row(), FixedCols() - 1);
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    if (at.isValid() && IsFixedViewColumn(at.column())) {
        // A cell of a fixed column: the click reaches the grid (Click on release),
        // the current cell stays.
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    // Reading and resetting the flag at once means a double-click gives Click on the first
    // release, DblClick on the second press and nothing on the second release. A release of
    // another button also clears the flag.
    const bool completesDoubleClick = std::exchange(inDoubleClick_, false);
    if (e->button() == Qt::LeftButton && !completesDoubleClick) emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) {
        inDoubleClick_ = true;
        emit DblClick();
    }
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* e)
{
    // The corner's paint event is consumed, so only PaintCorner draws it.
    if (watched == corner_ && e->type() == QEvent::Paint) {
        PaintCorner(corner_);
        return true;
    }
    const bool fixedCells = watched == corner_ || watched == horizontalHeader()->viewport() ||
                            watched == verticalHeader()->viewport();
    // Left releases on the corner or on either header raise Click here, because those widgets'
    // events never reach mouseReleaseEvent.
    if (fixedCells && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        emit Click();
    return QTableView::eventFilter(watched, e);
}

void FlexGrid::PaintCorner(QWidget* corner)
{
    QPainter painter(corner);
    QStyleOptionHeader opt;
    opt.initFrom(corner);
    opt.rect = corner->rect();
    // Drawn as one raised header section with the text and foreground colour of cell (0, 0) and
    // column 0's alignment.
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.text = Shown(model_->At(0, 0).text);
    opt.textAlignment = model_->ColAlignment(0);
    opt.palette.setColor(QPalette::ButtonText, CellForeColor(0, 0));
    opt.state = QStyle::State_Enabled | QStyle::State_Raised;
    style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
}

} // namespace zt
