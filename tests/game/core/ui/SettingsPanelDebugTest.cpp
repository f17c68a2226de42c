#include "support/ShellFixture.h"

#include "game/core/debuglink/DebugLinkSettings.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UISimpleClickArea.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/UIRemoteDebugWarningPanel.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "host/ui/EventSystem.h"
#include "nodus/network/debugging/DebugServer.h"
#include "nodus/network/debugging/DebugSettings.h"
#include "support/LinkPeers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

using namespace std::chrono_literals;
using Core::DebugLink::DebugLinkSettings;
using Core::UI::UISettingsPanel;
using LinkTests::Bytes;
using LinkTests::RawUdp;
using Nodus::Network::Debugging::DebugSettings;

// The discovery datagram of the game's service, written by hand: the identifier's four words, each
// little-endian, then the status.
Bytes Datagram(std::uint8_t status) {
    Bytes bytes = {0x41, 0x8a, 0x2e, 0x5d, 0x09, 0x4b, 0x7f, 0x3c, 0xd4, 0xe2, 0x16, 0x9a, 0x8f, 0xc3, 0xb5, 0x70};
    bytes.push_back(status);
    return bytes;
}

// The settings panel of the application's interface, shown, with the discovery responder's port moved to a
// free pair of ports and a tool's socket at the next one.
class SettingsPanelDebugTest : public ShellTest {
protected:
    void SetUp() override {
        StartApplication();
        for (int attempt = 0; attempt < 20 && tool == nullptr; ++attempt) {
            RawUdp probe;
            if (!probe.Bound() || probe.Port() == 65535) continue;
            auto answers = std::make_unique<RawUdp>(static_cast<std::uint16_t>(probe.Port() + 1));
            if (!answers->Bound()) continue;
            port = probe.Port();
            tool = std::move(answers);
        }
        ASSERT_NE(tool, nullptr);
        Link().Ports[std::string(DebugLinkSettings::Discovery)] = port;
        Interface().Show(Panel(), nullptr);
    }

    static DebugLinkSettings& Link() { return Core::GameContext::Current().Part<DebugLinkSettings>(); }
    static Core::UI::UIController& Interface() { return *ApplicationController::Instance()->UIController(); }
    static UISettingsPanel* Panel() { return Interface().CommonPart->SettingsPanel; }
    static Core::Storage::UserSettingsInfo& Settings() {
        return *ApplicationController::Instance()->UserSettingsInfo();
    }

    static void ClickHidden(int times) {
        Host::PointerEventData click;
        for (int i = 0; i < times; ++i) Panel()->UnlockDevelopModeBtn->OnPointerClick(click);
    }

    // What the game answers a tool's datagram with; none within the time.
    std::optional<Bytes> Ask(std::uint8_t status, std::chrono::milliseconds within = 5000ms) {
        RawUdp sender;
        sender.SendTo(port, Datagram(status));
        return tool->Receive(within);
    }

