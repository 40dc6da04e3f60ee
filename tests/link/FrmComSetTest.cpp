/*
 * Tests the port dialog FrmComSet against a fake list of system ports: how Combo1 is filled and
 * selected, how PortID follows the selection, and when the chosen number reaches Model::ComPort
 * and the setup file. OK stores the choice and closes with Accepted; Cancel leaves both untouched.
 * A 3000 ms timer refills the list while the dialog is open. With IsVistaOS set, a fixed list of
 * 255 names is shown instead and the timer stays off.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "Fakes.h"
#include "FindControl.h"
#include "FrmComSet.h"
#include "IniFile.h"
#include "LangText.h"
#include "Settings.h"
#include "Variant.h"

namespace zt::test {
namespace {

class PortDialog : public ::testing::Test {
protected:
    PortDialog() : env(VhfVariant())
    {
        // Texts 101, 102, 1401 and 1402 supply the button captions, the title and the label.
        WriteFile(env.folder.path() / "language" / "english.ini",
                  "[OTHER]\n101=&OK\n102=&Cancel\n1401=Communication Port\n1402=Port:\n");
        SetLanguage(m(), 1);
    }
    Model& m() { return *env.model; }
    std::string SetupComPort()
    {
        // The fallback (none) comes back only while section language has no comPort key, so it
        // shows that nothing was written.
        return ini::ReadString(SetupFilePath(env.ctx), "language", "comPort", "(none)");
    }
    void Ports(std::initializer_list<const char*> names)
    {
        env.serialPorts.ports.clear();
        for (const char* n : names) env.serialPorts.ports.push_back({n, std::string("/dev/") + n});
    }

    static ComboBox* Combo1(const FrmComSet& f) { return Control<ComboBox>(f, "Combo1"); }
    static QPushButton* Button(const FrmComSet& f, const char* name) { return Control<QPushButton>(f, name); }
    static QTimer* Timer(const FrmComSet& f) { return Control<QTimer>(f, "ReShowComPortTimer"); }

    TestEnv env;
};

TEST_F(PortDialog, ShowsTheSystemsPortsAndTheLanguageTexts)
{
    Ports({"COM5", "COM1234", "CNCA0", "COM3"});
    m().ComPort = 3;
    FrmComSet form(env.ctx);
    // CNCA0 is left out and COM1234 is listed as COM123, in the order the system gives; the
    // configured port 3 is selected.
    EXPECT_EQ(ComboItems(*Combo1(form)), (std::vector<std::string>{"COM5", "COM123", "COM3"}));
    EXPECT_EQ(Combo1(form)->Text(), "COM3");
    EXPECT_EQ(form.PortID, 3);
    EXPECT_FALSE(Combo1(form)->isEditable());
    EXPECT_EQ(form.windowTitle(), "Communication Port");
    EXPECT_EQ(Control<QLabel>(form, "Label1")->text(), "Port:");
    EXPECT_EQ(Button(form, "CommandOK")->text(), "&OK");
    EXPECT_EQ(Button(form, "CommandCancel")->text(), "&Cancel");
    EXPECT_TRUE(Timer(form)->isActive());
    EXPECT_EQ(Timer(form)->interval(), 3000);
}

TEST_F(PortDialog, AConfiguredPortThatIsNotListedSelectsTheFirstAndOkWritesIt)
{
    Ports({"COM3", "COM5"});
    m().ComPort = 7;
    FrmComSet form(env.ctx);
    EXPECT_EQ(Combo1(form)->Text(), "COM3");
    // Port 7 is not listed, so the first entry COM3 is selected and becomes PortID.
    EXPECT_EQ(form.PortID, 3);
    Button(form, "CommandOK")->click();
    EXPECT_EQ(m().ComPort, 3);
    EXPECT_EQ(SetupComPort(), "3");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(Timer(form)->isActive());
}

TEST_F(PortDialog, TheUsersChoiceCountsOnlyWithOk)
{
    Ports({"COM3", "COM5"});
    m().ComPort = 5;
    {
        FrmComSet form(env.ctx);
        EXPECT_EQ(form.PortID, 5);
        // Choosing a row updates PortID at once, but Model::ComPort and the setup file change only
        // on OK.
        Combo1(form)->SetListIndex(0);
        EXPECT_EQ(form.PortID, 3);
        Button(form, "CommandCancel")->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(m().ComPort, 5);
    EXPECT_EQ(SetupComPort(), "(none)");

    FrmComSet form(env.ctx);
    Combo1(form)->SetListIndex(0);
    Button(form, "CommandOK")->click();
    EXPECT_EQ(m().ComPort, 3);
    EXPECT_EQ(SetupComPort(), "3");
}

TEST_F(PortDialog, NoPortsSelectsNothingAndOkSetsZeroWithoutWriting)
{
    m().ComPort = 4;
    FrmComSet form(env.ctx);
    EXPECT_EQ(Combo1(form)->ListCount(), 0);
    EXPECT_EQ(Combo1(form)->ListIndex(), -1);
    // With an empty list nothing is selected and PortID is 0; OK then stores 0 in the model but
    // writes no setup key.
    EXPECT_EQ(form.PortID, 0);
    Button(form, "CommandOK")->click();
    EXPECT_EQ(m().ComPort, 0);
    EXPECT_EQ(SetupComPort(), "(none)");
}

TEST_F(PortDialog, TheRefreshFollowsPortsThatComeAndGo)
{
    Ports({"COM3", "COM5"});
    m().ComPort = 5;
    FrmComSet form(env.ctx);

    Ports({"COM1", "COM5", "COM9"});
    // The timer handler rereads the ports and keeps the selected name when it is still present, as
    // COM5 is here.
    form.ReShowComPortTimer_Timer();
    EXPECT_EQ(ComboItems(*Combo1(form)), (std::vector<std::string>{"COM1", "COM5", "COM9"}));
    EXPECT_EQ(Combo1(form)->Text(), "COM5");
    EXPECT_EQ(form.PortID, 5);

    // The chosen port goes away: the first port is selected.
    Ports({"COM9", "COM1"});
    form.ReShowComPortTimer_Timer();
    EXPECT_EQ(Combo1(form)->Text(), "COM9");
    EXPECT_EQ(form.PortID, 9);

    Ports({});
    form.ReShowComPortTimer_Timer();
    EXPECT_EQ(Combo1(form)->ListCount(), 0);
    EXPECT_EQ(Combo1(form)->ListIndex(), -1);
    EXPECT_EQ(form.PortID, 0);

    Ports({"COM2"});
    form.ReShowComPortTimer_Timer();
    EXPECT_EQ(Combo1(form)->Text(), "COM2");
    EXPECT_EQ(form.PortID, 2);
    // The user's choice of the port is not changed by a refresh.
    EXPECT_EQ(m().ComPort, 5);
}

TEST_F(PortDialog, FixedNamesOnTheOldSystemVersion)
{
    m().IsVistaOS = 1;
    m().ComPort = 300;
    Ports({"COM3"});
    FrmComSet form(env.ctx);
    // With IsVistaOS set the list holds COM1 to COM255 whatever the system reports; 300 is outside
    // it, so COM1 is selected.
    ASSERT_EQ(Combo1(form)->ListCount(), 255);
    EXPECT_EQ(Combo1(form)->List(0), "COM1");
    EXPECT_EQ(Combo1(form)->List(254), "COM255");
    EXPECT_EQ(Combo1(form)->Text(), "COM1");
    EXPECT_EQ(form.PortID, 1);
    EXPECT_FALSE(Timer(form)->isActive());
}

TEST_F(PortDialog, FillComPortListGivesTheFirstNumber)
{
    ComboBox combo;
    combo.AddItem("old");
    Ports({"COM12", "COM4"});
    // FillComPortList replaces the old items, selects nothing and returns the number in the first
    // name, 12 for COM12, or 0 when there are no ports.
    EXPECT_EQ(FillComPortList(combo, env.serialPorts), 12);
    EXPECT_EQ(ComboItems(combo), (std::vector<std::string>{"COM12", "COM4"}));
    EXPECT_EQ(combo.ListIndex(), -1);
    Ports({});
    EXPECT_EQ(FillComPortList(combo, env.serialPorts), 0);
    EXPECT_EQ(combo.ListCount(), 0);
}

} // namespace
} // namespace zt::test
