#pragma once
// A started program (Main with fake services) and its main window.
#include <gtest/gtest.h>

#include <QSettings>
#include <memory>

#include "Fakes.h"
#include "ModalRunner.h"
#include "Startup.h"
#include "Variant.h"
#include "VariantParam.h"
#include "WindowPosition.h"
#include "frmMain.h"

namespace zt::test {

// The language texts the main window, the splash and the About box show.
inline void WriteTestLanguageFile(const std::filesystem::path& programFolder)
{
    std::filesystem::create_directories(programFolder / "language");
    WriteFile(programFolder / "language" / "english.ini",
              "[OTHER]\n20=DejaVu Sans\n21=9\n101=&OK\n1006=E&xit\n1000=&File\n2012=File\n3006=No.\n"
              "1101=Rx Freq\n1140=Tx Freq\n1103=Name\n1141=Call\n1106=Band\n1142=Roger\n1109=Power\n"
              "1107=Tone\n1112=Rx\n1113=Tx\n1110=Signal\n1143=Flag\n1144=Skip\n1145=Scan\n"
              "1204=High\n1205=Low\n1221=Mid\n1206=None\n5021=Options\n5028=Radio Info\n8000=Test Data\n"
              "2200=Version\n2100=Use at your own risk.\n2101=Programming tool\n1036=&System Info...\n");
}

inline void ClearUserSettings(const Variant& v)
{
    auto s = OpenUserSettings(v);
    s->clear();
    s->sync();
}

class MainWindowFixture {
public:
    explicit MainWindowFixture(const Variant& v) : env(v)
    {
        WriteTestLanguageFile(env.folder.path());
        ClearUserSettings(v);
        Main(env.ctx, {});
    }
    Model& M() { return *env.model; }
    std::unique_ptr<frmMain> Open() { return std::make_unique<frmMain>(env.ctx); }

    TestEnv env;
};

// For each deliverable: the started program and its main window, whose
// dialogs run through a fake modal runner. Open() makes the window, so a test
// can set up the data the window shows first.
class MainWindowWithRunner : public EachVariant {
protected:
    MainWindowWithRunner() : f(V()) {}
    // Opens a new main window (the previous one closes) with the runner.
    void Open()
    {
        w = f.Open();
        w->SetModalRunner(&runner);
    }
    Model& M() { return f.M(); }

    MainWindowFixture f;
    FakeModalRunner runner;
    std::unique_ptr<frmMain> w;
};

} // namespace zt::test
