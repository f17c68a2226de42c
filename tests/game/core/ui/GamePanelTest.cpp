/*
 * Checks how the play screen pauses the level, covers itself on a focus loss, waits for the player
 * and switches between its view modes. Unlike a direct call, an action here is raised on the input
 * manager and reaches whichever panel is listening, while an interface root shows, covers and
 * hides the panels. The level's pause service writes the engine's time scale, and the tests read
 * the pause back from there. Start has to run before the play screen reacts; what must be in place
 * when it is first shown is set up earlier.
 */
#include "support/LevelFixture.h"

#include "game/core/camera/CameraController.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputProvider.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "game/core/ui/game/UIGameEffects.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIGameStatsPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/pause/UIPausePanel.h"
#include "host/animation/Animation.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/input/InputSystem.h"
#include "host/input/Keyboard.h"
#include "host/platform/Application.h"
#include "host/render/RenderTexture.h"
#include "host/time/Time.h"
#include "host/ui/RectTransform.h"

#include <functional>

#include <string>
#include <vector>

namespace GamePanelTests {
namespace {

namespace UI = Assets::Scripts::Core::UI;
using Assets::Scripts::Core::CameraController;
using Assets::Scripts::Core::CullingTypes;
using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::Core::Input::InputManager;
using Assets::Scripts::Core::Input::InputProvider;
using Assets::Scripts::LevelObjects::Models::HeroMisc::HeroViewType;

// The manager outlives the engine, whose teardown lets go of the panels' subscriptions.
struct InputHolder {
    // Bases are built in the order they are listed and destroyed in reverse, so InputHolder has to
    // stay ahead of LevelTest in the fixture's base list.
    InputManager Manager;
};

// The content's play screen of a level without hub under an interface root of the test's own; the level is
// a bare one whose pause sets the engine's time scale, with a camera controller that takes screenshots and
// the content's input provider on the test's manager.
class GamePanelTest : protected InputHolder, public GameplayTests::LevelTest {
protected:
    GamePanelTest() {
        Host::SceneObject* rootObject = Host::SceneObject::Create("Interface");
        controller = rootObject->AddComponent<UI::UIController>();
        controller->Root = &Host::SceneObject::Create("Root", &rootObject->transform())->transform();
        controller->StorageRoot = &Host::SceneObject::Create("Storage", &rootObject->transform())->transform();
        provider = Host::Instantiate(*engine.resources().LoadTemplate("InputProvider"))->GetComponent<InputProvider>();
        provider->ManagedAwake(Manager);
        // A second, checked reference to the provider: the destructor asks it whether the provider
        // still exists, which the plain pointer could not tell.
        mProvider = provider;
        runner = Host::SceneObject::Create("Runner")->AddComponent<Host::RectTransform>();
        controller->SetInput(&Manager, provider);

        cameras = Host::Instantiate(*engine.resources().LoadTemplate("CameraController"))->GetComponent<CameraController>();
        cameras->ManualAwake();

        part = Host::Instantiate(*engine.resources().LoadTemplate("LevelInterfaceWithoutHub"))
                   ->GetComponent<UI::UILevelPart>();
        controller->RegisterPart(*part);
        part->Target = level;
        level->SetUIPart(part);
        Assets::Scripts::Core::Gameplay::LevelServices services;
        services.Cameras = cameras;
        // The level's pause becomes visible as a time scale of 0 and its end as 1; Paused reads
        // exactly this value.
        services.SetPauseState = [this](bool pause) { engine.time().SetTimeScale(pause ? 0.0f : 1.0f); };
        level->SetServices(std::move(services));
        // Follows the wiring above, so that the level comes up with its interface part, cameras
        // and pause service in place.
        BringUp();
        hud = part->GamePanel;
    }
    ~GamePanelTest() override {
        // Runs before the base classes are destroyed, so the manager handed over in ManagedAwake
        // is still alive. A test may have destroyed the provider already, and then there is
        // nothing to do.
        if (InputProvider* alive = mProvider.get()) alive->ManagedDestroy();
    }

