/*
 * Plays the comics levels in a running application: the slides are advanced by clicks and input
 * actions, and the tests check which slide is shown, which panel is on top and what the progress
 * records. A test opens a level, lets game time run past a slide's minimum time, makes a request,
 * and gives the application a few frames to act on it. The shared application instance ties the
 * helpers together, so a level has to be loaded before the slides or their panels are asked for.
 * Records and completed quests that the end screen depends on are written before its level loads.
 */
#include "support/ShellFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/camera/CameraController.h"
#include "game/core/input/InputManager.h"
#include "game/core/shell/ComicsLevel.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/comics/UIComicsStoryPanel.h"
#include "game/core/ui/comics/UIEndComicsStoryPanel.h"
#include "game/core/ui/comics/UIIntroComicsPart.h"
#include "game/core/ui/comics/UIIntroComicsPausePanel.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "game/core/ui/menus/UIRateUsPanel.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

namespace Progress = Core::CMDefines::Progress;
using Core::Input::InputAction;
using Core::ProgressManager;
using Core::GameContext;
using Core::UI::UIComicsStoryPanel;
using Nodus::GuidEx;

class ComicsLevelsTest : public ShellTest {
protected:
    // Returns with the level loaded. The checks are EXPECT because a fatal assertion cannot be
    // used in a function that returns a value, so a failed load is reported and the test still
    // goes on.
    ApplicationController& Open(const GuidEx& level) {
        ApplicationController& application = StartApplication();
        Host::Task<void> load = application.LoadLevel(level);
        EXPECT_TRUE(Finish(load));
        EXPECT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
        return application;
    }
    // The cast gives null both for no level and for one of another type, and either case throws,
    // so callers can use the reference unchecked. It belongs to the level now up and must be asked
    // for again after a switch.
    Core::ComicsLevel& Slides() {
        auto* level = dynamic_cast<Core::ComicsLevel*>(ApplicationController::Instance()->ActiveLevel());
        if (level == nullptr) throw std::logic_error("no slide level is up");
        return *level;
    }
    UIComicsStoryPanel& Story() { return Slides().StoryPanel(); }
    Core::UI::UIController& Interface() { return *ApplicationController::Instance()->UIController(); }

    // Seconds of game time, frame by frame.
    void RunFor(float seconds) {
        // The end is fixed before the first frame, so the run stops on the first frame at or past
        // it and can last slightly longer than asked.
        const double until = engine->time().timeAsDouble() + seconds;
        RunUntil([&] { return engine->time().timeAsDouble() >= until; });
    }
    // The one slide shown; -1 for none or several.
    int ShownSlide() {
        int shown = -1;
        const std::vector<Host::SceneObject*>& slides = Story().Slides;
        for (std::size_t i = 0; i < slides.size(); ++i)
            if (slides[i]->activeSelf()) {
                // A second active slide gives -1, so a check for a given index also proves that
                // the slide before it was hidden.
                if (shown >= 0) return -1;
                shown = static_cast<int>(i);
            }
        return shown;
    }
    // Presses and releases the control directly, without pointer data. The assertion leaves this
    // helper alone: after a null control the calling test carries on.
    static void Click(Core::UI::UIControl* control) {
        ASSERT_NE(control, nullptr);
        control->ManualPressDown(nullptr);
        control->ManualPressUp(nullptr);
    }
    // Raises the event the input manager would raise, so no device or key binding takes part.
    static void Started(InputAction actions) {
        ApplicationController::Instance()->InputManager()->OnInputActionStarted.Raise(actions);
    }
};

// A slide stays up for at least one second. A request made within it is lost, not kept for later.
TEST_F(ComicsLevelsTest, RequestsDuringTheMinimumTimeAreDroppedAndLaterOnesAdvance) {
    Open(Progress::IntroComics::ComicsLevelId);
    EXPECT_EQ(ShownSlide(), 0);
    EXPECT_TRUE(Story().IsPlaying());
    Core::UI::UIWaitForUserActivityButton* next = Story().WaitForUserActivityBtn;
    EXPECT_TRUE(next->sceneObject().activeSelf());
    ASSERT_TRUE(RunUntil([&] { return next->IsAvailable(); }));
    Click(next);
    int shownAt = -1;
    // Added after the click and still told of slide 1, because the switch happens on a later frame
    // and not inside the click.
    Story().OnSlideShow.Add([&](int index) { shownAt = index; });
    ASSERT_TRUE(RunUntil([&] { return shownAt == 1; }));
    EXPECT_FALSE(next->IsAvailable());

    // Asked for at once, and half a second later: both within the slide's first second.
    Click(Story().ScreenBtn);
    RunFor(0.5f);
    Started(InputAction::Use);
    // With the half second before, 1.1 seconds have now passed. Had either request been kept,
    // slide 2 would be up by now.
    RunFor(0.6f);
    EXPECT_EQ(ShownSlide(), 1);
    EXPECT_TRUE(next->IsAvailable());

    Click(Story().ScreenBtn);
    RunFor(0.05f);
    EXPECT_EQ(ShownSlide(), 2);
}

