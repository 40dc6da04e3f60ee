#pragma once
// The editors' windows on a new data set with fake services, run once per
// deliverable, with the shipped language files or a small language file.
#include <QTest>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <vector>

#include "ChannelEditorSetup.h"
#include "ComboBox.h"
#include "Defaults.h"
#include "Fakes.h"
#include "FindControl.h"
#include "LangText.h"
#include "VariantParam.h"

namespace zt::test {

// The language texts the model reads.
struct LanguageTexts {
    bool shipped = false; // the shipped language files
    std::string lines;    // else an english.ini of OK, Cancel and these lines
};
inline const LanguageTexts kShippedTexts{.shipped = true, .lines = {}};

// The untitled new data set in the current language.
class EditorEnv : public TestEnv {
public:
    EditorEnv(const Variant& v, const LanguageTexts& texts) : TestEnv(v)
    {
        if (texts.shipped) UseShippedLanguageFiles(folder.path());
        else WriteFile(folder.path() / "language" / "english.ini", "[OTHER]\n101=&OK\n102=&Cancel\n" + texts.lines);
        SetLanguage(M(), 1);
        InitMessageTexts(M());
        InitDialogButtonTexts(M());
        M().ModelDisplayName = v.modelDisplayName;
        NewData(ctx); // equal to its file copy
    }
    Model& M() { return *model; }

    // The channel list holds exactly these channel numbers, in this order.
    void SetChannels(std::initializer_list<int> numbers) { test::SetChannels(M(), numbers); }
    // The data set as it stands is the one last saved.
    void MarkSaved()
    {
        M().RadioDataFileCopy = M().RadioDataAll;
        M().FileChannelList = M().ChannelList;
    }
};

class EditorForm : public EachVariant {
protected:
    explicit EditorForm(const LanguageTexts& texts = {}) : env(V(), texts) {}
    Model& M() { return env.M(); }

    // The control of that objectName in the form, typed.
    template <typename T>
    static T* C(const QObject& form, const QString& name)
    {
        return Control<T>(form, name);
    }

    EditorEnv env;
};

// Shows the window and gives it the keyboard.
inline void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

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