    // Kept out of the constructor so that a test can prepare the time scale or a hero before the
    // play screen is first shown.
    void Start() {
        controller->Show(hud, level);
        hud->ChangeViewMode(UI::UIGamePanel_ViewMode::Normal);
    }
    bool Paused() { return engine.time().timeScale() == 0.0f; }
    UI::UIPanel* Top() const { return controller->ActivePanel(); }
    // Raised as an event and not sent to hud, so the same action can open the pause panel from the
    // play screen and close it from the pause panel.
    void Act(InputAction actions) { Manager.OnInputActionStarted.Raise(actions); }
    void Focus(bool has) { engine.application().SetFocus(has); }
    bool Covered() const { return hud->LostFocusScreenCoverEffect->Visibility(); }
    // A press and a release make one click. The control is called directly, so neither a pointer
    // position nor a hit test is involved.
    void Click(UI::UIControl& control) {
        control.ManualPressDown(hud);
        control.ManualPressUp(hud);
    }

    // A popup of the level part over the play screen.
    UI::UIPanel* Popup() {
        Host::SceneObject* object = Host::SceneObject::Create("Popup", &part->transform());
        // Stays off until the interface root shows it as a popup.
        object->SetActive(false);
        object->AddComponent<Host::RectTransform>();
        auto* popup = object->AddComponent<UI::UIPanel>();
        popup->Owner = part;
        return popup;
    }

    UI::UIController* controller = nullptr;
    InputProvider* provider = nullptr;
    Host::Ref<InputProvider> mProvider;
    // Runs the waits as a level object would: the play screen's own routines end when a full panel hides it.
    Host::RectTransform* runner = nullptr;
    CameraController* cameras = nullptr;
    UI::UILevelPart* part = nullptr;
    UI::UIGamePanel* hud = nullptr;
};

TEST_F(GamePanelTest, TheLevelIsPausedExactlyWhileAnotherPanelCoversThePlayScreen) {
    // Starts paused, so that the running level below is the work of showing the play screen and
    // not just the initial state.
    engine.time().SetTimeScale(0.0f);
    Start();
    EXPECT_FALSE(Paused()) << "showing the play screen runs the level";
    EXPECT_EQ(cameras->CullingMask(), CullingTypes::DrawAll);

    UI::UIPanel* popup = Popup();
    // The count is taken beforehand, as only its increase by one shows that covering the play
    // screen took exactly one picture.
    const int shots = cameras->Screenshot()->renderCount();
    controller->ShowPopup(popup);
    EXPECT_TRUE(Paused());
    // The world without the interface goes into the menus' backdrop, then only the interface is drawn.
    EXPECT_EQ(cameras->Screenshot()->renderCount(), shots + 1);
    EXPECT_EQ(cameras->CullingMask(), CullingTypes::DrawUIOnly);
    controller->ReturnToPreviousPanel();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(cameras->CullingMask(), CullingTypes::DrawAll);

    Act(InputAction::Esc);
    ASSERT_EQ(Top(), part->PausePanel) << "Esc opens the pause panel";
    EXPECT_EQ(part->PausePanel->Sender(), hud);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(hud->sceneObject().activeSelf()) << "a full panel hides the play screen";
    // The same action as before, but the play screen is hidden now and the pause panel answers it.
    Act(InputAction::Esc);
    EXPECT_EQ(Top(), hud) << "the pause panel's own Esc returns";
    EXPECT_FALSE(Paused());

    Click(*hud->PauseBtn);
    EXPECT_EQ(Top(), part->PausePanel) << "so does the pause button";

    // Taken down with its level, the play screen is hidden, not covered: the time scale is left alone.
    Act(InputAction::Esc);
    ASSERT_FALSE(Paused());
    // As a level's teardown does: asleep first, then the interface root lets go of its part.
    auto* asleep = Host::SceneObject::Create("Asleep")->AddComponent<GameplayTests::TestLevel>();
    Assets::Scripts::Core::Gameplay::LevelServices services;
    services.SetPauseState = [this](bool pause) { engine.time().SetTimeScale(pause ? 0.0f : 1.0f); };
    asleep->SetServices(std::move(services));
    // Must come before UnregisterPart, because the play screen is hidden there and should find a
    // sleeping level as its target.
    part->Target = asleep;
    controller->UnregisterPart(*part);
    EXPECT_TRUE(controller->Panels().empty());
    EXPECT_FALSE(Paused());
}

TEST_F(GamePanelTest, TheFocusCoverPausesUntilItIsTappedOrAnActionStarts) {
    Start();
    Focus(false);
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(Paused());
    Focus(true);
    EXPECT_TRUE(Covered()) << "regaining the focus leaves the cover up";

    // The cover uses up this action. If it also reached the play screen, the pause panel would be
    // on top two lines further down.
    Act(InputAction::Esc);
    EXPECT_FALSE(Covered()) << "Esc under the cover only lifts it";
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Top(), hud);
    Act(InputAction::Esc);
    EXPECT_EQ(Top(), part->PausePanel) << "the next Esc opens the pause panel";