TEST_F(ComicsLevelsTest, ShotUseAndTheContinueButtonEachAdvanceOneSlide) {
    Open(Progress::IntroComics::ComicsLevelId);
    // The 1.1 seconds clear the one-second minimum, and the 0.05 after a request give the frames
    // in which the switch is made. The other tests use the same pair.
    RunFor(1.1f);
    Started(InputAction::Shot);
    RunFor(0.05f);
    EXPECT_EQ(ShownSlide(), 1);
    RunFor(1.1f);
    Started(InputAction::Use);
    RunFor(0.05f);
    EXPECT_EQ(ShownSlide(), 2);
    // The minimum time is waited out before the jump too, so the slide that stays is due to the
    // action and not to the timing.
    RunFor(1.1f);
    Started(InputAction::Jump);
    RunFor(0.05f);
    EXPECT_EQ(ShownSlide(), 2) << "a jump is no request";
}

TEST_F(ComicsLevelsTest, EscOpensThePauseAsAPopupAndThePauseButtonAsAFullPanel) {
    ApplicationController& application = Open(Progress::IntroComics::ComicsLevelId);
    UIComicsStoryPanel& story = Story();
    Core::UI::UIIntroComicsPausePanel* pause = Slides().UIPart()->PausePanel;

    // As a popup the pause is listed in Popups() while the story panel remains Top(), visible but
    // no longer activated. The camera draws the interface alone until the popup closes.
    Started(InputAction::Esc);
    EXPECT_EQ(Interface().Popups(), std::vector<Core::UI::UIPanel*>{pause});
    EXPECT_EQ(Interface().Top(), &story);
    EXPECT_TRUE(story.sceneObject().activeSelf()) << "covered, still shown";
    EXPECT_FALSE(story.IsActivated());
    EXPECT_EQ(application.CameraController()->CullingMask(), Core::CullingTypes::DrawUIOnly);

    // Esc on the popup goes back to the slides.
    Started(InputAction::Esc);
    EXPECT_TRUE(Interface().Popups().empty());
    EXPECT_TRUE(story.IsActivated());
    EXPECT_EQ(application.CameraController()->CullingMask(), Core::CullingTypes::DrawAll);

    // Opened by the button, the pause takes the story's place on top instead: there is no popup,
    // and the story is hidden until the pause closes.
    Click(story.PauseBtn);
    EXPECT_TRUE(Interface().Popups().empty());
    EXPECT_EQ(Interface().Top(), pause);
    EXPECT_FALSE(story.sceneObject().activeSelf());
    Click(pause->CloseBtn);
    EXPECT_EQ(Interface().Top(), &story);
    EXPECT_TRUE(story.IsActivated());

    // From the pause, the common settings; back from them, the pause, and from its background the slides.
    Click(story.PauseBtn);
    Click(pause->OpenSettingsMenuBtn);
    EXPECT_EQ(Interface().Top(), Interface().CommonPart->SettingsPanel);
    // Goes back by one panel, so the settings lead to the pause and not straight to the slides.
    Interface().ReturnToPreviousPanel(nullptr);
    EXPECT_EQ(Interface().Top(), pause);
    Click(pause->Background);
    EXPECT_EQ(Interface().Top(), &story);
}

TEST_F(ComicsLevelsTest, TheIntroSlidesCompleteTheirQuestAndOpenTheFirstIntroLevel) {
    Open(Progress::IntroComics::ComicsLevelId);
    std::vector<int> shown;
    // Slide 0 is already up when the handler is added, so the list starts with 1. The third
    // request shows nothing new: it ends the story, which gives {1, 2} for three requests.
    Story().OnSlideShow.Add([&](int index) { shown.push_back(index); });
    for (int i = 0; i < 3; ++i) {
        // Checked ahead of all three requests: the quest is still open while the last slide is up
        // and completes only when the story ends.
        EXPECT_FALSE(GameContext::Current().Progress().IsQuestCompleted(Progress::IntroComics::Complete));
        RunFor(1.1f);
        Story().SwitchToNextSlide();
    }
    ASSERT_TRUE(RunUntil([] {
        // The active level can be absent or not yet awake during the change, so both are ruled out
        // before the name is compared.
        const Core::Gameplay::BaseLevel* level = ApplicationController::Instance()->ActiveLevel();
        return level != nullptr && level->IsAwake() && level->SceneName() == "IntroLevel1";
    }));
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    EXPECT_TRUE(GameContext::Current().Progress().IsQuestCompleted(Progress::IntroComics::Complete));
    EXPECT_EQ(ExceptionsText(), "");
}

