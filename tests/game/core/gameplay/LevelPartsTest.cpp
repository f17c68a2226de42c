/*
 * Exercises the pieces around a level one at a time: secret areas, the interface's stack of panels
 * and popups, the pool of music clips, the FPS and console displays, and the dialog backdrop. The
 * tests share the start-up fixture's level, interface, music and cameras, and drive them by direct
 * calls or by running single frames. The interface tests follow several things together: the order
 * of the stack, which panel is activated, which transform it hangs from, and the order in which
 * panels are hidden.
 */
#include "support/StartupFixture.h"

#include "game/common/shared/FPSDisplayMinAlloc.h"
#include "game/core/gameplay/LevelBackgroundSounds.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/ui/RawImage.h"
#include "game/devtools/panels/UIAppConsole.h"
#include "game/devtools/panels/UIMiniAppConsole.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/views/GroundAround.h"
#include "host/core/Lifecycle.h"
#include "nodus/base/Exceptions.h"

namespace StartupTests {
namespace {

TEST_F(LevelStartupTest, SecretAreasUncoverAndCoverTheirGroundAndMoveTheirBricks) {
    LoadLevel();
    level->ManualAwake();
    Host::Transform& block1 = Find("SecretsBricks/Area1/Block1").transform();

    // Showing the area uncovers secret 1 of the ground, leaves secret 0 covered and puts the block
    // at z 0. Hiding it covers the secret again and sets the block to z 0.1.
    level->ShowSecretArea(1, 1);

    EXPECT_TRUE(level->Ground->IsSecretShown(1));
    EXPECT_FALSE(level->Ground->IsSecretShown(0));
    EXPECT_EQ(block1.localPosition(), Host::Vector3(0.0f, 0.0f, 0.0f));

    level->HideSecretArea(1, 1);

    EXPECT_FALSE(level->Ground->IsSecretShown(1));
    EXPECT_EQ(block1.localPosition(), Host::Vector3(0.0f, 0.0f, 0.1f));
    // The two arguments fail differently: a first argument of 2 gives an Exception, while 2 or -1
    // as the second, beside a first of 0, gives an IndexOutOfRangeException.
    EXPECT_THROW(level->ShowSecretArea(2, 0), Nodus::Exception);
    EXPECT_THROW(level->ShowSecretArea(0, 2), Nodus::IndexOutOfRangeException);
    EXPECT_THROW(level->HideSecretArea(0, -1), Nodus::IndexOutOfRangeException);
}

// Two parts with a panel each, the way levels and shared screens register them.
class InterfaceStack : public LevelStartupTest {
protected:
    struct Part {
        Core::UI::UIPart* part;
        Core::UI::UIPanel* panel;
    };

    Part MakePart(const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name);
        auto* part = object->AddComponent<Core::UI::UIPart>();
        Host::SceneObject* panelObject = Host::SceneObject::Create(name + "Panel", &object->transform());
        // Made inactive before the panel component goes on, so the panel starts out hidden and
        // appears only when the interface shows it.
        panelObject->SetActive(false);
        auto* panel = panelObject->AddComponent<Core::UI::UIPanel>();
        panel->Owner = part;
        // All panels write to the same list, so the order of hides across panels can be compared.
        // The names are those of the panels' objects, such as GamePanel for the part Game.
        panel->OnHide.Add(
            [this](Core::UI::UIPanel* hidden) { hides.push_back(hidden->sceneObject().name()); });
        interface->RegisterPart(*part);
        return {part, panel};
    }

    // Names of the hidden panels, oldest first. A test clears it to look at the hides of a later
    // step alone.
    Strings hides;
};

TEST_F(InterfaceStack, ShowingCoversTheTopAndUnregisteringAPartTakesItsPanelsAway) {
    const Part common = MakePart("Common");
    const Part game = MakePart("Game");
    EXPECT_EQ(game.part->Controller, interface);
    EXPECT_EQ(game.part->transform().parent(), interface->StorageRoot);

    interface->Show(common.panel);
    interface->Show(game.panel, level);

    // A panel covered by another panel keeps its place in the stack but is hidden altogether: its
    // hide event is raised, its object is inactive and it hangs below its part again. The top
    // panel hangs from the interface itself.
    EXPECT_EQ(interface->Panels(), (std::vector<Core::UI::UIPanel*>{common.panel, game.panel}));
    EXPECT_EQ(hides, Strings{"CommonPanel"});
    EXPECT_FALSE(common.panel->IsActivated());
    EXPECT_FALSE(common.panel->sceneObject().activeSelf());
    EXPECT_EQ(common.panel->transform().parent(), &common.part->transform());
    EXPECT_TRUE(game.panel->IsActivated());
    EXPECT_EQ(game.panel->transform().parent(), &interface->transform());

    interface->UnregisterPart(*game.part);

    // The panel returns to its part and the part leaves the interface, so the two stay together:
    // the panel's parent is the part, and the part has neither parent nor controller.
    EXPECT_EQ(interface->Panels(), std::vector<Core::UI::UIPanel*>{common.panel});
    EXPECT_EQ(hides, (Strings{"CommonPanel", "GamePanel"}));
    EXPECT_FALSE(game.panel->IsActivated());
    EXPECT_EQ(game.panel->transform().parent(), &game.part->transform());
    EXPECT_EQ(game.part->Controller, nullptr);
    EXPECT_EQ(game.part->transform().parent(), nullptr);

    // Hiding is allowed only for a panel in the stack. This one left it with its part, so the call
    // throws and names the panel.
    try {
        interface->Hide(game.panel);
        ADD_FAILURE() << "a panel out of the stack was hidden";
    } catch (const Nodus::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "You try to close 'GamePanel' closed panel.");
    }
    // A null panel is logged as an error and does not throw, unlike the wrong call above.
    interface->Show(nullptr);
    EXPECT_EQ(LogTexts(Host::LogKind::Error), Strings{"Panel is null."});
}