    // Under the pause panel a focus loss brings no cover; the level stays paused by the panel.
    Focus(false);
    EXPECT_FALSE(Covered());
    Act(InputAction::Esc);
    EXPECT_EQ(Top(), hud);
    EXPECT_FALSE(Paused());

    // A cover taken while the play screen was on top survives a popup over it.
    Focus(false);
    UI::UIPanel* popup = Popup();
    controller->ShowPopup(popup);
    controller->ReturnToPreviousPanel();
    EXPECT_TRUE(Covered());
    // Closing the popup would normally let the level run again, but the cover is a pause reason of
    // its own and still stands.
    EXPECT_TRUE(Paused()) << "shown again, the play screen keeps the level paused under the cover";
    Click(*hud->LostFocusScreenCoverEffect->ScreenClickArea);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Paused());

    Focus(false);
    Act(InputAction::UIMoveDown);
    EXPECT_FALSE(Covered()) << "any of the action bits lifts it";
}

TEST_F(GamePanelTest, LockedInputIgnoresActionsCoverAndFocusButHeldActionsAreStillReset) {
    Start();
    Host::InputControl& jump = Host::Keyboard::current()->key(Host::Key::Space);
    // The device's present state is copied and just the one key changed in it, so the queued event
    // leaves the other keys as they were.
    std::vector<std::uint8_t> state(jump.device().state().begin(), jump.device().state().end());
    jump.WriteValueInto(state, 1.0f);
    engine.input().QueueStateEvent(jump.device(), state);
    RunFrames(1);
    // Without an action held at this point, the check for None after the focus change would pass
    // without proving anything.
    ASSERT_NE(provider->CurrentInputAction(), InputAction::None) << "space holds an action";

    hud->LockInput(true);
    Focus(false);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(provider->CurrentInputAction(), InputAction::None) << "the focus change let go of the held action";
    Act(InputAction::Esc);
    EXPECT_EQ(Top(), hud);

    // The lock is lifted for a moment because no cover appears under it; the cover must already be
    // up before the second half can test that it stays.
    hud->LockInput(false);
    Focus(false);
    ASSERT_TRUE(Covered());
    hud->LockInput(true);
    Click(*hud->LostFocusScreenCoverEffect->ScreenClickArea);
    Act(InputAction::Jump);
    EXPECT_TRUE(Covered()) << "locked, neither a tap nor an action lifts the cover";
}

// Each case starts a wait, lets two frames pass, performs one act and then looks at whether the
// wait has ended. The button must be available for as long as a wait runs and return to its idle
// animation afterwards.
TEST_F(GamePanelTest, UserActivityIsAnyStartedActionButEscOrATapOnTheLetterboxOrContinueButton) {
    Start();
    hud->ChangeViewMode(UI::UIGamePanel_ViewMode::LetterBox);
    struct Case {
        const char* name;
        std::function<void()> act;
        bool ends;
    };
    const Case cases[] = {
        {"Esc", [&] { Act(InputAction::Esc); }, false},
        {"Jump", [&] { Act(InputAction::Jump); }, true},
        {"UIEnter", [&] { Act(InputAction::UIEnter); }, true},
        {"letterbox tap", [&] { Click(*hud->LetterboxEffect->FullscreenButton); }, true},
        {"continue tap", [&] { Click(*hud->WaitForUserActivityButton); }, true},
        {"nothing", [] {}, false},
    };
    for (const Case& c : cases) {
        // Activity before the wait starts is not the one that ends it.
        Act(InputAction::Jump);
        const Host::RoutineHandle wait = runner->StartRoutine(hud->WaitForUserActivity());
        EXPECT_TRUE(hud->WaitForUserActivityButton->IsAvailable()) << c.name;
        EXPECT_TRUE(hud->WaitForUserActivityButton->Animation->IsPlaying("ContinueWaiting")) << c.name;
        RunFrames(2);
        // Also shows that the Jump raised before the start was not kept for this wait.
        ASSERT_TRUE(runner->IsRoutineRunning(wait)) << c.name;
        c.act();
        // Esc ends no wait but opens the pause panel, so the play screen is brought back before
        // the result is read. The wait survives being hidden because it runs on the runner.
        if (Top() != hud) controller->ReturnToPreviousPanel();
        RunFrames(2);
        EXPECT_EQ(runner->IsRoutineRunning(wait), !c.ends) << c.name;
        if (c.ends) {
            EXPECT_FALSE(hud->WaitForUserActivityButton->IsAvailable()) << c.name;
            EXPECT_TRUE(hud->WaitForUserActivityButton->Animation->IsPlaying("ContinueIdle")) << c.name;
        }
        Host::RoutineHandle running = wait;
        // The cases with Esc and with no act leave their wait running. Stopped here, it cannot
        // react to the Jump that opens the next case.
        runner->StopRoutine(running);
    }
}