TEST_F(ComicsLevelsTest, TheEndSlidesAwardOnTheirSlidesAndRestartTheStory) {
    Open(Progress::Part3::EndComicsLevelId);
    // A cast to a reference throws if the level came up with another kind of story panel.
    auto& story = dynamic_cast<Core::UI::UIEndComicsStoryPanel&>(Story());
    struct Seen {
        bool Samurai;
        bool Master;
        bool Viewed;
    };
    // Reads the progress afresh on each call, so the checks before and after a step see different
    // states.
    const auto seen = [] {
        return Seen{GameContext::Current().Progress().IsQuestCompleted(Progress::Achievements::Samurai),
                    GameContext::Current().Progress().IsQuestCompleted(Progress::Achievements::Master),
                    GameContext::Current().Progress().IsQuestCompleted(Progress::Part3::ComputingNode::ComicsViewed)};
    };
    EXPECT_FALSE(seen().Samurai);
    EXPECT_FALSE(seen().Master);
    EXPECT_FALSE(seen().Viewed);
    // While the slides play, the restart button only moves on.
    RunFor(1.1f);
    Click(story.RestartBtn);
    RunFor(0.05f);
    EXPECT_EQ(ShownSlide(), 1);
    // The two achievements come with the second slide and the viewed mark with the third, so
    // leaving after the second would keep the awards but not count as a viewing.
    EXPECT_TRUE(seen().Samurai);
    EXPECT_TRUE(seen().Master) << "no deaths and no saves used";
    EXPECT_FALSE(seen().Viewed);
    RunFor(1.1f);
    Click(story.ScreenBtn);
    RunFor(0.05f);
    EXPECT_EQ(ShownSlide(), 2);
    EXPECT_TRUE(seen().Viewed);
    // The last slide takes away the controls for moving on and selects the rating button, leaving
    // the menu of the end screen.
    EXPECT_FALSE(story.ScreenBtn->sceneObject().activeSelf());
    EXPECT_FALSE(story.WaitForUserActivityBtn->sceneObject().activeSelf());
    EXPECT_EQ(story.Selected(), story.RateUsBtn);

    // The last slide is still playing, so this click on restart merely ends the view; it takes the
    // next one to restart.
    RunFor(1.1f);
    Click(story.RestartBtn);
    RunFor(0.05f);
    EXPECT_FALSE(story.IsPlaying());
    // The view is over: the restart clears the saved game and opens the intro slides.
    Click(story.RestartBtn);
    ASSERT_TRUE(RunUntil([] {
        const Core::Gameplay::BaseLevel* level = ApplicationController::Instance()->ActiveLevel();
        return level != nullptr && level->IsAwake() && level->SceneName() == "IntroComics";
    }));
    // The achievement goes with the rest of the saved progress.
    EXPECT_FALSE(seen().Viewed);
    EXPECT_FALSE(seen().Samurai);
}

TEST_F(ComicsLevelsTest, ALaterVisitShowsTheLastSlideAtOnce) {
    StartApplication();
    // Has to be set before the level loads, because the panel is already on its last slide when
    // the load ends.
    GameContext::Current().Progress().CompleteQuest(Progress::Part3::ComputingNode::ComicsViewed);
    Host::Task<void> load = ApplicationController::Instance()->LoadLevel(Progress::Part3::EndComicsLevelId);
    ASSERT_TRUE(Finish(load));
    auto& story = dynamic_cast<Core::UI::UIEndComicsStoryPanel&>(Story());
    EXPECT_EQ(ShownSlide(), 2);
    EXPECT_FALSE(story.IsPlaying());
    EXPECT_FALSE(story.ScreenBtn->sceneObject().activeSelf());
    EXPECT_FALSE(story.WaitForUserActivityBtn->sceneObject().activeSelf());
    EXPECT_EQ(story.Selected(), story.RateUsBtn);
    EXPECT_FALSE(GameContext::Current().Progress().IsQuestCompleted(Progress::Achievements::Samurai)) << "only viewing awards it";
    Click(story.RateUsBtn);
    EXPECT_EQ(Interface().Top(), Interface().CommonPart->RateUsPanel);
}

