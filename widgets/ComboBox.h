#pragma once
// A drop-down list with the list semantics the windows are written against:
// filling it (Clear, AddItem, RemoveItem, SetList) leaves the selection as it was
// (none after Clear and on a fresh list) and fires nothing; a change of the
// selected index fires Click exactly once, whether the program (SetListIndex)
// or the user made it; selecting the index it already has fires nothing.
#include <QComboBox>
#include <string>
#include <vector>

namespace zt {

struct Model;

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    ComboBox(const QString& objectName, QWidget* parent);

    void Clear();
    void AddItem(const std::string& text);
    // Inserts before the item at index (appends when index is the count).
    void AddItem(const std::string& text, int index);
    void RemoveItem(int index);

    int ListCount() const { return count(); }
    // The item's text; empty outside the list.
    std::string List(int index) const;
    // Replaces an item's text; nothing happens outside the list.
    void SetList(int index, const std::string& text);

    // The selected index, -1 when nothing is selected.
    int ListIndex() const { return currentIndex(); }
    // Selects an item (-1: none). An index outside -1 to count - 1 changes nothing
    // and gives false.
    bool SetListIndex(int index);
    // Selects the item at index, or item 0 when index is outside the list
    // (nothing when the list is empty).
    void SetListIndexOrFirst(int index);
    // The selected item's text; empty when nothing is selected.
    std::string Text() const;

signals:
    void Click();

private:
    void Restore(int index);
    void OnCurrentIndexChanged(int index);
    int last_ = -1;
};

// The list routines shared by the windows. Comparisons are exact (case-sensitive).

// The items of the list in order.
std::vector<std::string> ComboItems(const QComboBox& combo);

// The first item equal to text; item 0 when none is; empty when the list is empty.
std::string FindComboItem(const QComboBox& combo, const std::string& text);
// The item at index; item 0 when index is outside the list; empty for an empty list.
std::string GetComboItemOrFirst(const QComboBox& combo, int index);
// The item at index; when index is outside the list, the item at fallbackIndex
// (empty when that is outside too).
std::string GetComboItem(int index, const QComboBox& combo, int fallbackIndex);
// Selects FindComboItem of text when that is not empty, else selects nothing.
void SelectComboText(ComboBox& combo, const std::string& text);
// SelectComboText of GetComboItemOrFirst.
void SelectComboIndex(ComboBox& combo, int index);
// fallback for an empty list or empty text; else the index of the first equal
// item; 0 when none is equal.
int ComboIndexOfText(const QComboBox& combo, const std::string& text, int fallback);
// Appends text unless an equal item exists.
void AddComboItemOnce(ComboBox& combo, const std::string& text);
// Clears the list and adds the items in order (fires nothing).
void FillCombo(ComboBox& combo, const std::vector<std::string>& items);
// Clears target and copies the items of source in order.
void CopyComboList(const QComboBox& source, ComboBox& target);
// Fills the list with the memory channel numbers of the channel list in numeric
// order, or the single item "1" when there is no memory channel (ChannelNumberList).
void FillChannelNumberCombo(ComboBox& combo, const Model& m);

} // namespace zt
