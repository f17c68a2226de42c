/*
 * Runs a whole level through the application and checks how its pause, settings and fail panels
 * change the active panel, the time scale, the input lock and the routes the level takes. Play
 * edits the level's scene data first and only then starts the application, so the load picks up
 * the interface the test names. Input goes in by two ways: an action raised on the input manager,
 * or a press and release on a control. The fixture keeps the route names across a restart of the
 * engine, so a test that plays twice has to clear them.
 */
#include "support/ShellFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelRoute.h"
#include "game/core/input/InputManager.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIHubLevelPart.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "game/core/ui/pause/UIGameFailMenu.h"
#include "game/core/ui/pause/UIGamePausePanel.h"
#include "game/core/ui/pause/UIHubLevelPausePanel.h"
#include "game/core/ui/pause/UIIntroLevelPausePanel.h"
#include "host/engine/Loop.h"
#include "host/render/Sprite.h"
#include "host/time/Time.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

#include <string>
#include <vector>

namespace ShellTests {
namespace PausePanelsTests {
namespace {

namespace UI = Core::UI;
using Core::Gameplay::Level;
using Core::Input::InputAction;
using Nodus::GuidEx;

const GuidEx Level01("e4aeb95557a4e6b199375e0b47b62c07");

// Level01 played through the shell, on the interface the test names; Esc opens its pause panel.
class PausePanelsTest : public ShellTest {
protected:
    // Puts the named interface into the scene, loads the level and returns it awake. It has to run
    // before anything else starts the application, because the scene is rewritten first.
    Level& Play(const std::string& interfaceTemplate) {
        nlohmann::json scene = ReadJson("scenes/Level01.json");
        // Looks only at the components of the scene's first object; a Level component on another
        // object would keep the interface it had.
        for (auto& component : scene["objects"][0]["components"])
            if (component["type"] == "Level")
                component["fields"]["UICustomTemplate"] = {{"template", interfaceTemplate}};
        WriteJson("scenes/Level01.json", scene);
        ApplicationController& application = StartApplication();
        Host::Task<void> load = application.LoadLevel(Level01);
        EXPECT_TRUE(Finish(load));
        // The cast gives null both for no active level and for one of another type. It throws
        // because the ASSERT macros need a function returning void, and this one returns a
        // reference.
        auto* level = dynamic_cast<Level*>(application.ActiveLevel());
        if (level == nullptr || !level->IsAwake()) throw std::runtime_error("Level01 did not come up");
        // Route names are kept in the order taken, so comparing the whole list also shows that no
        // second route followed.
        level->OnRouteTaken.Add(
            [this](const Core::Gameplay::LevelRoute& route) { routes.emplace_back(route.Name); });
        return *level;
    }
    static UI::UIController& Interface() { return *ApplicationController::Instance()->UIController(); }
    static Core::Storage::UserSettingsInfo& Settings() {
        return *ApplicationController::Instance()->UserSettingsInfo();
    }
    // Raises the event on the input manager without simulating a key. The tests look at the active
    // panel right after this call and run no frame between.
    static void Started(InputAction actions) {
        ApplicationController::Instance()->InputManager()->OnInputActionStarted.Raise(actions);
    }
    // Presses and releases by hand with no event data. A null control fails the assertion and
    // returns from this helper only; the calling test goes on.
    static void Click(UI::UIControl* control) {
        ASSERT_NE(control, nullptr);
        control->ManualPressDown(nullptr);
        control->ManualPressUp(nullptr);
    }
    // A tap of the pointer, as the event system hands it.
    static void Tap(UI::UIClickArea* area) {
        // Goes through the pointer handlers, unlike Click, so it is the way to show that a locked
        // control ignores the pointer.
        Host::PointerEventData data;
        area->OnPointerDown(data);
        area->OnPointerUp(data);
    }
    // Compared exactly with zero: play that is merely slowed does not count as paused.
    bool Paused() { return engine->time().timeScale() == 0.0f; }

