#pragma once
// A fresh model with the shipped language files, for the editors' windows.
#include <QWidget>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "ComboBox.h"
#include "Fakes.h"
#include "LangText.h"

namespace zt::test {

class EditorEnv : public TestEnv {
public:
    explicit EditorEnv(const Variant& v) : TestEnv(v)
    {
        UseShippedLanguageFiles(folder.path());
        SetLanguage(*model, 1);
        InitMessageTexts(*model);
    }
    Model& M() { return *model; }

    // The channel list holds exactly these channel numbers, in this order.
    void SetChannels(std::initializer_list<int> numbers)
    {
        int i = 0;
        for (int n : numbers) {
            M().ChannelList[i] = ChannelRecord{};
            M().ChannelList[i].ChNo = static_cast<Integer>(n);
            M().ChannelList[i].Used = 1;
            ++i;
        }
        M().ChannelCount() = static_cast<Integer>(i);
    }
    // The data set as it stands is the one last saved.
    void MarkSaved()
    {
        M().RadioDataFileCopy = M().RadioDataAll;
        M().FileChannelList = M().ChannelList;
    }
};

// The objectNames that start with prefix, in the window's focus order from its
// first such control.
inline std::vector<std::string> FocusOrder(const QWidget& window, const QString& prefix)
{
    std::vector<std::string> names;
    QWidget* w = const_cast<QWidget&>(window).nextInFocusChain();
    for (int step = 0; step < 2000 && w != &window; ++step, w = w->nextInFocusChain())
        if (w->objectName().startsWith(prefix)) names.push_back(w->objectName().toStdString());
    return names;
}

} // namespace zt::test