TEST_F(InterfaceStack, APanelShownAgainDropsThePanelsAboveIt) {
    const Part first = MakePart("First");
    const Part second = MakePart("Second");
    const Part third = MakePart("Third");
    interface->Show(first.panel);
    interface->Show(second.panel);
    interface->Show(third.panel);
    // First and Second were already hidden as they were covered; clearing the list leaves only
    // what the next call hides.
    hides.clear();

    interface->Show(first.panel);

    EXPECT_EQ(interface->Panels(), std::vector<Core::UI::UIPanel*>{first.panel});
    // The stack First, Second, Third is cut back to First. Only Third raises a hide, because
    // Second was already hidden when Third covered it.
    EXPECT_EQ(hides, Strings{"ThirdPanel"});
    EXPECT_TRUE(first.panel->IsActivated());
    // Showing a stacked panel again works only while it is covered. First is active now, so the
    // same call throws.
    try {
        interface->Show(first.panel);
        ADD_FAILURE() << "an active panel was shown again";
    } catch (const Nodus::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Panel FirstPanel already activated.");
    }
}

TEST_F(InterfaceStack, PopupsCoverTheTopPanelUntilTheReturnShowsItAgain) {
    const Part base = MakePart("Base");
    const Part first = MakePart("First");
    const Part second = MakePart("Second");
    const auto popups = [this] { return interface->Popups(); };
    interface->Show(base.panel);
    interface->ShowPopup(first.panel, level);

    // Popups are kept in a list of their own, so the stack of panels still holds just the base.
    EXPECT_EQ(popups(), std::vector<Core::UI::UIPanel*>{first.panel});
    EXPECT_EQ(interface->Panels(), std::vector<Core::UI::UIPanel*>{base.panel});
    EXPECT_TRUE(base.panel->sceneObject().activeSelf()) << "the covered panel stays visible";
    EXPECT_FALSE(base.panel->IsActivated());
    EXPECT_TRUE(first.panel->IsActivated());
    EXPECT_EQ(first.panel->Sender(), level);
    EXPECT_EQ(first.panel->transform().parent(), &interface->transform());
    // The popup must come last among the interface's children, after the panel it covers.
    EXPECT_EQ(first.panel->transform().GetSiblingIndex(), interface->transform().childCount() - 1);

    interface->ShowPopup(second.panel);
    EXPECT_FALSE(first.panel->IsActivated()) << "a popup covers the popup below";
    // Being covered by a popup ends a panel's activation but raises no hide, unlike being covered
    // by a panel through Show.
    EXPECT_TRUE(hides.empty());

    // The return closes the whole list of popups, not just the one passed in. The argument becomes
    // the sender of the base panel, which is activated again.
    interface->ReturnToPreviousPanel(second.panel);
    EXPECT_EQ(hides, (Strings{"SecondPanel", "FirstPanel"})) << "newest first";
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(base.panel->IsActivated());
    EXPECT_EQ(base.panel->Sender(), second.panel);
    EXPECT_EQ(first.panel->transform().parent(), &first.part->transform());

    // Showing the covered top panel again takes the popups away and shows it once.
    interface->ShowPopup(first.panel);
    hides.clear();
    interface->Show(base.panel, level);
    EXPECT_EQ(hides, Strings{"FirstPanel"});
    EXPECT_TRUE(base.panel->IsActivated());
    // The sender comes from this call; the popup left there by the return above must be replaced.
    EXPECT_EQ(base.panel->Sender(), level);

    // A part going takes its popups with it; the covered panel is not shown again.
    interface->ShowPopup(first.panel);
    interface->UnregisterPart(*first.part);
    EXPECT_TRUE(popups().empty());
    EXPECT_FALSE(base.panel->IsActivated());
}

