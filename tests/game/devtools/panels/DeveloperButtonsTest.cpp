/*
 * Presses three developer buttons in a started application and checks what they change in the
 * game: a level's stored progress, the hero's position and the on-screen controls setting. The
 * fixture hangs a bare console and a bare developer panel under the running UI, with just the
 * buttons the tests need. A press is a ManualPressDown followed by a ManualPressUp, and its
 * effects are read back from the application's own stores. Each test presses once before a level
 * is loaded, then loads one through the shell and presses again.
 */
#include "support/ShellFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/gameplay/Level.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIButton.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "game/devtools/panels/UIDevelopersPanel.h"
#include "game/levelobjects/models/heromisc/HeroDebug.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"

#include <filesystem>
#include <string>

namespace ShellTests {
namespace DeveloperButtonsTests {
namespace {

using Assets::Scripts::DevTools::UIAppConsole;
using Assets::Scripts::DevTools::UIDevelopersPanel;
using Core::UI::UIButton;
using Nodus::GuidEx;

// The level the tests load for play; the reset warning names it Level01.
const GuidEx PlayLevel("e4aeb95557a4e6b199375e0b47b62c07");

// The console's and the developer panel's buttons over the content's levels, played through the shell.
class DeveloperButtonsTest : public ShellTest {
protected:
    DeveloperButtonsTest() : application(StartApplication()) {
        Host::Transform& root = application.UIController()->transform();
        Host::SceneObject* consoleObject = Host::SceneObject::Create("TestConsole", &root);
        consoleObject->AddComponent<Host::RectTransform>();
        console = consoleObject->AddComponent<UIAppConsole>();
        console->TeleportBtn = Button(consoleObject->transform(), "TeleportBtn");
        console->ForceShowUIControlsBtn = Button(consoleObject->transform(), "ForceShowUIControlsBtn");
        // Called after both buttons are in place and given the running game's own console log
        // instead of a separate one.
        console->ManualAwake(Core::GameContext::Current().Console());

        Host::SceneObject* panelObject = Host::SceneObject::Create("TestDevelopers", &root);
        // The panel stays inactive until its owner and button are set, so that it finds them when
        // the last line switches it on.
        panelObject->SetActive(false);
        panelObject->AddComponent<Host::RectTransform>();
        developers = panelObject->AddComponent<UIDevelopersPanel>();
        developers->Owner = application.UIController()->CommonPart;
        developers->ResetLevelProgress = Button(panelObject->transform(), "ResetLevelProgress");
        panelObject->SetActive(true);
    }

    static UIButton* Button(Host::Transform& parent, const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &parent);
        object->AddComponent<Host::RectTransform>();
        return object->AddComponent<UIButton>();
    }
    // A click takes both halves, in this order; there is no pointer behind it, so the event is
    // null.
    static void Click(UIButton* button) {
        button->ManualPressDown(nullptr);
        button->ManualPressUp(nullptr);
    }
    // Runs the load to its end before it returns, so the caller gets the level that is now active.
    // The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    Core::Gameplay::BaseLevel& Load(const GuidEx& id) {
        Host::Task<void> load = application.LoadLevel(id);
        EXPECT_TRUE(Finish(load));
        return *application.ActiveLevel();
    }
    // Searches the data folder anew on each call and returns an empty path when there is no such
    // file. That lets a test delete the file and later see whether a press wrote it again.
    std::filesystem::path RecordsFile() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mData))
            if (entry.path().filename() == "UserLevelsInfo.dat") return entry.path();
        return {};
    }
    // Counts exact matches among the warnings so far. The number adds up over a test, which is why
    // the second reset expects 2.
    static int Warnings(const std::string& text) {
        const std::vector<std::string> warnings = Messages(Host::LogKind::Warning);
        return static_cast<int>(std::count(warnings.begin(), warnings.end(), text));
    }

    ApplicationController& application;
    UIAppConsole* console = nullptr;
    UIDevelopersPanel* developers = nullptr;
};