    // The settings file's bytes; empty while there is none.
    std::string FileText() const {
        std::ifstream in(mData / "UserSettingsInfo.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void PressOn(Core::UI::UIControl* control) {
        ASSERT_NE(control, nullptr);
        control->ManualPressDown(nullptr);
        control->ManualPressUp(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->loop().RunFrame();
    }

    std::uint16_t port = 0;
    std::unique_ptr<RawUdp> tool;
};

// The third click on the hidden area starts the responder, on loopback at the port the settings name; it
// answers with the player's state, and hiding the panel ends it. A new showing counts the clicks afresh.
TEST_F(SettingsPanelDebugTest, TheThirdHiddenClickStartsTheResponderUntilThePanelHides) {
    ASSERT_NE(Panel()->UnlockDevelopModeBtn, nullptr) << "the content's settings panel has the hidden area";
    ClickHidden(2);
    EXPECT_EQ(Panel()->DebugService(), nullptr);
    ClickHidden(1);
    ASSERT_NE(Panel()->DebugService(), nullptr);
    EXPECT_EQ(Panel()->DebugService()->ServerPort, port);
    EXPECT_EQ(Ask(0), Datagram(1)) << "debug mode is off";
    ClickHidden(2);
    EXPECT_EQ(Panel()->UnlockClicks(), 5);

    Interface().ReturnToPreviousPanel(nullptr);
    EXPECT_EQ(Panel()->DebugService(), nullptr);
    EXPECT_FALSE(Ask(0, 200ms).has_value()) << "nothing answers once the panel hid";

    Interface().Show(Panel(), nullptr);
    EXPECT_EQ(Panel()->UnlockClicks(), 0);
    ClickHidden(1);
    EXPECT_EQ(Panel()->DebugService(), nullptr);
}

// A tool's On is answered with the state in force and kept as a request; the player's confirmation puts it
// in force for this run, answered from then on, and the settings store stays as it was. A tool's Off is in
// force from the next frame; a declined request changes nothing.
TEST_F(SettingsPanelDebugTest, ARemoteOnWaitsForThePlayerAndARemoteOffApplies) {
    // Saved once, so there is a file to compare.
    Settings().SetShowFps(false);
    const std::string file = FileText();
    ASSERT_FALSE(file.empty());
    ClickHidden(3);
    ASSERT_NE(Panel()->DebugService(), nullptr);
    EXPECT_EQ(Ask(2), Datagram(1));
    Frames(2);
    EXPECT_TRUE(Link().RemoteOnAsked);
    EXPECT_FALSE(Link().DebugThisRun.has_value());
    EXPECT_TRUE(Logged("debug switch: a remote viewer asks for debug mode on; it waits for the player's answer"));

    Panel()->AnswerDebugRequest(true);
    EXPECT_FALSE(Link().RemoteOnAsked);
    EXPECT_EQ(Link().DebugThisRun, std::optional<bool>(true));
    EXPECT_FALSE(Settings().Debug()) << "the player's setting, and its file, are left as they were";
    EXPECT_EQ(Ask(0), Datagram(2));

    EXPECT_EQ(Ask(1), Datagram(1));
    Frames(2);
    EXPECT_EQ(Link().DebugThisRun, std::optional<bool>(false));
    EXPECT_FALSE(Link().DebugInForce(true)) << "off for this run, whatever the setting";

    EXPECT_EQ(Ask(2), Datagram(1));
    Frames(2);
    EXPECT_TRUE(Link().RemoteOnAsked);
    Panel()->AnswerDebugRequest(false);
    EXPECT_FALSE(Link().RemoteOnAsked);
    EXPECT_EQ(Link().DebugThisRun, std::optional<bool>(false));
    EXPECT_EQ(Ask(0), Datagram(1));
    EXPECT_FALSE(Settings().Debug());
    EXPECT_EQ(FileText(), file) << "the settings file was never written";
}

// A change that came in just before the panel hid is still put in force.
TEST_F(SettingsPanelDebugTest, AnOffJustBeforeThePanelHidesStillApplies) {
    Link().DebugThisRun = true;
    ClickHidden(3);
    ASSERT_NE(Panel()->DebugService(), nullptr);
    EXPECT_EQ(Ask(0), Datagram(2));
    EXPECT_EQ(Ask(1), Datagram(1));
    Interface().ReturnToPreviousPanel(nullptr);
    EXPECT_EQ(Link().DebugThisRun, std::optional<bool>(false));
}

// A tool's On brings up the warning over the settings: Continue puts it in force for this run and takes the
// warning down, Cancel keeps debug mode off; a tool's Off applies at once. Each step is told, after the
// responder's address.
TEST_F(SettingsPanelDebugTest, ARemoteOnIsPutInForceOnlyByThePlayersConfirmation) {
    Settings().SetShowFps(false);
    const std::string file = FileText();
    std::vector<std::string> told;
    Nodus::Subscription listening = Panel()->OnDebugDiscoveryListening.Subscribe(
        [&told](const std::string& address, std::uint16_t bound) { told.push_back(address + ":" + std::to_string(bound)); });
    Nodus::Subscription switched = Panel()->OnDebugSwitch.Subscribe([&told](bool on, UISettingsPanel::DebugSwitchOutcome outcome) {
        const char* outcomes[] = {"applied", "asked", "declined"};
        told.push_back(std::string(on ? "on " : "off ") + outcomes[static_cast<int>(outcome)]);
    });
    Core::UI::UIRemoteDebugWarningPanel* warning = Interface().CommonPart->RemoteDebugWarningPanel;
    ASSERT_NE(warning, nullptr) << "the content's common part has the warning";
    ClickHidden(3);
    ASSERT_NE(Panel()->DebugService(), nullptr);

    EXPECT_EQ(Ask(2), Datagram(1));
    Frames(2);
    EXPECT_EQ(Interface().ActivePanel(), warning);
    EXPECT_FALSE(Link().DebugThisRun.has_value()) << "not before the player answers";
    PressOn(warning->ConfirmBtn);
    Frames(2);
    EXPECT_EQ(Link().DebugThisRun, std::optional<bool>(true));
    EXPECT_EQ(Interface().ActivePanel(), Panel()) << "the warning is taken down";
    EXPECT_TRUE(Interface().Popups().empty());
    EXPECT_EQ(Ask(0), Datagram(2));

    EXPECT_EQ(Ask(1), Datagram(1));
    Frames(2);
    EXPECT_EQ(Link().DebugThisRun, std::optional<bool>(false));

    EXPECT_EQ(Ask(2), Datagram(1));
    Frames(2);
    ASSERT_EQ(Interface().ActivePanel(), warning);
    PressOn(warning->CancelBtn);
    Frames(2);
    EXPECT_EQ(Interface().ActivePanel(), Panel());
    EXPECT_EQ(Link().DebugThisRun, std::optional<bool>(false));
    EXPECT_FALSE(Link().RemoteOnAsked);
    EXPECT_EQ(Ask(0), Datagram(1));

    const std::vector<std::string> expected = {"127.0.0.1:" + std::to_string(port), "on asked", "on applied",
                                               "off applied", "on asked", "on declined"};
    EXPECT_EQ(told, expected);
    EXPECT_FALSE(Settings().Debug());
    EXPECT_EQ(FileText(), file) << "the settings file was never written";
}

// The panel hiding with the warning up declines the request: nothing stays asked, nothing is in force.
TEST_F(SettingsPanelDebugTest, HidingThePanelDeclinesAnUnansweredOn) {
    ClickHidden(3);
    ASSERT_NE(Panel()->DebugService(), nullptr);
    EXPECT_EQ(Ask(2), Datagram(1));
    Frames(2);
    ASSERT_EQ(Interface().ActivePanel(), Interface().CommonPart->RemoteDebugWarningPanel);
    Interface().HideAll();
    EXPECT_FALSE(Link().RemoteOnAsked);
    EXPECT_FALSE(Link().DebugThisRun.has_value());
    EXPECT_EQ(Panel()->DebugService(), nullptr);
}

} // namespace
} // namespace ShellTests