TEST_F(InterfaceStack, ReturningWithoutPopupsShowsThePanelBelowAndNeedsAPanel) {
    const Part first = MakePart("First");
    const Part second = MakePart("Second");
    interface->Show(first.panel);
    interface->Show(second.panel);
    hides.clear();

    // With no popup open, the return takes the top panel off the stack and activates the one
    // below, with the given sender.
    interface->ReturnToPreviousPanel(level);
    EXPECT_EQ(hides, Strings{"SecondPanel"});
    EXPECT_EQ(interface->Panels(), std::vector<Core::UI::UIPanel*>{first.panel});
    EXPECT_TRUE(first.panel->IsActivated());
    EXPECT_EQ(first.panel->Sender(), level);

    // The top panel hidden takes its popups along.
    interface->ShowPopup(second.panel);
    interface->Hide(first.panel);
    // The first name is still from the return above. Then the popup goes before the panel it
    // covered, so Second is listed ahead of First.
    EXPECT_EQ(hides, (Strings{"SecondPanel", "SecondPanel", "FirstPanel"}));
    EXPECT_TRUE(interface->Popups().empty());

    // The stack is empty now, so there is no panel to return to and none for a popup to cover. The
    // refused popup must leave no trace: it is not listed and not activated.
    EXPECT_THROW(interface->ReturnToPreviousPanel(), Nodus::IndexOutOfRangeException);
    EXPECT_THROW(interface->ShowPopup(second.panel), Nodus::IndexOutOfRangeException);
    EXPECT_TRUE(interface->Popups().empty());
    EXPECT_FALSE(second.panel->IsActivated());
}

TEST_F(LevelStartupTest, TheMusicPoolKeepsAClipWhileAnyOwnershipIsLeft) {
    // Only the addresses of these two matter: they serve as owner keys, and two living objects
    // never share one. The local level hides the fixture's member of that name.
    const int level = 0;
    const int script = 0;
    music->SetList(&level, {&mClips[0], &mClips[1]}, true);
    music->SetList(&script, {&mClips[1], &mClips[2]}, false);
    music->SetList(&script, {&mClips[2]}, false);

    // The second list of script adds to its first, so it owns clip 1 once and clip 2 twice. One
    // removal takes one ownership from each: clip 1 is left to level, and clip 2 keeps one entry
    // of script.
    music->RemoveList(&script);

    using Owners = std::vector<const void*>;
    ASSERT_EQ(music->AvailableClips().size(), 3u);
    EXPECT_EQ(music->AvailableClips()[1].second, Owners{&level});
    EXPECT_EQ(music->AvailableClips()[2].second, Owners{&script});

    // The second removal takes the last hold of script on clip 2, and clips 0 and 1 go with level.
    music->RemoveList(&script);
    music->RemoveList(&level);

    EXPECT_TRUE(music->AvailableClips().empty());
}

TEST_F(LevelStartupTest, BackgroundSoundsHandTheirClipsOverWhileTheyLive) {
    // The clips go to the music controller handed to the level of their scene.
    LoadLevel();
    auto* sounds = Host::SceneObject::Create("Sounds")->AddComponent<Core::Gameplay::LevelBackgroundSounds>();
    sounds->Sounds = {&mClips[2], &mClips[0]};
    EXPECT_TRUE(music->AvailableClips().empty()) << "handed over when it starts";

    // The handover waits for a frame, which leaves time to fill in the list after the component
    // was added.
    RunFrames(1);

    using Owners = std::vector<const void*>;
    ASSERT_EQ(music->AvailableClips().size(), 2u);
    // The pool keeps the order of the component's list, clip 2 before clip 0, and the component
    // itself is the owner.
    EXPECT_EQ(music->AvailableClips()[0].first, &mClips[2]);
    EXPECT_EQ(music->AvailableClips()[1].second, Owners{sounds});
    Host::Destroy(&sounds->sceneObject());
    // A frame has to run after Destroy before the clips are looked for, so that the component's
    // teardown has taken place.
    RunFrames(1);
    EXPECT_TRUE(music->AvailableClips().empty());
}