TEST_F(ComicsLevelsTest, TheEndSlidesShowTheTotalsAndTheFirstOfTiedLevels) {
    ApplicationController& application = StartApplication();
    Core::Storage::UserLevelsInfo& records = *application.UserLevelsInfo();
    const GuidEx introLevel = Progress::Intro::IntroLevel1Id;
    const GuidEx level01("e4aeb95557a4e6b199375e0b47b62c07");
    const GuidEx heroRoom("ab9c36dc3da3e4fd31639485f36a4e49");
    const GuidEx workshop("0e6b5dc2e284e6d4383e506a0d8a40dd");
    // Two deaths each for the intro level and level01, five for the hero room and nine for the
    // workshop: 2 + 2 + 5 + 9 = 18 in all. The workshop counts in that total although it cannot be
    // the hardest level.
    for (int i = 0; i < 2; ++i) {
        records.SetLevelDeath(introLevel, 1.0f, {}, {0, 0});
        records.SetLevelDeath(level01, 1.0f, {}, {0, 0});
    }
    for (int i = 0; i < 5; ++i) records.SetLevelDeath(heroRoom, 1.0f, {}, {0, 0});
    // Left out of the statistics by the screen, whatever its deaths.
    for (int i = 0; i < 9; ++i) records.SetLevelDeath(workshop, 1.0f, {}, {0, 0});
    // Leaving creates a record with no deaths, which puts this level below the two that have two
    // each.
    records.SetLevelLeave(GuidEx("54e592a257865e16af7122e26c225003"), 1.0f, {});

    Host::Task<void> load = application.LoadLevel(Progress::Part3::EndComicsLevelId);
    ASSERT_TRUE(Finish(load));
    auto& story = dynamic_cast<Core::UI::UIEndComicsStoryPanel&>(Story());
    EXPECT_EQ(story.ElapsedTime->text, "indefinite");
    EXPECT_EQ(story.NumberOfDeaths->text, std::to_string(GameContext::Current().Progress().GetNumberOfDeaths()));
    EXPECT_EQ(GameContext::Current().Progress().GetNumberOfDeaths(), 18);
    EXPECT_EQ(story.LootFound->text, fmt::format("0/{}", GameContext::Current().Progress().GetAvailableLoot()));
    EXPECT_EQ(story.SecretsFound->text, fmt::format("0/{}", GameContext::Current().Progress().GetAvailableSecrets()));
    // The hazard room left without a death is the easiest; of the two tied at two deaths neither is.
    EXPECT_EQ(story.ElementaryLevel->Id, GuidEx("54e592a257865e16af7122e26c225003"));
    // Five deaths win here, since the workshop's nine are left out of the comparison.
    EXPECT_EQ(story.HardestLevel->Id, heroRoom);
}

TEST_F(ComicsLevelsTest, TiedLevelsGiveTheFirstRecordMet) {
    ApplicationController& application = StartApplication();
    Core::Storage::UserLevelsInfo& records = *application.UserLevelsInfo();
    const GuidEx introLevel = Progress::Intro::IntroLevel1Id;
    const GuidEx level01("e4aeb95557a4e6b199375e0b47b62c07");
    // Both tied on both ends: the record met first is the easiest and the hardest.
    records.SetLevelDeath(level01, 1.0f, {}, {0, 0});
    records.SetLevelDeath(introLevel, 1.0f, {}, {0, 0});
    // Taken from the container instead of assumed, because its order need not be the order in
    // which the deaths were recorded.
    const GuidEx first = records.Levels().begin()->first;
    Host::Task<void> load = application.LoadLevel(Progress::Part3::EndComicsLevelId);
    ASSERT_TRUE(Finish(load));
    auto& story = dynamic_cast<Core::UI::UIEndComicsStoryPanel&>(Story());
    EXPECT_EQ(story.ElementaryLevel->Id, first);
    EXPECT_EQ(story.HardestLevel->Id, first);
    // The entry shows the level's localized name, looked up by its id.
    EXPECT_EQ(story.ElementaryLevel->Target->text, Core::Localization::LocalizationManager::GetText(first));
}

