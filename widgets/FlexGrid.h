#pragma once
// A text grid that speaks in the old grid's numbers: row 0 is the fixed header
// row and column 0 the fixed label column, both drawn as the table's headers
// (so they stay in place while the cells scroll); cells count from row 1 and
// column 1. A grid may fix one more column (column 1, SetFixedCols(2)): it is
// drawn like the fixed cells and the user cannot make its cells current.
// Widths and heights are in twips. The grid is display-only: editors are
// floated over the current cell by the window (PlaceOverCurrentCell).
#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <optional>
#include <vector>

namespace zt {

// The text colours the windows give a grid's header row and the numbers in its
// fixed column (channel, code and entry numbers).
inline constexpr QColor kGridHeaderFore{0, 0, 155};
inline constexpr QColor kGridNumberFore{0, 0, 255};

class FlexGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Cell {
        QString text;
        std::optional<QColor> fore;
        std::optional<QColor> back;
    };

    explicit FlexGridModel(QObject* parent = nullptr);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void Resize(int rows, int cols);

    const Cell& At(int row, int col) const;
    Cell& At(int row, int col);
    void Changed(int row, int col);
    // Every cell's text and colours are cleared.
    void ClearCells();
    // While off, changes are collected and shown at once when it is turned on again.
    void SetRedraw(bool on);

    void SetColAlignment(int col, Qt::Alignment a);
    Qt::Alignment ColAlignment(int col) const;
    // Columns below n are fixed (1 or 2).
    void SetFixedCols(int n);
    int FixedCols() const { return fixedCols_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void CornerChanged();

private:
    QVariant CellData(int row, int col, int role) const;
    void AllChanged();
    // AllChanged while drawing is on; else the change waits for SetRedraw(true).
    void RedrawAll();

    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_;
    std::vector<Qt::Alignment> align_;
    QColor cellBack_;
    QColor fixedFore_;
    QColor fixedBack_;
    int fixedCols_ = 1;
    bool redraw_ = true;
    bool pending_ = false;
};

class FlexGrid final : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Size. The grid always has one fixed row and one or two fixed columns.
    int Rows() const { return model_->Rows(); }
    int Cols() const { return model_->Cols(); }
    void SetRows(int rows);
    void SetCols(int cols);
    int FixedCols() const { return model_->FixedCols(); }
    // 1 or 2 fixed columns. The user can make no cell of a fixed column
    // current, by click or key; the program can (SetRowCol), and that raises
    // EnterCell. A current column below the fixed ones moves to the first
    // column that is not fixed, without an event.
    void SetFixedCols(int n);

    // Cell texts (the index is row x Cols + column in TextArray).
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    QString TextArray(int index) const;
    void SetTextArray(int index, const QString& text);

    // Colours of one cell; an unset colour is the grid's normal one.
    QColor CellForeColor(int row, int col) const;
    QColor CellBackColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor& c);
    void SetCellBackColor(int row, int col, const QColor& c);
    // The colour outside the cells.
    void SetBackColorBkg(const QColor& c);
    QColor BackColorBkg() const;

    // Clears every cell's text and formatting.
    void Clear();
    // Off while many cells change; on again shows them at once.
    void SetRedraw(bool on) { model_->SetRedraw(on); }

    // Geometry in twips. A width of 0 hides the column.
    long ColWidth(int col) const;
    void SetColWidth(int col, long twips);
    long RowHeight(int row) const;
    void SetRowHeight(int row, long twips);
    void SetColAlignment(int col, Qt::Alignment a) { model_->SetColAlignment(col, a); }
    Qt::Alignment ColAlignment(int col) const { return model_->ColAlignment(col); }

    // The current cell. Changing it from the program does not scroll the grid,
    // and raises EnterCell like a change by the user.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row);
    void SetCol(int col);
    void SetRowCol(int row, int col);

    // The current cell's place in the grid, in twips.
    long CellLeft() const;
    long CellHeight() const;
    // The current cell's rectangle in the coordinates of the grid widget.
    QRect CurrentCellRect() const;
    // Moves w (a widget beside the grid, in the same window) over the current
    // cell: its left, top and width, and its height unless keepHeight.
    void PlaceOverCurrentCell(QWidget* w, bool keepHeight = false) const;

    FlexGridModel* Model() const { return model_; }

signals:
    void EnterCell();
    // A left click anywhere on the grid, its fixed row and column included (not
    // the release that completes a double-click).
    void Click();
    void DblClick();
    // Key code (letters and digits as their upper-case character code) and the
    // shift state (1 Shift, 2 Ctrl, 4 Alt), for every key.
    void KeyDown(int keyCode, int shift);
    // The character of a key that gives one (Enter gives 13).
    void KeyPress(int ascii);
    // The cells moved in the view (by the scroll bars, the wheel or a key).
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SyncViewCurrent();
    // A model column (grid column - 1) that the user cannot make current.
    bool IsFixedViewColumn(int viewCol) const { return viewCol + 1 < FixedCols(); }
    void PaintCorner(QWidget* corner);
    void UpdateDefaultRowHeight();

    FlexGridModel* model_;
    int row_ = 1;
    int col_ = 1;
    bool settingCurrent_ = false;
    bool inDoubleClick_ = false; // the release that completes a double-click raises no Click
    QWidget* corner_ = nullptr;
};

} // namespace zt
