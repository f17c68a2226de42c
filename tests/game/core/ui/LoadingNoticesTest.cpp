/*
 * Checks what the player sees while a level loads, the notice that asks for a newer version, and
 * the scrolling of a raw image. The first three tests start the whole application and use the
 * panels of its common part, driving them through the interface controller, the input event or
 * presses on a control. The update notice needs a new engine for each platform, as the platform is
 * fixed when an engine is made. The scroll test needs just an engine and a template that it writes
 * itself.
 */
#include "support/ShellFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/input/InputManager.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UILoadingLevelPanel.h"
#include "game/core/ui/UIProgressBar.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/UIUpdateVersionPanel.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "game/core/ui/widgets/ProgressBarAnimation.h"
#include "host/animation/Animator.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"
#include "host/services/OfflineStorePages.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/RectTransform.h"

#include <string>
#include <vector>

namespace ShellTests {
namespace LoadingNoticesTests {
namespace {

namespace UI = Core::UI;
namespace Progress = Core::CMDefines::Progress;
using Core::Input::InputAction;

// The helpers fetch the controller from the running application at each call and keep nothing, so
// they stay right after a test has replaced the engine.
class LoadingNoticesTest : public ShellTest {
protected:
    static UI::UIController& Interface() { return *ApplicationController::Instance()->UIController(); }
    static UI::UICommonPart& Common() { return *Interface().CommonPart; }
    // Raises the event directly on the input manager, so no key or device has to be simulated.
    static void Started(InputAction actions) {
        ApplicationController::Instance()->InputManager()->OnInputActionStarted.Raise(actions);
    }
    static void Click(UI::UIControl* control) {
        // The assertion leaves this helper alone, not the calling test, which goes on after the
        // failure is recorded.
        ASSERT_NE(control, nullptr);
        control->ManualPressDown(nullptr);
        control->ManualPressUp(nullptr);
    }
};

// The bar's right end is pulled in by the part not done: 0 shows an empty bar, 1 a full one, and the panel
// always opens empty. While it is up, Esc does nothing.
TEST_F(LoadingNoticesTest, TheLoadingBarFillsByItsProgressAndThePanelOpensEmpty) {
    StartApplication();
    UI::UILoadingLevelPanel& loading = *Common().LoadingLevelPanel;
    UI::UIProgressBar& bar = *loading.LoadingBar;
    ASSERT_NE(bar.Bar, nullptr);
    ASSERT_NE(bar.BarArea, nullptr);
    // The settings panel goes up first, so that there is a panel below which Esc could wrongly
    // return to.
    Interface().Show(Common().SettingsPanel);
    Interface().Show(&loading);
    // The width of the area is measured once the panel is up and must be above zero, or the widths
    // expected below would all be 0 and prove nothing.
    const float full = bar.BarArea->width();
    ASSERT_GT(full, 0.0f);
    EXPECT_FLOAT_EQ(bar.Bar->width(), 0.0f) << "opened empty";
    struct Case {
        float progress;
        float width;
    };
    // The progress jumps down as well as up, so a bar that could only grow would fail here.
    for (const Case& c :
         {Case{1.0f, full}, Case{0.25f, full / 4.0f}, Case{0.0f, 0.0f}, Case{0.5f, full / 2.0f}}) {
        bar.SetProgress(c.progress);
        EXPECT_NEAR(bar.Bar->width(), c.width, 1e-3f) << c.progress;
        EXPECT_FLOAT_EQ(bar.Bar->ScreenRect().x, bar.BarArea->ScreenRect().x) << "the left end stays";
    }
    // offsetMax holds the offsets of the right and the top edge together. Progress may change x
    // alone; a change of y would alter the bar's height.
    const float before = bar.Bar->offsetMax().y;
    bar.SetProgress(1.0f);
    EXPECT_EQ(bar.Bar->offsetMax().y, before) << "only across";

    Started(InputAction::Esc);
    EXPECT_EQ(Interface().ActivePanel(), &loading) << "Esc is inert while loading";
    // The bar stands at 1 when the panel is hidden, so the next showing has to reset it.
    Interface().Hide(&loading);
    Interface().Show(&loading);
    EXPECT_FLOAT_EQ(bar.Bar->width(), 0.0f) << "opened empty again";
    EXPECT_TRUE(bar.sceneObject().activeSelf());
}

// The hero beside the bar is dressed from the progress: the crest or its hair, the girder tool in its hands
// or none. It runs from 1.5 s into its run, on unscaled time.
TEST_F(LoadingNoticesTest, TheRunningHeroIsDressedFromTheProgressAndRunsWhilePlayIsPaused) {
    StartApplication();
    UI::UILoadingLevelPanel& loading = *Common().LoadingLevelPanel;
    UI::ProgressBarAnimation& hero = *loading.Animation;
    struct Case {
        bool crest;
        bool gun;
    };
    // The four combinations show that the crest and the girder tool are read independently of each
    // other.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        Core::ProgressManager& progress = Core::GameContext::Current().Progress();
        progress.SetBoolVariable(Progress::Loot::Crest, c.crest, Core::ProgressEventType::Normal);
        progress.SetBoolVariable(Progress::Loot::FermaGun, c.gun, Core::ProgressEventType::Normal);
        // The panel is taken down and shown again after the variables change, so that each case
        // has a showing of its own to dress the hero.
        Interface().HideAll();
        Interface().Show(&loading);
        const std::string name =
            std::string(c.crest ? "crest" : "hair") + (c.gun ? ", gun" : ", empty hands");
        EXPECT_EQ(hero.CrestViewItem->activeSelf(), c.crest) << name;
        EXPECT_EQ(hero.HairViewItem->activeSelf(), !c.crest) << name;
        EXPECT_EQ(hero.GunViewItem->activeSelf(), c.gun) << name;
        // The two controllers must differ, or the comparison that follows would hold whichever one
        // was chosen.
        ASSERT_NE(hero.HandsWithGunController, hero.EmptyHandsController);
        EXPECT_EQ(hero.HeroAnimator->runtimeAnimatorController,
                  c.gun ? hero.HandsWithGunController : hero.EmptyHandsController)
            << name;
        EXPECT_TRUE(hero.HeroAnimator->GetBool("Moving")) << name;
    }

