/*
 * Wraps QComboBox so that Click is emitted only when the selection moves to an index other than
 * last_, the index recorded last. Clearing, inserting, removing and renaming run under a
 * QSignalBlocker, and Restore then records the resulting index in last_, so these edits never emit
 * Click. SetListIndex goes through the normal signal path instead. The free helpers list, find,
 * select and fill items by text, falling back to the first item or to an empty string.
 */
#include "ComboBox.h"

#include <QSignalBlocker>

#include "ChannelList.h"
#include "QtText.h"

namespace zt {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::OnCurrentIndexChanged);
}

ComboBox::ComboBox(const QString& objectName, QWidget* parent) : ComboBox(parent)
{
    setObjectName(objectName);
}

void ComboBox::Restore(int index)
{
    const QSignalBlocker block(this);
    setCurrentIndex(index);
    // The index is read back from the box rather than taken from the argument, so last_ matches
    // what the box actually shows.
    last_ = currentIndex();
}

void ComboBox::Clear()
{
    {
        const QSignalBlocker block(this);
        clear();
    }
    // Resetting last_ to -1 means that a later selection of any item, even item 0, counts as a
    // change and fires Click.
    Restore(-1);
}

void ComboBox::AddItem(const std::string& text)
{
    AddItem(text, count());
}

void ComboBox::AddItem(const std::string& text, int index)
{
    if (index < 0 || index > count()) return;
    // The selection is saved before the insert so it can be shifted afterwards. For example, with
    // item 2 selected, inserting at 2 or 1 moves the selection to 3, while inserting at 3 leaves
    // it at 2.
    const int selected = last_;
    {
        const QSignalBlocker block(this);
        insertItem(index, ToQ(text));
    }
    Restore(selected >= 0 && index <= selected ? selected + 1 : selected);
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= count()) return;
    const int selected = last_;
    {
        const QSignalBlocker block(this);
        removeItem(index);
    }
    // For example, with item 2 selected, removing 2 clears the selection, removing 0 moves it to
    // 1, and removing 4 leaves it at 2.
    Restore(index == selected ? -1 : (index < selected ? selected - 1 : selected));
}

std::string ComboBox::List(int index) const
{
    return index >= 0 && index < count() ? FromQ(itemText(index)) : std::string();
}

void ComboBox::SetList(int index, const std::string& text)
{
    if (index < 0 || index >= count()) return;
    const QSignalBlocker block(this);
    setItemText(index, ToQ(text));
}

bool ComboBox::SetListIndex(int index)
{
    // Index -1 is accepted and clears the selection.
    if (index < -1 || index >= count()) return false;
    setCurrentIndex(index); // fires Click through currentIndexChanged when it changes
    return true;
}

void ComboBox::SetListIndexOrFirst(int index)
{
    if (count() == 0) return;
    SetListIndex(index >= 0 && index < count() ? index : 0);
}

std::string ComboBox::Text() const
{
    return List(currentIndex());
}

void ComboBox::OnCurrentIndexChanged(int index)
{
    // Repeated notices for the index already in last_ are ignored, so Click fires once for each
    // real change.
    if (index == last_) return;
    last_ = index;
    emit Click();
}

std::vector<std::string> ComboItems(const QComboBox& combo)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(combo.count()));
    for (int i = 0; i < combo.count(); ++i) items.push_back(FromQ(combo.itemText(i)));
    return items;
}

std::string FindComboItem(const QComboBox& combo, const std::string& text)
{
    // With no exact match, the first item's text is returned, so the result is empty only for an
    // empty list or an empty first item.
    if (combo.count() == 0) return {};
    const QString t = ToQ(text);
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i) == t) return FromQ(combo.itemText(i));
    }
    return FromQ(combo.itemText(0));
}

std::string GetComboItemOrFirst(const QComboBox& combo, int index)
{
    if (combo.count() == 0) return {};
    if (index < 0 || index >= combo.count()) index = 0;
    return FromQ(combo.itemText(index));
}

std::string GetComboItem(int index, const QComboBox& combo, int fallbackIndex)
{
    // The fallback index goes through the same range check, and "" is returned only when both
    // indexes are out of range.
    if (index < 0 || index >= combo.count()) index = fallbackIndex;
    if (index < 0 || index >= combo.count()) return {};
    return FromQ(combo.itemText(index));
}

void SelectComboText(ComboBox& combo, const std::string& text)
{
    const std::string s = FindComboItem(combo, text);
    // An empty result, for example from an empty list, clears the selection.
    if (s.empty()) {
        combo.SetListIndex(-1);
        return;
    }
    combo.SetListIndex(combo.findText(ToQ(s), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void SelectComboIndex(ComboBox& combo, int index)
{
    SelectComboText(combo, GetComboItemOrFirst(combo, index));
}

int ComboIndexOfText(const QComboBox& combo, const std::string& text, int fallback)
{
    if (combo.count() == 0 || text.empty()) return fallback;
    const int i = combo.findText(ToQ(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Text that is not found gives 0, the first item; fallback is returned only for an empty list
    // or empty text.
    return i < 0 ? 0 : i;
}

void AddComboItemOnce(ComboBox& combo, const std::string& text)
{
    if (combo.findText(ToQ(text), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) combo.AddItem(text);
}

void CopyComboList(const QComboBox& source, ComboBox& target)
{
    FillCombo(target, ComboItems(source));
}

void FillCombo(ComboBox& combo, const std::vector<std::string>& items)
{
    // Clear sets last_ to -1 before refilling, and the insertions run under a signal blocker, so
    // filling the list emits no Click.
    combo.Clear();
    for (const std::string& item : items) combo.AddItem(item);
}

void FillChannelNumberCombo(ComboBox& combo, const Model& m)
{
    FillCombo(combo, ChannelNumberList(m));
}

} // namespace zt