TEST(ComicsElapsedTimeTest, WholeHoursMinutesAndSecondsOrIndefinite) {
    // Fractions are cut, not rounded: 3725.9 is 3600 + 120 + 5.9 and gives 5 seconds. Hours do not
    // roll over into days: 90061 is 25 * 3600 + 61 and gives 25 hours, 1 minute and 1 second. No
    // time at all differs from zero seconds.
    const struct {
        std::optional<float> Seconds;
        const char* Text;
    } cases[] = {
        {std::nullopt, "indefinite"},
        {0.0f, "00 h 00 m 00 s"},
        {3725.9f, "01 h 02 m 05 s"},
        {90061.0f, "25 h 01 m 01 s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Core::UI::UIEndComicsStoryPanel::ElapsedTimeText(c.Seconds), c.Text)
            << (c.Seconds ? *c.Seconds : -1.0f);
}

TEST_F(ComicsLevelsTest, TheSoundToggleMutesBothWhileEitherIsHeardAndUnmutesBoth) {
    ApplicationController& application = Open(Progress::IntroComics::ComicsLevelId);
    Core::Storage::UserSettingsInfo& settings = *application.UserSettingsInfo();
    // Effects are silent and music is heard, so one audible channel is enough for the button to
    // show sound as on and for the first click to mute.
    settings.SetEffectsVolume(0.0f);
    settings.SetMusicVolume(0.5f);
    Core::UI::UIIntroComicsPausePanel* pause = Slides().UIPart()->PausePanel;
    Click(Story().PauseBtn);
    ASSERT_EQ(Interface().Top(), pause);
    EXPECT_EQ(pause->SoundMuteButtonImage->sprite, pause->SoundMuteOffButtonIcon);

    Click(pause->SoundMuteBtn);
    EXPECT_TRUE(settings.EffectsMute());
    EXPECT_TRUE(settings.MusicMute());
    EXPECT_EQ(pause->SoundMuteButtonImage->sprite, pause->SoundMuteOnButtonIcon);

    Click(pause->SoundMuteBtn);
    EXPECT_FALSE(settings.EffectsMute());
    EXPECT_FALSE(settings.MusicMute());
    EXPECT_EQ(pause->SoundMuteButtonImage->sprite, pause->SoundMuteOffButtonIcon);

    // Hidden, the panel no longer follows the settings.
    Click(pause->CloseBtn);
    // With both muted, a panel that still listened would switch to the other icon.
    settings.SetMusicMute(true);
    settings.SetEffectsMute(true);
    EXPECT_EQ(pause->SoundMuteButtonImage->sprite, pause->SoundMuteOffButtonIcon);
}

TEST_F(ComicsLevelsTest, TheLogoLevelLetsTheProgressChooseAfterItsMinimumTime) {
    // The part and its panel refer to each other by object path, and the panel starts inactive, so
    // finding it on top later shows that the level opened it.
    Write("templates/TestLogoInterface.json", R"({
      "components": [{"type": "UILogoPart", "fields": {"LogoPanel": {"object": "TestLogoInterface/Panel", "component": "UILogoPanel"}}}],
      "children": [{"name": "Panel", "active": false, "components": [{"type": "UILogoPanel", "fields": {"Owner": {"object": "TestLogoInterface", "component": "UILogoPart"}}}]}]
    })");
    Write("scenes/TestLogo.json", R"({"objects": [{"name": "Level", "components": [
      {"type": "LogoLevel", "fields": {"UITemplate": {"template": "TestLogoInterface", "component": "UILogoPart"}}}]}]})");
    // The level is registered, and its files written, before the application starts.
    AddLevel("TestLogo", "000000000000000000000000000000b1");
    ApplicationController& application = StartApplication();
    Host::Task<void> load = application.LoadLevel(GuidEx("000000000000000000000000000000b1"));
    // Waits for the level to wake before the load itself is finished, so that the clock is read as
    // close as possible to the start of the minimum time.
    ASSERT_TRUE(RunUntil([&] {
        const Core::Gameplay::BaseLevel* level = application.ActiveLevel();
        return level != nullptr && level->IsAwake();
    }));
    const double awake = engine->time().timeAsDouble();
    ASSERT_EQ(application.ActiveLevel()->SceneName(), "TestLogo");
    const Core::UI::UIPanel* logo = Interface().Top();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->sceneObject().name(), "Panel");
    ASSERT_TRUE(Finish(load));
    // The logo level asks for the next load by itself. Its beginning marks the end of the minimum
    // time, two seconds after waking, with 0.04 allowed for whole frames.
    ASSERT_TRUE(RunUntil([&] { return application.InLoadingLevelState(); }));
    EXPECT_NEAR(engine->time().timeAsDouble() - awake, 2.0, 0.04);
    // Once that load ends, fresh progress has led to the intro slides.
    ASSERT_TRUE(RunUntil([&] { return !application.InLoadingLevelState(); }));
    EXPECT_EQ(application.ActiveLevel()->SceneName(), "IntroComics");
    EXPECT_EQ(ExceptionsText(), "");
}

} // namespace
} // namespace ShellTests
