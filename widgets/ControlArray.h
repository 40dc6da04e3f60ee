#pragma once
// A control array: controls of one name told apart by an index ("Text1(0)",
// "Text1(2)", ...). Indexes need not be contiguous. One handler serves the whole
// array and receives the index of the control that raised the event.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zt {

// The objectName of a member of a control array: name(index).
inline QString ArrayMemberName(const QString& name, int index)
{
    return name + "(" + QString::number(index) + ")";
}

template <typename T>
class ControlArray {
    static_assert(std::is_base_of_v<QObject, T>, "controls are QObjects");

public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const QString& Name() const { return name_; }

    // Adds a control under index (replacing one there), names it name(index) and
    // connects the handlers already registered. Returns the control.
    T* Add(int index, T* control)
    {
        control->setObjectName(ArrayMemberName(name_, index));
        items_[index] = control;
        for (const auto& connect : connectors_) connect(index, control);
        return control;
    }

    bool Contains(int index) const
    {
        const auto it = items_.find(index);
        return it != items_.end() && it->second;
    }
    // The control at index; throws std::out_of_range when there is none.
    T* operator[](int index) const
    {
        T* c = At(index);
        if (!c) throw std::out_of_range("no control " + ArrayMemberName(name_, index).toStdString());
        return c;
    }
    // The control at index, or null.
    T* At(int index) const
    {
        const auto it = items_.find(index);
        return it == items_.end() ? nullptr : it->second.data();
    }

    int Count() const { return static_cast<int>(Indexes().size()); }
    // Lowest and highest index; -1 for an empty array.
    int LBound() const
    {
        const auto ix = Indexes();
        return ix.empty() ? -1 : ix.front();
    }
    int UBound() const
    {
        const auto ix = Indexes();
        return ix.empty() ? -1 : ix.back();
    }
    // The indexes in ascending order.
    std::vector<int> Indexes() const
    {
        std::vector<int> out;
        for (const auto& [i, c] : items_)
            if (c) out.push_back(i);
        return out;
    }
    // Calls f(index, control) for each control in ascending index order.
    template <typename F>
    void ForEach(F&& f) const
    {
        for (const auto& [i, c] : items_)
            if (c) f(i, c.data());
    }
    // The index of a member, or -1.
    int IndexOf(const QObject* control) const
    {
        for (const auto& [i, c] : items_)
            if (c && c.data() == control) return i;
        return -1;
    }

    // Connects a signal of every member (present and added later) to one handler,
    // called as handler(index, signal arguments...) or handler(index).
    template <typename Signal, typename Handler>
    void Connect(Signal signal, Handler handler)
    {
        auto connector = [signal, handler](int index, T* control) {
            QObject::connect(control, signal, control, [handler, index](auto&&... args) {
                if constexpr (std::is_invocable_v<const Handler&, int, decltype(args)...>)
                    handler(index, std::forward<decltype(args)>(args)...);
                else
                    handler(index);
            });
        };
        for (const auto& [i, c] : items_)
            if (c) connector(i, c.data());
        connectors_.push_back(connector);
    }

private:
    QString name_;
    std::map<int, QPointer<T>> items_;
    std::vector<std::function<void(int, T*)>> connectors_;
};

} // namespace zt