    Host::Animator& animator = *hero.HeroAnimator;
    // The time is read after the last showing. It is compared with "at least" the offset, as the
    // run may already have moved on from its starting point.
    const float shown = animator.playbackTime();
    EXPECT_GE(shown, UI::ProgressBarAnimation::OffsetAnimationTime);
    EXPECT_EQ(animator.updateMode, Host::AnimatorUpdateMode::UnscaledTime);
    engine->time().SetTimeScale(0.0f);
    engine->loop().RunFrames(6);
    // With the time scale at 0, six frames still move the run on by six frame lengths; on scaled
    // time the difference would be 0.
    EXPECT_NEAR(animator.playbackTime() - shown, 6.0f * engine->loop().frameLength(), 1e-4f);
}

// The update notice's store button is dressed for the running platform's store, without an icon elsewhere;
// it opens the store page and returns, as close and the background do.
TEST_F(LoadingNoticesTest, TheUpdateNoticeIsDressedForItsStoreAndReturns) {
    struct Case {
        std::string platform;
        bool apple;
        bool play;
        std::vector<std::string> opened;
    };
    // Android and iPhone each open one page of their own store. The headless platform has no
    // store, so its button opens nothing but must still close the notice.
    const std::vector<Case> cases{
        {"Android", false, true, {"https://play.google.com/store/apps/details?id=com.cogmire.game"}},
        {"iPhone", true, false, {"itms-apps://itunes.apple.com/app/com.cogmire.game"}},
        {"Headless", false, false, {}},
    };
    for (const Case& c : cases) {
        // The old engine goes first, then the game's state is reset, and then the next platform's
        // engine is made and started. The panels are fetched again afterwards, as those of the
        // last round belonged to the old engine.
        engine.reset();
        Core::ResetGameState();
        MakeEngine([&](Host::EngineOptions& options) { options.platformName = c.platform; });
        StartApplication();
        UI::UIUpdateVersionPanel& notice = *Common().UpdateVersionPanel;
        UI::UISettingsPanel* below = Common().SettingsPanel;
        // Puts the notice over the settings panel anew, so that each of the three ways out has the
        // same panel to return to.
        const auto open = [&] {
            Interface().HideAll();
            Interface().Show(below);
            Interface().Show(&notice);
            EXPECT_EQ(Interface().ActivePanel(), &notice) << c.platform;
        };
        open();
        if (c.apple || c.play) {
            EXPECT_EQ(notice.GoToMarketBtnIconImg->sprite,
                      c.apple ? notice.GoToMarketBtnIcon_Apple : notice.GoToMarketBtnIcon_GooglePlay)
                << c.platform;
            EXPECT_TRUE(notice.GoToMarketBtnIconImg->sceneObject().activeSelf()) << c.platform;
            EXPECT_EQ(notice.GoToMarketBtnLabel->Id,
                      c.apple ? notice.GoToMarketBtnLabel_Apple : notice.GoToMarketBtnLabel_GooglePlay)
                << c.platform;
        } else {
            // Without a store the whole icon object is off, and the label must use neither store's
            // text.
            EXPECT_FALSE(notice.GoToMarketBtnIconImg->sceneObject().activeSelf()) << "no icon on a desktop";
            EXPECT_NE(notice.GoToMarketBtnLabel->Id, notice.GoToMarketBtnLabel_Apple);
            EXPECT_NE(notice.GoToMarketBtnLabel->Id, notice.GoToMarketBtnLabel_GooglePlay);
        }

        Click(notice.GoToMarketBtn);
        // The list must hold just this case's page. A page left over from the platform before, or
        // one opened twice, would fail.
        EXPECT_EQ(Host::OnlineServices::OfflineStore().Opened(), c.opened) << c.platform;
        EXPECT_EQ(Interface().ActivePanel(), below) << c.platform;
        open();
        Click(notice.CloseBtn);
        EXPECT_EQ(Interface().ActivePanel(), below) << c.platform;
        open();
        Click(notice.Background);
        EXPECT_EQ(Interface().ActivePanel(), below) << c.platform;
    }
}

// The texture of a raw image scrolls by its speed on game time, from the part first shown, keeping its size.
TEST_F(LoadingNoticesTest, TheRawImageScrollMovesThePartShownOnGameTime) {
    MakeEngine();
    Write("templates/TestScroll.json",
          R"({"components": [{"type": "RawImage", "fields": {"uvRect": [0.1, 0.2, 2, 3]}},
        {"type": "UIRawImageScrollEffect", "fields": {"Target": {"object": "TestScroll", "component": "RawImage"}, "Speed": [0.5, -0.25]}}]})");
    Host::SceneObject* object = Host::Instantiate(*engine->resources().LoadTemplate("TestScroll"));
    auto* image = object->GetComponent<Host::RawImage>();
    const float frame = engine->loop().frameLength();
    engine->loop().RunFrames(4);
    // The expected place is the start plus speed times time: four frames move x by 0.5 * 4 frame
    // lengths to the right of 0.1, and y by 0.25 * 4 downwards from 0.2.
    EXPECT_NEAR(image->uvRect.x, 0.1f + 0.5f * 4.0f * frame, 1e-5f);
    EXPECT_NEAR(image->uvRect.y, 0.2f - 0.25f * 4.0f * frame, 1e-5f);
    // The size is compared exactly, as scrolling has no reason to do arithmetic on it.
    EXPECT_EQ(image->uvRect.width, 2.0f);
    EXPECT_EQ(image->uvRect.height, 3.0f);
    engine->time().SetTimeScale(0.0f);
    // The comparison covers the whole rect, so neither place nor size may change during the four
    // paused frames.
    const Host::Rect paused = image->uvRect;
    engine->loop().RunFrames(4);
    EXPECT_EQ(image->uvRect, paused) << "it stands while play is paused";
}

} // namespace
} // namespace LoadingNoticesTests
} // namespace ShellTests