    std::vector<std::string> routes;
};

// The sound button mutes both groups while either is heard and unmutes both once neither is; a group
// unmuted at no volume comes back at full. The icon follows every change while the panel is up.
TEST_F(PausePanelsTest, TheSoundButtonMutesBothWhileEitherIsHeardAndUnmutesBoth) {
    Level& level = Play("LevelInterfaceWithoutHub");
    auto* pause = dynamic_cast<UI::UIGamePausePanel*>(level.UIPart()->PausePanel);
    ASSERT_NE(pause, nullptr);
    ASSERT_EQ(pause->HomeBtn, nullptr) << "no way home without the hub";
    Core::Storage::UserSettingsInfo& settings = Settings();

    // One row holds the state before the panel opens, whether the icon starts as off, and the
    // volumes expected after two clicks. The rows share one settings object. The loop sets the
    // music mute but makes no call to set the effects mute, so the order of the rows matters: the
    // last one ends with both groups muted.
    struct Case {
        const char* name;
        float effects;
        float music;
        bool musicMuted;
        bool offAtFirst;
        float effectsAfter;
        float musicAfter;
    };
    // In the second row effects at 0.4 are heard, so the first click mutes both; the second click
    // unmutes both, effects keep 0.4 and music goes from 0.0 to 1.0. In the fourth row only
    // effects sit at zero, so they come back at 1.0 while music keeps its 0.5.
    const Case cases[] = {
        {"effects 0.4, music muted", 0.4f, 0.7f, true, false, 0.4f, 0.7f},
        {"effects 0.4, music muted at no volume", 0.4f, 0.0f, true, false, 0.4f, 1.0f},
        {"both heard", 0.3f, 0.6f, false, false, 0.3f, 0.6f},
        {"effects at 0, music heard", 0.0f, 0.5f, false, false, 1.0f, 0.5f},
        {"both at 0 by the sliders", 0.0f, 0.0f, true, true, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Set while the panel is down, so the first icon check covers what the panel shows as it
        // opens; the checks after each click cover changes made while it is up.
        settings.SetEffectsVolume(c.effects);
        settings.SetMusicVolume(c.music);
        settings.SetMusicMute(c.musicMuted);
        Started(InputAction::Esc);
        ASSERT_EQ(Interface().ActivePanel(), pause) << c.name;
        // The names speak of the mute, not of the sound: the "mute on" icon stands for silence and
        // the "mute off" icon for sound.
        const Host::Sprite* off = pause->SoundMuteOnButtonIcon;
        const Host::Sprite* on = pause->SoundMuteOffButtonIcon;
        EXPECT_EQ(pause->SoundMuteButtonImage->sprite, c.offAtFirst ? off : on) << c.name;

        Click(pause->SoundMuteBtn);
        // With nothing heard the two clicks work the other way round, unmute and then mute. Either
        // branch therefore sees both transitions.
        if (c.offAtFirst) {
            EXPECT_FALSE(settings.EffectsMute()) << c.name;
            EXPECT_FALSE(settings.MusicMute()) << c.name;
            EXPECT_EQ(pause->SoundMuteButtonImage->sprite, on) << c.name;
            Click(pause->SoundMuteBtn);
            EXPECT_TRUE(settings.EffectsMute() && settings.MusicMute()) << c.name;
            EXPECT_EQ(pause->SoundMuteButtonImage->sprite, off) << c.name;
        } else {
            EXPECT_TRUE(settings.EffectsMute() && settings.MusicMute())
                << c.name << ": the first click mutes both";
            EXPECT_EQ(pause->SoundMuteButtonImage->sprite, off) << c.name;
            Click(pause->SoundMuteBtn);
            EXPECT_FALSE(settings.EffectsMute()) << c.name;
            EXPECT_FALSE(settings.MusicMute()) << c.name;
            EXPECT_EQ(pause->SoundMuteButtonImage->sprite, on) << c.name;
        }
        // Read after the second click. In the silent row both groups are muted again by then and
        // still report 1.0, so muting leaves the stored volume alone.
        EXPECT_FLOAT_EQ(settings.EffectsVolume(), c.effectsAfter) << c.name;
        EXPECT_FLOAT_EQ(settings.MusicVolume(), c.musicAfter) << c.name;
        // A second Esc closes the panel, which the next row needs for its own Esc to open it
        // again.
        Started(InputAction::Esc);
        ASSERT_EQ(Interface().ActivePanel(), level.UIPart()->GamePanel) << c.name;
    }
}

// Close and the background return to the play screen, which resumes the level; the settings open over the
// pause panel; Replay and Home lock the panel before the route, so no later tap, key or click reaches a
// button again.
TEST_F(PausePanelsTest, ReplayAndHomeLockThePanelBeforeTheirRoute) {
    // The flag picks the button to press, and the route is the name the level must report for it.
    struct Case {
        const char* name;
        bool home;
        const char* route;
    };
    for (const Case& c :
         {Case{"replay", false, "PressingOnButtonOfRestart"}, Case{"home", true, "PressingOnButtonOfHome"}}) {
        // The first round leaves its panel locked, so the second needs a new application. The
        // engine goes first, then the game state, then the data directory; the level and panel
        // pointers of the first round end with it and are looked up again below.
        if (engine) {
            engine.reset();
            Core::ResetGameState();
            std::filesystem::remove_all(mData);
        }
        // The list belongs to the fixture and outlives the restart. Without this the Home round
        // would still hold the restart route.
        routes.clear();
        Level& level = Play("LevelInterfaceWithHub");
        auto* pause = dynamic_cast<UI::UIGamePausePanel*>(level.UIPart()->PausePanel);
        ASSERT_NE(pause, nullptr);
        UI::UIGamePanel* hud = level.UIPart()->GamePanel;

        Started(InputAction::Esc);
        ASSERT_EQ(Interface().ActivePanel(), pause);
        EXPECT_TRUE(Paused());
        Click(pause->CloseBtn);
        EXPECT_EQ(Interface().ActivePanel(), hud) << c.name;
        EXPECT_FALSE(Paused());
        Started(InputAction::Esc);
        Tap(pause->Background);
        EXPECT_EQ(Interface().ActivePanel(), hud) << c.name << ": a tap on the background returns too";
        Started(InputAction::Esc);
        Click(pause->OpenSettingsMenuBtn);
        ASSERT_EQ(Interface().ActivePanel(), Interface().CommonPart->SettingsPanel) << c.name;
        // The settings remember the panel they were opened from, and the return just below ends on
        // that same pause panel.
        EXPECT_EQ(Interface().CommonPart->SettingsPanel->Sender(), pause);
        Interface().ReturnToPreviousPanel();
        ASSERT_EQ(Interface().ActivePanel(), pause) << c.name;

        UI::UIButton* button = c.home ? pause->HomeBtn : pause->ReplayBtn;
        int clicks = 0;
        // Counts the button's own clicks apart from the routes: a click that got through but took
        // no route would still show here.
        button->OnClick.Add([&](UI::UIControl*) { ++clicks; });
        Click(button);
        // The lock is checked on the panel and on the pressed button, since the button has a lock
        // state of its own.
        EXPECT_TRUE(pause->IsInputLocked()) << c.name;
        EXPECT_TRUE(button->LockInput()) << c.name << ": the panel's controls are locked with it";
        EXPECT_EQ(routes, std::vector<std::string>{c.route}) << c.name;
        // Three ways in are tried after the lock: the pressed button, the Replay button and the
        // confirm key. In the Home round Replay is a different button, so a leak there would show
        // in the number of routes and not in the clicks.
        Tap(button);
        Tap(pause->ReplayBtn);
        Started(InputAction::UIEnter);
        EXPECT_EQ(clicks, 1) << c.name << ": a locked button takes no tap";
        EXPECT_EQ(routes.size(), 1u) << c.name;
    }
}

// The hub's pause panel: its background returns to the hub's play screen, which resumes.
TEST_F(PausePanelsTest, TappingTheHubPauseBackgroundResumesTheHub) {
    nlohmann::json hub = ReadJson("templates/LevelInterfaceWithHub.json");
    // Turns the ordinary interface into a hub one by replacing text in its JSON. dump() without an
    // indent writes no spaces, which the "type" pattern relies on; indented output would not match
    // it.
    std::string text = hub.dump();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"LevelInterfaceWithHub", "TestHubInterface"},
          {"\"type\":\"UILevelPart\"", "\"type\":\"UIHubLevelPart\""},
          {"UIGamePausePanel", "UIHubLevelPausePanel"}}) {
        // Searching resumes behind the inserted text, so a replacement is never searched again by
        // the same pair.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    hub = nlohmann::json::parse(text);
    for (auto& child : hub["children"])
        if (child["name"] == "PausePanel") {
            // Taken by position: the second component has to be the pause panel itself. The focus
            // path starts with the new interface name, because the text replacement has already
            // renamed the root.
            auto& fields = child["components"][1]["fields"];
            fields.erase("ReplayBtn");
            fields.erase("HomeBtn");
            fields["DefaultFocus"] = {{"object", "TestHubInterface/PausePanel/CloseBtn"},
                                      {"component", "UIButton"}};
        }
    // Written before Play, which starts the application that will look for this template.
    WriteJson("templates/TestHubInterface.json", hub);

    Level& level = Play("TestHubInterface");
    // Both casts would give null if the text replacement had missed the component types, so they
    // check the setup before the behaviour.
    ASSERT_NE(dynamic_cast<UI::UIHubLevelPart*>(level.UIPart()), nullptr);
    auto* pause = dynamic_cast<UI::UIHubLevelPausePanel*>(level.UIPart()->PausePanel);
    ASSERT_NE(pause, nullptr);
    Started(InputAction::Esc);
    ASSERT_EQ(Interface().ActivePanel(), pause);
    EXPECT_TRUE(Paused());
    Tap(pause->Background);
    EXPECT_EQ(Interface().ActivePanel(), level.UIPart()->GamePanel);
    EXPECT_FALSE(Paused());
}

// Shown, the fail menu's background fades in from transparent to the colour it had, on unscaled time while
// play stands, and only then does the menu come up.
TEST_F(PausePanelsTest, TheFailMenuFadesItsBackgroundInBeforeTheMenuComesUp) {
    Level& level = Play("LevelInterfaceWithoutHub");
    // The menu is built by hand under the level's own interface part. It stays inactive until its
    // owner, background image and menu object are set, and Show comes after that.
    Host::SceneObject* object = Host::SceneObject::Create("FailMenu", &level.UIPart()->transform());
    object->SetActive(false);
    object->AddComponent<Host::RectTransform>();
    Host::SceneObject* background = Host::SceneObject::Create("Background", &object->transform());
    background->SetActive(false);
    auto* image = background->AddComponent<Host::Image>();
    // Red, green and alpha all differ, so a fade that touched the colour or aimed at full opacity
    // instead of 0.8 would be noticed.
    image->color = Host::Color(1.0f, 0.5f, 0.0f, 0.8f);
    Host::SceneObject* menuPanel = Host::SceneObject::Create("Menu", &object->transform());
    auto* menu = object->AddComponent<UI::UIGameFailMenu>();
    menu->Owner = level.UIPart();
    menu->BackgroundPanelImage = image;
    menu->MenuPanel = menuPanel;
    EXPECT_FLOAT_EQ(menu->OpenEffectTime, 0.5f);

    Interface().Show(menu);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(background->activeSelf());
    EXPECT_FALSE(menuPanel->activeSelf());
    // The first sample is taken after Show and before any frame, which is how the transparent
    // start can be seen.
    std::vector<float> alphas{image->color.a};
    // The limit of 40 frames keeps the test from hanging if the menu never comes; at 60 frames a
    // second the half second takes about 30.
    for (int frame = 0; frame < 40 && !menuPanel->activeSelf(); ++frame) {
        engine->loop().RunFrame();
        alphas.push_back(image->color.a);
        EXPECT_EQ(image->color.r, 1.0f);
        EXPECT_EQ(image->color.g, 0.5f);
    }
    ASSERT_TRUE(menuPanel->activeSelf()) << "the menu comes once the effect time is up";
    const float frame = engine->loop().frameLength();
    // At a frame of 1/60 s, 0.5 s is about 30 frames, so the samples must number roughly 30 to 32.
    // The margin covers the sample taken before the first frame and a final partial step.
    ASSERT_GE(alphas.size(), static_cast<std::size_t>(0.5f / frame));
    EXPECT_LE(alphas.size(), static_cast<std::size_t>(0.5f / frame) + 2);
    EXPECT_EQ(alphas.front(), 0.0f) << "from transparent";
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i], alphas[i - 1]);
    // The last sample may fall one frame short of the end, so one frame's share of alpha is
    // allowed: at 1/60 s that is 0.8 / 30, about 0.027. The small constant covers rounding.
    EXPECT_NEAR(alphas.back(), 0.8f, 0.8f * frame / 0.5f + 1e-5f) << "up to the colour it had";
}