// On a play level the record goes, the store is saved and a warning tells it, with or without a record; on
// the hub and on the empty start scene the press does nothing.
TEST_F(DeveloperButtonsTest, ResettingTheLevelsProgressForgetsOnlyAPlayLevelsRecord) {
    const std::string warning = "User progress for level Level01 reset.";
    Click(developers->ResetLevelProgress);
    EXPECT_EQ(Warnings(warning), 0) << "before the play level";

    Load(Core::CMDefines::Progress::WorkshopLevelId);
    Core::Storage::UserLevelsInfo& records = *application.UserLevelsInfo();
    // The record belongs to the play level while the hub is the active one, so the press has
    // something it could wrongly delete.
    records.SetLevelPassed(PlayLevel, 10.0f, 12, {});
    // Counts warnings of whatever text, so a differently worded one from the hub would be noticed
    // too.
    const std::size_t before = Messages(Host::LogKind::Warning).size();
    Click(developers->ResetLevelProgress);
    EXPECT_NE(records.FindLevelInfo(PlayLevel), nullptr) << "the hub forgets nothing";
    EXPECT_EQ(Messages(Host::LogKind::Warning).size(), before);

    Load(PlayLevel);
    ASSERT_NE(records.FindLevelInfo(PlayLevel), nullptr);
    // The file must exist before it is removed; finding it after the press then proves a new write
    // and not a leftover.
    ASSERT_FALSE(RecordsFile().empty());
    std::filesystem::remove(RecordsFile());
    Click(developers->ResetLevelProgress);
    EXPECT_EQ(records.FindLevelInfo(PlayLevel), nullptr);
    EXPECT_EQ(records.CollectedLoot(), 0) << "the totals are recomputed";
    EXPECT_FALSE(RecordsFile().empty()) << "the store is saved";
    EXPECT_EQ(Warnings(warning), 1);

    // The record is already gone here, so this press covers the case without one: it still saves
    // and still warns.
    std::filesystem::remove(RecordsFile());
    Click(developers->ResetLevelProgress);
    EXPECT_FALSE(RecordsFile().empty()) << "saved without a record too";
    EXPECT_EQ(Warnings(warning), 2);
}

// The teleport walks the hero through the level's significant objects; without a play level it does nothing.
// The controls button flips the on-screen controls setting each press.
TEST_F(DeveloperButtonsTest, TheConsoleTeleportsTheHeroOfAPlayLevelAndFlipsTheOnScreenControls) {
    // No level is loaded yet; the press has to pass without a hero to move.
    Click(console->TeleportBtn);

    auto* level = dynamic_cast<Core::Gameplay::Level*>(&Load(PlayLevel));
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->Hero(), nullptr);
    ASSERT_NE(level->Hero()->Debug, nullptr);
    const auto& places = level->Hero()->Debug->Objects();
    ASSERT_FALSE(places.empty());
    // Taken before the press, because the second check needs it: were the first place also the
    // starting point, a button that did nothing would pass the first check.
    const Nodus::Vector2f start = level->Hero()->Position();
    Click(console->TeleportBtn);
    EXPECT_EQ(level->Hero()->Position(), places.front());
    EXPECT_NE(level->Hero()->Position(), start);

    Core::Storage::UserSettingsInfo& settings = *application.UserSettingsInfo();
    // The test compares with the value it finds, so it does not depend on the setting's default,
    // and the second press puts the setting back.
    const bool shown = settings.ShowTouchControls();
    Click(console->ForceShowUIControlsBtn);
    EXPECT_EQ(settings.ShowTouchControls(), !shown);
    Click(console->ForceShowUIControlsBtn);
    EXPECT_EQ(settings.ShowTouchControls(), shown);
}

} // namespace
} // namespace DeveloperButtonsTests
} // namespace ShellTests
