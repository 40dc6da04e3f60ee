#pragma once
// A new data set with fake services and a small language file, for the editors'
// windows, run once per deliverable.
#include <QTest>

#include "Defaults.h"
#include "Fakes.h"
#include "FindControl.h"
#include "LangText.h"
#include "VariantParam.h"

namespace zt::test {

class EditorForm : public EachVariant {
protected:
    explicit EditorForm(const std::string& languageFile = "")
    {
        WriteFile(env.folder.path() / "language" / "english.ini", "[OTHER]\n101=&OK\n102=&Cancel\n" + languageFile);
        SetLanguage(M(), 1);
        InitMessageTexts(M());
        InitDialogButtonTexts(M());
        M().ModelDisplayName = V().modelDisplayName;
        NewData(env.ctx); // the untitled data set, equal to its file copy
    }
    Model& M() { return *env.model; }

    // The control of that objectName in the form, typed.
    template <typename T>
    static T* C(const QObject& form, const QString& name)
    {
        return Control<T>(form, name);
    }
    // Shows the form and gives it the keyboard.
    static void Activate(QWidget& form)
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    TestEnv env{V()};
};

} // namespace zt::test