// The first intro level pauses on a panel of its own interface, with no way home: its Replay restarts it.
TEST_F(PausePanelsTest, TheIntroLevelPausesOnItsOwnPanel) {
    // Does not use Play, which would load Level01 and replace its interface; this level has to
    // come up with its own. The route listener is therefore attached here by hand.
    ApplicationController& application = StartApplication();
    Host::Task<void> load = application.LoadLevel(Core::CMDefines::Progress::Intro::IntroLevel1Id);
    ASSERT_TRUE(Finish(load));
    auto* level = dynamic_cast<Level*>(application.ActiveLevel());
    ASSERT_NE(level, nullptr);
    level->OnRouteTaken.Add(
        [this](const Core::Gameplay::LevelRoute& route) { routes.emplace_back(route.Name); });
    auto* pause = dynamic_cast<UI::UIIntroLevelPausePanel*>(level->UIPart()->PausePanel);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->HomeBtn, nullptr);
    EXPECT_NE(pause->ExitBtn, nullptr);
    Started(InputAction::Esc);
    ASSERT_EQ(Interface().ActivePanel(), pause);
    Click(pause->ReplayBtn);
    EXPECT_TRUE(pause->IsInputLocked());
    EXPECT_EQ(routes, std::vector<std::string>{"PressingOnButtonOfRestart"});
}

} // namespace
} // namespace PausePanelsTests
} // namespace ShellTests