TEST_F(GamePanelTest, ViewModesFrameThePlayScreenAndACutSceneBringsTheLetterboxMeanwhile) {
    Host::SceneObject* heroObject = Host::SceneObject::Create("Hero");
    // The hero stays inactive, as the test needs it just as the source of the view type event.
    heroObject->SetActive(false);
    auto* hero = heroObject->AddComponent<GameplayTests::HeroModel>();
    // Set before Start, so that the play screen finds a hero to follow when it is shown.
    level->SetHero(hero);
    Start();
    struct Shows {
        bool letterbox;
        bool continueButton;
        bool stats;
        bool input;
    };
    const auto shows = [&] {
        return Shows{hud->LetterboxEffect->Visibility(), hud->WaitForUserActivityButton->sceneObject().activeSelf(),
                     hud->StatsPart->Visibility(), hud->InputPart->Visibility()};
    };
    const auto normal = [&](const char* when) {
        const Shows now = shows();
        EXPECT_EQ(hud->AppliedViewMode(), UI::UIGamePanel_ViewMode::Normal) << when;
        EXPECT_FALSE(now.letterbox || now.continueButton) << when;
        EXPECT_TRUE(now.stats && now.input) << when;
    };
    const auto letterbox = [&](const char* when) {
        const Shows now = shows();
        EXPECT_EQ(hud->AppliedViewMode(), UI::UIGamePanel_ViewMode::LetterBox) << when;
        EXPECT_TRUE(now.letterbox && now.continueButton) << when;
        EXPECT_FALSE(now.stats || now.input) << when;
        // In the letterbox the button's object is active, but without a wait it is not available,
        // so the two are checked separately.
        EXPECT_FALSE(hud->WaitForUserActivityButton->IsAvailable()) << when;
    };
    normal("at the start");
    hero->OnViewTypeChanged.Raise(HeroViewType::CutScene);
    letterbox("in a cut-scene");
    hero->OnViewTypeChanged.Raise(HeroViewType::Normal);
    normal("after a cut-scene in Normal");
    hud->ChangeViewMode(UI::UIGamePanel_ViewMode::LetterBox);
    letterbox("set by a script");
    // The cut-scene asks for the letterbox that is already there. Its end must return to the mode
    // set by the script, LetterBox, and not simply to Normal.
    hero->OnViewTypeChanged.Raise(HeroViewType::CutScene);
    hero->OnViewTypeChanged.Raise(HeroViewType::Normal);
    letterbox("after a cut-scene in LetterBox");
    // ViewMode is the mode that was asked for, AppliedViewMode the one in effect; a cut-scene
    // changes the second and leaves the first to return to.
    EXPECT_EQ(hud->ViewMode(), UI::UIGamePanel_ViewMode::LetterBox);

    // Covered, the play screen stops following the hero.
    controller->ShowPopup(Popup());
    hero->OnViewTypeChanged.Raise(HeroViewType::Normal);
    // A change made by a script still applies while covered, which takes the screen from LetterBox
    // to Normal. The cut-scene raised next must then leave it there.
    hud->ChangeViewMode(UI::UIGamePanel_ViewMode::Normal);
    hero->OnViewTypeChanged.Raise(HeroViewType::CutScene);
    normal("a cut-scene while covered");
}

} // namespace
} // namespace GamePanelTests