// The clips go only to a music controller handed to the level of the scene, and back to the one they went
// to even when the level is gone first.
TEST_F(LevelStartupTest, BackgroundSoundsGiveTheirClipsBackToTheMusicTheyWentTo) {
    auto* alone = Host::SceneObject::Create("Alone")->AddComponent<Core::Gameplay::LevelBackgroundSounds>();
    alone->Sounds = {&mClips[0]};
    RunFrames(1);
    EXPECT_TRUE(music->AvailableClips().empty()) << "a scene without a level has no music to give to";

    LoadLevel();
    auto* sounds = Host::SceneObject::Create("Sounds")->AddComponent<Core::Gameplay::LevelBackgroundSounds>();
    sounds->Sounds = {&mClips[1]};
    RunFrames(1);
    // Just one clip: the component started without a level is still in the scene, but it does not
    // hand its clip over once a level appears.
    ASSERT_EQ(music->AvailableClips().size(), 1u);
    EXPECT_EQ(music->AvailableClips()[0].first, &mClips[1]);

    // With the level gone, the music can no longer be found through it, so the component has to
    // remember the controller that took its clips.
    Host::Destroy(&level->sceneObject());
    // Cleared because the fixture's pointer would otherwise outlive the object it points to.
    level = nullptr;
    RunFrames(1);
    Host::Destroy(&sounds->sceneObject());
    RunFrames(1);
    EXPECT_TRUE(music->AvailableClips().empty());
}

} // namespace
} // namespace StartupTests

namespace StartupTests {
namespace {

// The root's wake-up follows the player's FPS and debug settings; the small console button toggles the log
// console, and leaving debug mode closes it.
TEST_F(LevelStartupTest, TheInterfaceRootFollowsTheFpsAndDebugSettingsAndTogglesTheConsole) {
    Host::Transform& root = interface->transform();
    interface->FPSLabel = Host::SceneObject::Create("FPS", &root)->AddComponent<Assets::Scripts::Common::Shared::FPSDisplayMinAlloc>();
    interface->AppConsole = Host::SceneObject::Create("Console", &root)->AddComponent<Assets::Scripts::DevTools::UIAppConsole>();
    Host::SceneObject* miniObject = Host::SceneObject::Create("MiniConsole", &root);
    interface->MiniAppConsole = miniObject->AddComponent<Assets::Scripts::DevTools::UIMiniAppConsole>();
    auto* openClose = miniObject->AddComponent<Assets::Scripts::Core::UI::UIButton>();
    interface->MiniAppConsole->OpenCloseAppConsoleBtn = openClose;
    // The two settings are given opposite values before the wake-up, so the label must end up
    // hidden and the small console visible from the same call.
    Settings().SetShowFps(false);
    Settings().SetDebug(true);

    interface->ManualAwake();
    EXPECT_TRUE(interface->AppConsole->IsAwake());
    EXPECT_TRUE(interface->MiniAppConsole->IsAwake());
    EXPECT_FALSE(interface->FPSLabel->sceneObject().activeSelf());
    EXPECT_TRUE(interface->MiniAppConsole->sceneObject().activeSelf());
    // Debug mode brings up only the small console with its button; the log console stays closed
    // until the button is used.
    EXPECT_FALSE(interface->AppConsole->IsActive());

    // The wake-up is not repeated from here on, so the root has to react to the change of the
    // setting itself.
    Settings().SetShowFps(true);
    EXPECT_TRUE(interface->FPSLabel->sceneObject().activeSelf());
    // A press and a release together make the click that opens the console.
    openClose->ManualPressDown(nullptr);
    openClose->ManualPressUp(nullptr);
    EXPECT_TRUE(interface->AppConsole->IsActive());
    EXPECT_TRUE(interface->AppConsole->sceneObject().activeSelf());

    Settings().SetDebug(false);
    EXPECT_FALSE(interface->AppConsole->IsActive()) << "leaving debug mode closes the console";
    EXPECT_FALSE(interface->MiniAppConsole->sceneObject().activeSelf());
}

} // namespace
} // namespace StartupTests

namespace StartupTests {
namespace {

TEST_F(LevelStartupTest, ADialogBackdropShowsTheCamerasBlurredScreenshot) {
    Host::Material blur;
    blur.shader = "Hidden/Blur";
    cameras->ScreenBlurEffectMaterial = &blur;
    cameras->ManualAwake();
    cameras->GetScreenshot();
    // The picture must exist before the backdrop appears. Without this check the last comparison
    // could succeed with null on both sides.
    ASSERT_NE(cameras->BluredScreenshot(), nullptr);
    Host::SceneObject* object = Host::SceneObject::Create("Background");
    // The object stays inactive while Image is assigned, so the backdrop first becomes active with
    // its image in place. The texture is still null until then, which shows that activation is
    // what sets it.
    object->SetActive(false);
    auto* image = object->AddComponent<Host::RawImage>();
    auto* background = object->AddComponent<Core::UI::UIBackground>();
    background->Image = image;
    EXPECT_EQ(image->texture, nullptr);
    object->SetActive(true);
    EXPECT_EQ(image->texture, cameras->BluredScreenshot());
}

} // namespace
} // namespace StartupTests
