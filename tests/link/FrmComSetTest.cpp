#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "Fakes.h"
#include "FrmComSet.h"
#include "IniFile.h"
#include "LangText.h"
#include "Variant.h"

namespace zt::test {
namespace {

std::vector<std::string> Items(const ComboBox& c)
{
    std::vector<std::string> items;
    for (int i = 0; i < c.ListCount(); ++i) items.push_back(c.List(i));
    return items;
}

class PortDialog : public ::testing::Test {
protected:
    PortDialog() : env(VhfVariant())
    {
        WriteFile(env.folder.path() / "language" / "english.ini",
                  "[OTHER]\n101=&OK\n102=&Cancel\n1401=Communication Port\n1402=Port:\n");
        SetLanguage(m(), 1);
    }
    Model& m() { return *env.model; }
    std::string SetupComPort()
    {
        return ini::ReadString(env.folder.path() / "language" / "mysetup.ini", "language", "comPort", "(none)");
    }
    void Ports(std::initializer_list<const char*> names)
    {
        env.serialPorts.ports.clear();
        for (const char* n : names) env.serialPorts.ports.push_back({n, std::string("/dev/") + n});
    }

    TestEnv env;
};

TEST_F(PortDialog, ShowsTheSystemsPortsAndTheLanguageTexts)
{
    Ports({"COM5", "COM1234", "CNCA0", "COM3"});
    m().ComPort = 3;
    FrmComSet form(env.ctx);
    EXPECT_EQ(Items(*form.Combo1), (std::vector<std::string>{"COM5", "COM123", "COM3"}));
    EXPECT_EQ(form.Combo1->Text(), "COM3");
    EXPECT_EQ(form.PortID, 3);
    EXPECT_FALSE(form.Combo1->isEditable());
    EXPECT_EQ(form.windowTitle(), "Communication Port");
    EXPECT_EQ(form.Label1->text(), "Port:");
    EXPECT_EQ(form.CommandOK->text(), "&OK");
    EXPECT_EQ(form.CommandCancel->text(), "&Cancel");
    EXPECT_TRUE(form.ReShowComPortTimer.isActive());
    EXPECT_EQ(form.ReShowComPortTimer.interval(), 3000);
}

TEST_F(PortDialog, AConfiguredPortThatIsNotListedSelectsTheFirstAndOkWritesIt)
{
    Ports({"COM3", "COM5"});
    m().ComPort = 7;
    FrmComSet form(env.ctx);
    EXPECT_EQ(form.Combo1->Text(), "COM3");
    EXPECT_EQ(form.PortID, 3);
    form.CommandOK->click();
    EXPECT_EQ(m().ComPort, 3);
    EXPECT_EQ(SetupComPort(), "3");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.ReShowComPortTimer.isActive());
}

TEST_F(PortDialog, TheUsersChoiceCountsOnlyWithOk)
{
    Ports({"COM3", "COM5"});
    m().ComPort = 5;
    {
        FrmComSet form(env.ctx);
        EXPECT_EQ(form.PortID, 5);
        form.Combo1->SetListIndex(0);
        EXPECT_EQ(form.PortID, 3);
        form.CommandCancel->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(m().ComPort, 5);
    EXPECT_EQ(SetupComPort(), "(none)");

    FrmComSet form(env.ctx);
    form.Combo1->SetListIndex(0);
    form.CommandOK->click();
    EXPECT_EQ(m().ComPort, 3);
    EXPECT_EQ(SetupComPort(), "3");
}

TEST_F(PortDialog, NoPortsSelectsNothingAndOkSetsZeroWithoutWriting)
{
    m().ComPort = 4;
    FrmComSet form(env.ctx);
    EXPECT_EQ(form.Combo1->ListCount(), 0);
    EXPECT_EQ(form.Combo1->ListIndex(), -1);
    EXPECT_EQ(form.PortID, 0);
    form.CommandOK->click();
    EXPECT_EQ(m().ComPort, 0);
    EXPECT_EQ(SetupComPort(), "(none)");
}

TEST_F(PortDialog, TheRefreshFollowsPortsThatComeAndGo)
{
    Ports({"COM3", "COM5"});
    m().ComPort = 5;
    FrmComSet form(env.ctx);

    Ports({"COM1", "COM5", "COM9"});
    form.ReShowComPortTimer_Timer();
    EXPECT_EQ(Items(*form.Combo1), (std::vector<std::string>{"COM1", "COM5", "COM9"}));
    EXPECT_EQ(form.Combo1->Text(), "COM5");
    EXPECT_EQ(form.PortID, 5);

    // The chosen port goes away: the first port is selected.
    Ports({"COM9", "COM1"});
    form.ReShowComPortTimer_Timer();
    EXPECT_EQ(form.Combo1->Text(), "COM9");
    EXPECT_EQ(form.PortID, 9);

    Ports({});
    form.ReShowComPortTimer_Timer();
    EXPECT_EQ(form.Combo1->ListCount(), 0);
    EXPECT_EQ(form.Combo1->ListIndex(), -1);
    EXPECT_EQ(form.PortID, 0);

    Ports({"COM2"});
    form.ReShowComPortTimer_Timer();
    EXPECT_EQ(form.Combo1->Text(), "COM2");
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
    ASSERT_EQ(form.Combo1->ListCount(), 255);
    EXPECT_EQ(form.Combo1->List(0), "COM1");
    EXPECT_EQ(form.Combo1->List(254), "COM255");
    EXPECT_EQ(form.Combo1->Text(), "COM1");
    EXPECT_EQ(form.PortID, 1);
    EXPECT_FALSE(form.ReShowComPortTimer.isActive());
}

TEST_F(PortDialog, FillComPortListGivesTheFirstNumber)
{
    ComboBox combo;
    combo.AddItem("old");
    Ports({"COM12", "COM4"});
    EXPECT_EQ(FillComPortList(combo, env.serialPorts), 12);
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"COM12", "COM4"}));
    EXPECT_EQ(combo.ListIndex(), -1);
    Ports({});
    EXPECT_EQ(FillComPortList(combo, env.serialPorts), 0);
    EXPECT_EQ(combo.ListCount(), 0);
}

} // namespace
} // namespace zt::test
