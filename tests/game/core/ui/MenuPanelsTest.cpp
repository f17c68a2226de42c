/*
 * Checks the menu panels: closing, rating, the countdown, the language list, the settings, the
 * cloud dialogs, the developer panel and the start menu. The base fixture writes language packs,
 * starts the application and shows a plain panel at the bottom; derived fixtures add one panel
 * wired by hand. A panel is made inactive, gets its controls, and is then woken, which runs its
 * creation hook. After that the tests show it through the interface controller, press its
 * controls, let frames run and look at the active panel, the stored settings, the log or the
 * files.
 */
#include "support/LanguageTables.h"
#include "support/ShellFixture.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UINavigation.h"
#include "game/core/ui/menus/UIAboutPanel.h"
#include "game/core/ui/menus/UIAttentionPanel.h"
#include "game/core/ui/menus/UILanguageSelectionPanel.h"
#include "game/core/ui/menus/UILogInSocialPanel.h"
#include "game/core/ui/menus/UIRateUsPanel.h"
#include "game/core/ui/menus/UISettingsPanel.h"
#include "game/core/ui/menus/UIStartupPanel.h"
#include "game/core/ui/UIUpdateVersionPanel.h"
#include "game/core/input/InputManager.h"
#include "host/platform/Application.h"
#include "host/services/OfflineServicePlatform.h"
#include "game/core/ui/cloud/UILoadFromCloudFailedPanel.h"
#include "game/core/ui/cloud/UILoadFromCloudWarningPanel.h"
#include "game/core/ui/cloud/UILoadProgressFromCloudSuccessPanel.h"
#include "game/core/ui/cloud/UISaveToCloudSuccessPanel.h"
#include "game/core/ui/cloud/UISaveToCloudWarningPanel.h"
#include "game/core/ui/common/UIRadioButton.h"
#include "game/core/ui/common/UIRadioButtonsGroup.h"
#include "host/services/OfflineGameServices.h"
#include "host/tasks/TaskScheduler.h"
#include "host/ui/Slider.h"
#include "game/core/ui/menus/UIResetProgressConfirmationPanel.h"
#include "game/core/ui/widgets/UITextWithDecodingEffect.h"
#include "game/core/ui/widgets/UIWaitingScreen.h"
#include "game/devtools/panels/UIDevelopersPanel.h"
#include "host/services/ScriptedGameServices.h"
#include "host/core/SceneObject.h"
#include "host/engine/Loop.h"
#include "host/render/Sprite.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ShellTests {
namespace MenuPanelsTests {
namespace {

namespace UI = Core::UI;

// Panels made in place under the common part, over a base panel that a return comes back to; frames are
// 1/64 s so that times fall on frames exactly.
class MenuPanelsTest : public ShellTest {
protected:
    // Without arguments the application runs on the headless platform, with nobody signed in and
    // no remote values.
    MenuPanelsTest() : MenuPanelsTest("Headless") {}
    // A named player is signed in to the game services from the start.
    // The remote configuration's values are there from the start.
    explicit MenuPanelsTest(const std::string& platform, const std::string& player = "",
                            const std::vector<std::pair<std::string, std::string>>& remote = {}) {
        using LocalizationTests::PackList;
        // The player and the remote values must be set before the engine is made and the
        // application started, as both are wanted from the first moment on.
        if (!player.empty()) Host::OnlineServices::OfflineGames().SetPlayer(player);
        for (const auto& [key, value] : remote) Host::OnlineServices::OfflinePlatform().RemoteConfig().SetValue(key, value);
        using LocalizationTests::SimpleTable;
        // The three tables hold a single text each, enough for a pack to load. They and the pack
        // list are written before the application starts, since it loads its language then.
        for (const char* name : {"English", "French", "German"})
            Write(std::string("localization/") + name + ".bytes", SimpleTable({{Nodus::GuidEx(0, 0, 0, 1), u"x"}}).String());
        // The order of this list is the order in which the language panel lays out its buttons.
        Write("definitions/LocalizationManager.asset",
              PackList({{10, "English", "localization/English.bytes"},
                        {14, "Fran\u00e7ais", "localization/French.bytes"},
                        {15, "Deutsch", "localization/German.bytes"}}));
        MakeEngine([&platform](Host::EngineOptions& options) {
            // 1/64 is a power of two, so a float holds it without rounding and 64 frames add up to
            // exactly 1 s. With 1/60 the checks on single frames would drift.
            options.frameLength = 1.0f / 64.0f;
            options.platformName = platform;
        });
        StartApplication();
        // An about panel serves as the panel to come back to. It gets no controls, as the tests
        // need it just as the active panel after a return.
        base = Make<UI::UIAboutPanel>("BasePanel");
        Interface().Show(base);
    }

    static UI::UIController& Interface() { return *ApplicationController::Instance()->UIController(); }
    static Host::SceneObject* Object(const std::string& name, Host::Transform* parent) {
        Host::SceneObject* object = Host::SceneObject::Create(name, parent);
        // Gives each object a size of 100 by 40, which a test overrides where the layout matters.
        object->AddComponent<Host::RectTransform>()->sizeDelta = {100, 40};
        return object;
    }
    // An inactive panel object; Wake runs its creation hook.
    template <class T> T* Make(const std::string& name) {
        Host::SceneObject* object = Object(name, &Interface().CommonPart->sceneObject().transform());
        // The object is switched off before the component is added. Otherwise the creation hook
        // would run at once, with the controls still unassigned.
        object->SetActive(false);
        T* panel = object->AddComponent<T>();
        // The owner is set by hand, as these panels are made in code and not loaded with the
        // common part.
        panel->Owner = Interface().CommonPart;
        objects.push_back(object);
        return panel;
    }
    // The image shares the object with the control, and some tests fetch it from there as the
    // control's icon.
    template <class T = UI::UIButton> T* Control(UI::UIPanel* panel, const std::string& name) {
        Host::SceneObject* object = Object(name, &panel->sceneObject().transform());
        object->AddComponent<Host::Image>();
        return object->AddComponent<T>();
    }
    // Call this after the last field is assigned: what the creation hook does not find then, it
    // cannot subscribe to or set up.
    static void Wake(UI::UIPanel* panel) { panel->sceneObject().SetActive(true); }
    // Presses through the control's manual path, as the selection cursor does, and not through the
    // pointer. The assertion leaves this helper alone, so a null control does not stop the test.
    static void Click(UI::UIControl* control) {
        ASSERT_NE(control, nullptr);
        control->ManualPressDown(nullptr);
        control->ManualPressUp(nullptr);
    }
    // Goes through the pointer events, the other way to press a button. The two paths are tested
    // apart, since a disabled button must refuse both.
    static void Tap(UI::UIClickArea* area) {
        Host::PointerEventData data;
        area->OnPointerDown(data);
        area->OnPointerUp(data);
    }
    // At 64 frames a second, Frames(32) is half a second of real time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->loop().RunFrame();
    }

    UI::UIPanel* base = nullptr;
    std::vector<Host::SceneObject*> objects;
};

// Each closing control returns to the panel below, and nothing else does.
TEST_F(MenuPanelsTest, TheClosingControlsOfEachPanelReturnToThePanelBelow) {
    auto* about = Make<UI::UIAboutPanel>("About");
    about->Background = Control<UI::UIBackground>(about, "Background");
    about->CloseBtn = Control(about, "CloseBtn");
    Wake(about);
    auto* social = Make<UI::UILogInSocialPanel>("Social");
    social->Background = Control<UI::UIBackground>(social, "Background");
    social->CloseBtn = Control(social, "CloseBtn");
    Wake(social);
    auto* reset = Make<UI::UIResetProgressConfirmationPanel>("Reset");
    reset->Background = Control<UI::UIBackground>(reset, "Background");
    reset->CloseBtn = Control(reset, "CloseBtn");
    reset->CancelBtn = Control(reset, "CancelBtn");
    Wake(reset);
    auto* rate = Make<UI::UIRateUsPanel>("Rate");
    rate->Background = Control<UI::UIBackground>(rate, "Background");
    rate->CloseBtn = Control(rate, "CloseBtn");
    rate->RemindLaterBtn = Control(rate, "RemindLaterBtn");
    rate->ScaleBtns = {Control(rate, "Scale1")};
    Wake(rate);

    struct Case {
        UI::UIPanel* panel;
        UI::UIControl* control;
        bool returns;
    };
    // The scale button of the rating panel is the counterexample: it reacts to a press but must
    // leave its panel up.
    const Case cases[] = {
        {about, about->Background, true},   {about, about->CloseBtn, true},
        {social, social->Background, true}, {social, social->CloseBtn, true},
        {reset, reset->Background, true},   {reset, reset->CloseBtn, true},
        {reset, reset->CancelBtn, true},    {rate, rate->Background, true},
        {rate, rate->CloseBtn, true},       {rate, rate->RemindLaterBtn, true},
        {rate, rate->ScaleBtns[0], false},
    };
    for (const Case& c : cases) {
        const std::string name = c.panel->Name() + "/" + c.control->sceneObject().name();
        Interface().Show(c.panel);
        ASSERT_EQ(Interface().ActivePanel(), c.panel) << name;
        Click(c.control);
        EXPECT_EQ(Interface().ActivePanel(), c.returns ? base : c.panel) << name;
        // A panel that stayed up is taken down by hand, so that the next case starts over the base
        // panel again.
        if (!c.returns) Interface().ReturnToPreviousPanel();
    }
}

// The rating lights the icons up to the button clicked; a new showing darkens them and disables the rate
// button again while the rating stays. Rating confirms and returns.
TEST_F(MenuPanelsTest, TheRatingLightsTheScaleUpToTheClickAndOutlivesTheShowing) {
    // The sprites carry no picture; they are told apart by their addresses.
    Host::Sprite lit, dark;
    auto* rate = Make<UI::UIRateUsPanel>("Rate");
    for (int i = 0; i < 5; ++i) {
        // The buttons and icons run in parallel: entry i of one list belongs to entry i of the
        // other.
        rate->ScaleBtns.push_back(Control(rate, "Scale" + std::to_string(i)));
        rate->ScaleBtnsIcons.push_back(rate->ScaleBtns.back()->sceneObject().GetComponent<Host::Image>());
    }
    rate->ActiveScaleBtn = &lit;
    rate->NonActiveScaleBtn = &dark;
    rate->RateBtn = Control(rate, "RateBtn");
    int clicks = 0;
    rate->RateBtn->OnClick.Add([&clicks](UI::UIControl*) { ++clicks; });
    Wake(rate);
    // Marks an icon without any sprite with '?', so five dots mean that creation gave each icon
    // something to show.
    const auto icons = [rate] {
        std::string shown;
        for (const Host::Image* icon : rate->ScaleBtnsIcons) shown += icon->sprite == nullptr ? '?' : '.';
        return shown;
    };
    // Marks the icons that hold the lit sprite, in the order of the buttons.
    const auto litIcons = [rate, &lit] {
        std::string shown;
        for (const Host::Image* icon : rate->ScaleBtnsIcons) shown += icon->sprite == &lit ? '*' : '.';
        return shown;
    };
    EXPECT_EQ(icons(), ".....") << "every icon dark from creation";
    // -1 stands for no rating given yet.
    EXPECT_EQ(rate->Rating, -1);

    Interface().Show(rate);
    Tap(rate->RateBtn);
    EXPECT_EQ(clicks, 0) << "no rating yet: the rate button takes no taps";
    Click(rate->RateBtn);
    EXPECT_EQ(clicks, 0) << "nor the selection cursor's presses";
    // Button index 2 gives rating 3 and lights the indexes 0 to 2.
    Click(rate->ScaleBtns[2]);
    EXPECT_EQ(litIcons(), "***..");
    EXPECT_EQ(rate->Rating, 3);
    // A lower click has to darken the icons above it as well as light those below.
    Click(rate->ScaleBtns[0]);
    EXPECT_EQ(litIcons(), "*....");
    // Back to 3, so that the rating kept over the next showing differs from both the start value
    // and 1.
    Click(rate->ScaleBtns[2]);

    Interface().ReturnToPreviousPanel();
    Interface().Show(rate);
    EXPECT_EQ(litIcons(), ".....");
    EXPECT_EQ(rate->Rating, 3) << "the rating outlives the showing";
    Tap(rate->RateBtn);
    EXPECT_EQ(clicks, 0) << "disabled again";
    // The refused taps must not have confirmed anything, although a rating is already there.
    EXPECT_FALSE(rate->RatingConfirmed);

    // A fresh click on the scale is what enables the rate button again; the kept rating of 3 did
    // not.
    Click(rate->ScaleBtns[4]);
    Tap(rate->RateBtn);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(rate->RatingConfirmed);
    EXPECT_EQ(rate->Rating, 5);
    EXPECT_EQ(Interface().ActivePanel(), base);
}

// The countdown shows whole seconds left on real time from the panel's creation, truncated, and then the
// label's own text; the next button goes on only after the wait, the pause changing nothing.
TEST_F(MenuPanelsTest, TheAttentionPanelCountsDownOnRealTimeAndHoldsNextTillTheEnd) {
    auto* attention = Make<UI::UIAttentionPanel>("Attention");
    attention->NextBtn = Control(attention, "NextBtn");
    Host::SceneObject* label = Object("Accept", &attention->sceneObject().transform());
    // The label is off while its component is added, so the target is in place before the object
    // is switched on.
    label->SetActive(false);
    Host::Text* text = label->AddComponent<Host::Text>();
    attention->Accept = label->AddComponent<UI::UIStaticTextLocalizator>();
    attention->Accept->Target = text;
    label->SetActive(true);
    // The countdown starts here, with the panel's creation, and not with the showing that follows.
    Wake(attention);
    Interface().Show(attention);
    // The game is paused for the rest of the test. A countdown on game time would stand still at
    // its first value.
    engine->time().SetTimeScale(0.0f);

    // 32 frames are 0.5 s, and the 9.5 s left are cut to 9.
    Frames(32);
    EXPECT_EQ(text->text, "9") << "9.5 s left";
    Click(attention->NextBtn);
    EXPECT_EQ(Interface().ActivePanel(), attention);
    // 607 more frames make 639 in total, one short of the 640 that 10 s take. The 1/64 s left is
    // cut to 0 while the button still refuses.
    Frames(64 * 10 - 32 - 1);
    EXPECT_EQ(text->text, "0") << "the last second shows 0";
    Click(attention->NextBtn);
    EXPECT_EQ(Interface().ActivePanel(), attention) << "a frame short of 10 s";
    // Two frames carry the count past 640, so the end does not hang on the exact frame at which
    // the wait is over.
    Frames(2);
    EXPECT_EQ(text->text, "") << "the label's own text, empty id";
    Click(attention->NextBtn);
    EXPECT_EQ(Interface().ActivePanel(), base);
}

// A four-character text over 1 s: letters settle at i/4 s, the blank never changes, the others flicker
// through hexadecimal digits before.
TEST_F(MenuPanelsTest, DecodingSettlesEachCharacterAtItsShareOfTheTime) {
    Host::SceneObject* object = Object("Decoding", nullptr);
    Host::Text* text = object->AddComponent<Host::Text>();
    auto* effect = object->AddComponent<UI::UITextWithDecodingEffect>();
    effect->TextLabel = text;
    const std::string hex = UI::UITextWithDecodingEffect::AvailableDecodingSymbols;
    // The flicker is random, so the rules are checked for eight seeds: they must hold for whatever
    // digits come up.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        effect->Seed(seed);
        text->text = "before";
        // With four characters over 1 s, 'b' at index 1 settles at 0.25 s, which is frame 16, and
        // 'c' at index 3 at 0.75 s, frame 48. The blank at index 2 counts as a place but has
        // nothing to decode.
        effect->SetText("ab c", 1.0f);
        EXPECT_EQ(text->text, "before") << "untouched till the next frame";
        std::vector<std::string> shown;
        // The bound of 64 frames is the full second, so an effect that never completes ends the
        // loop and fails the assertion after it.
        for (int frame = 1; frame <= 64 && !effect->Completed(); ++frame) {
            Frames(1);
            shown.push_back(text->text);
        }
        ASSERT_TRUE(effect->Completed()) << seed;
        ASSERT_EQ(shown.size(), 48u) << seed << ": the last letter settles at 0.75 s";
        std::set<char> flicker;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::string& s = shown[i];
            ASSERT_EQ(s.size(), 4u);
            // Index 0 settles at time 0, so the first letter is right from the first frame on.
            EXPECT_EQ(s[0], 'a') << seed << " frame " << i + 1;
            EXPECT_EQ(s[2], ' ') << seed;
            // i counts from 0 and frames from 1. Frames 1 to 15 must show a digit, and frame 16 is
            // the first with the letter.
            if (i + 1 < 16) {
                EXPECT_NE(hex.find(s[1]), std::string::npos) << seed << " frame " << i + 1;
                flicker.insert(s[1]);
            } else {
                EXPECT_EQ(s[1], 'b') << seed << " frame " << i + 1;
            }
            if (i + 1 < 48) {
                EXPECT_NE(hex.find(s[3]), std::string::npos) << seed << " frame " << i + 1;
            }
        }
        EXPECT_GE(flicker.size(), 1u);
        // The set holds the different digits seen in 15 frames. A new digit in each frame would
        // soon make it larger than two.
        EXPECT_LE(flicker.size(), 2u) << seed << ": at most two changes before it settles";
        EXPECT_EQ(shown.back(), "ab c");
    }

    // The same seed replays the same flicker.
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        // The effect is seeded anew before each run. Without that the second run would go on from
        // where the first left the random sequence.
        effect->Seed(11);
        effect->SetText("xyz", 0.5f);
        while (!effect->Completed()) {
            Frames(1);
            run.push_back(text->text);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);

    // An empty text has nothing to decode and 0.09 s is too short to animate. Both are complete
    // before any frame has run.
    for (const auto& [given, time] : {std::pair<std::string, float>{"", 1.0f}, {"abc", 0.09f}}) {
        effect->SetText(given, time);
        EXPECT_EQ(text->text, given) << "shown at once";
        EXPECT_TRUE(effect->Completed());
    }
    engine->time().SetTimeScale(0.0f);
    effect->SetText("abc", 1.0f);
    // 128 frames are 2 s of real time, twice what the text would need if the effect did not follow
    // the game's clock.
    Frames(128);
    EXPECT_FALSE(effect->Completed()) << "game time: stopped while paused";
}

// The screen fades on real time to its active alpha and back, its object off once hidden; no time jumps to
// the end.
TEST_F(MenuPanelsTest, TheWaitingScreenFadesOnRealTimeAndSwitchesOffWhenHidden) {
    Host::SceneObject* holder = Object("Waiting", nullptr);
    Host::SceneObject* backdrop = Object("Backdrop", &holder->transform());
    // The backdrop starts switched off and lets the pointer through, so the checks after SetActive
    // show that it turns both on.
    backdrop->SetActive(false);
    auto* image = backdrop->AddComponent<Host::Image>();
    image->raycastTarget = false;
    auto* screen = holder->AddComponent<UI::UIWaitingScreen>();
    screen->Background = image;
    engine->time().SetTimeScale(0.0f);

    // The backdrop is on and catches the pointer from the first moment, while still fully clear,
    // so the controls behind it are covered before the fade begins.
    screen->SetActive(true, 1.0f);
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    // Half of the 1 s fade gives half of the active alpha: 0.5 * 0.5 = 0.25.
    Frames(32);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    // 72 frames in total lie past the 64 of the fade. The alpha must stop at 0.5 and not run on.
    Frames(40);
    EXPECT_TRUE(screen->Completed());
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);

    screen->SetActive(false, 0.5f);
    // 16 frames are half of the 0.5 s fade. The object must stay on until the alpha is down, or
    // the screen would vanish at once.
    Frames(16);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_TRUE(backdrop->activeSelf());
    Frames(16);
    EXPECT_TRUE(screen->Completed());
    EXPECT_FALSE(backdrop->activeSelf());

    // A time of 0 must not be divided by. One frame is enough to reach the end in either
    // direction.
    for (bool active : {true, false}) {
        screen->SetActive(active, 0.0f);
        Frames(1);
        EXPECT_TRUE(screen->Completed()) << active;
        EXPECT_FLOAT_EQ(image->color.a, active ? 0.5f : 0.0f) << active;
        EXPECT_EQ(backdrop->activeSelf(), active);
    }
}

// A list of three packs of buttons 80 high, centred, in a content 400 wide and a viewport 200 high.
class LanguagePanelTest : public MenuPanelsTest {
protected:
    // Wires the list by hand: a scroll view with viewport and content, and one hidden button as
    // the template. Wake comes last, as the panel makes its language buttons when it is created.
    LanguagePanelTest() {
        panel = Make<UI::UILanguageSelectionPanel>("Languages");
        panel->CloseBtn = Control(panel, "CloseBtn");
        panel->ApplyBtn = Control(panel, "ApplyBtn");
        Host::SceneObject* view = Object("ScrollRect", &panel->sceneObject().transform());
        panel->ScrollRect = view->AddComponent<Host::ScrollRect>();
        panel->ScrollRect->viewport = view->GetComponent<Host::RectTransform>();
        panel->ScrollRect->viewport->sizeDelta = {400, 200};
        Host::SceneObject* content = Object("Content", &view->transform());
        panel->ScrollRect->content = content->GetComponent<Host::RectTransform>();
        // The height of 10 is too small for the buttons, so the 320 found later must have been set
        // by the panel.
        panel->ScrollRect->content->sizeDelta = {400, 10};

        Host::SceneObject* button = Object("LanguageBtn", &panel->sceneObject().transform());
        // The template stays hidden and unused itself; the buttons made from it have to be
        // switched on.
        button->SetActive(false);
        button->GetComponent<Host::RectTransform>()->sizeDelta = {100, 80};
        auto* languageButton = button->AddComponent<UI::UILanguageSelectionPanel_LanguageBtn>();
        languageButton->Label = Object("Label", &button->transform())->AddComponent<Host::Text>();
        languageButton->SelectedBackground = Object("Selected", &button->transform())->AddComponent<Host::Image>();
        panel->LanguageBtnTemplate = languageButton;
        // Counts how often an apply is announced; a preview must leave the count alone.
        panel->OnLanguageSelected.Add([this](UI::UILanguageSelectionPanel*) { ++applied; });
        Wake(panel);
    }
    static Host::SystemLanguage Language() { return Core::Localization::LocalizationManager::GetLanguage(); }
    // The stored setting is read apart from the current language, as a preview has to change and
    // undo both.
    static Host::SystemLanguage Stored() {
        return ApplicationController::Instance()->UserSettingsInfo()->Language();
    }
    // at() throws if the panel made too few buttons, where plain indexing would read past the end.
    UI::UILanguageSelectionPanel_LanguageBtn* Button(std::size_t i) const { return panel->LanguageButtons().at(i); }
    // One sign per language button in list order, '*' for the selected one.
    std::string Marked() const {
        std::string marks;
        for (const auto* button : panel->LanguageButtons()) marks += button->Selected() ? '*' : '.';
        return marks;
    }

    UI::UILanguageSelectionPanel* panel = nullptr;
    int applied = 0;
};

TEST_F(LanguagePanelTest, ThePacksAreLaidOutDownTheContentInPackOrderAndLinkedUpAndDown) {
    ASSERT_EQ(panel->LanguageButtons().size(), 3u);
    // Three buttons of 80 with a gap of 20 above, between and below: 20 + 3 * (80 + 20) = 320.
    EXPECT_FLOAT_EQ(panel->ScrollRect->content->height(), 320.0f);
    // The literal is split because a hex escape takes in as many hex digits as follow: without the
    // break, the 'a' of "ais" would become part of it.
    const char* names[] = {"English", "Fran\xc3\xa7" "ais", "Deutsch"};
    const Host::SystemLanguage languages[] = {Host::SystemLanguage::English, Host::SystemLanguage::French,
                                              Host::SystemLanguage::German};
    // The centres of the buttons, measured downwards from the top: 20 + 40 = 60 for the first and
    // then 100 more for each. The width of 360 is the content's 400 less 20 on either side.
    const float ys[] = {-60.0f, -160.0f, -260.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        const Host::RectTransform* rect = Button(i)->RectTransform();
        EXPECT_FLOAT_EQ(rect->width(), 360.0f) << i;
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 200.0f) << i;
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, ys[i]) << i;
        EXPECT_EQ(Button(i)->Label->text, names[i]);
        EXPECT_EQ(Button(i)->Language, languages[i]);
        EXPECT_TRUE(Button(i)->sceneObject().activeSelf());
    }
    // The cursor's path is a chain from close through the three languages to apply, and the links
    // down and up must agree with each other.
    EXPECT_EQ(panel->CloseBtn->Navigation->Bottom, Button(0));
    EXPECT_EQ(Button(0)->Navigation->Top, panel->CloseBtn);
    EXPECT_EQ(Button(0)->Navigation->Bottom, Button(1));
    EXPECT_EQ(Button(1)->Navigation->Top, Button(0));
    EXPECT_EQ(Button(2)->Navigation->Bottom, panel->ApplyBtn);
    EXPECT_EQ(panel->ApplyBtn->Navigation->Top, Button(2));
}

// A preview switches the language and the stored setting at once; leaving without an apply puts the first
// back, an apply keeps the choice and is told once.
TEST_F(LanguagePanelTest, APreviewIsUndoneOnLeavingAndKeptByApply) {
    ASSERT_EQ(Language(), Host::SystemLanguage::English);
    Interface().Show(panel);
    EXPECT_EQ(Marked(), "*..");
    EXPECT_EQ(panel->Selected(), Button(0));

    // A click on a language is already the preview; nothing has been applied yet.
    Click(Button(1));
    EXPECT_EQ(Language(), Host::SystemLanguage::French);
    EXPECT_EQ(Stored(), Host::SystemLanguage::French);
    EXPECT_EQ(Marked(), ".*.");
    EXPECT_EQ(panel->Selected(), panel->ApplyBtn) << "the cursor jumps to apply";
    // Closing without an apply has to undo the current language and the stored setting together,
    // or the next start would use a language nobody confirmed.
    Click(panel->CloseBtn);
    EXPECT_EQ(Interface().ActivePanel(), base);
    EXPECT_EQ(Language(), Host::SystemLanguage::English);
    EXPECT_EQ(Stored(), Host::SystemLanguage::English);
    EXPECT_EQ(applied, 0);

    // The same choice again, this time applied. The panel returns as before, but the choice stays.
    Interface().Show(panel);
    Click(Button(1));
    Click(panel->ApplyBtn);
    EXPECT_EQ(Interface().ActivePanel(), base);
    EXPECT_EQ(Language(), Host::SystemLanguage::French);
    EXPECT_EQ(Stored(), Host::SystemLanguage::French);
    EXPECT_EQ(applied, 1);

    Interface().Show(panel);
    EXPECT_EQ(Marked(), ".*.") << "shown with the applied one";
    Click(Button(2));
    // Leaves without the close button, so the undo must hang on the panel's going and not on that
    // button. It goes back to French, as the language to restore is taken anew at each showing.
    Interface().ReturnToPreviousPanel();
    EXPECT_EQ(Language(), Host::SystemLanguage::French) << "back to the language it was shown with";
}

// Up from apply leads to the language just clicked until the cursor leaves apply, then to the last again.
TEST_F(LanguagePanelTest, UpFromApplyLeadsToTheClickedLanguageUntilTheCursorLeaves) {
    Interface().Show(panel);
    // The last button is the usual way up from apply. Clicking the first one bends the link, so
    // the cursor can go straight back to it.
    Click(Button(0));
    EXPECT_EQ(panel->ApplyBtn->Navigation->Top, Button(0));
    // Moving the cursor off apply is what resets the link to the last button.
    panel->ManualSelect(panel->CloseBtn);
    EXPECT_EQ(panel->ApplyBtn->Navigation->Top, Button(2));
}

// The selected language is scrolled into the middle where it can be; a list that fits stays at the top.
TEST_F(LanguagePanelTest, SelectingALanguageScrollsItIntoView) {
    Interface().Show(panel);
    struct Case {
        float viewport;
        std::size_t button;
        float position;
    };
    // The content is 320 high, so a viewport of 200 leaves 120 to scroll. Centring button 1, at
    // 160, needs 160 - 100 = 60, half the way, or 0.5. Button 2 would need 160 and is held at 120,
    // which is 0. Button 0 would need -40 and is held at 0, which is 1.
    const Case cases[] = {{200, 2, 0.0f}, {200, 1, 0.5f}, {200, 0, 1.0f}, {320, 1, 1.0f}, {400, 1, 1.0f}};
    for (const Case& c : cases) {
        panel->ScrollRect->viewport->sizeDelta = {400, c.viewport};
        // The cursor leaves the list between cases. The last two cases select the same button,
        // which would otherwise be no change of selection.
        panel->ManualSelect(panel->CloseBtn);
        panel->ManualSelect(Button(c.button));
        EXPECT_FLOAT_EQ(panel->ScrollRect->verticalNormalizedPosition(), c.position) << c.viewport << " " << c.button;
        // At a viewport of 320 there is nothing to scroll, and dividing by that range of 0 would
        // put the content at a place that is not a number.
        EXPECT_TRUE(std::isfinite(panel->ScrollRect->content->anchoredPosition.y)) << c.viewport;
    }
}


// A settings panel of every control over the common part's dialogs: four tabs whose buttons sit at x 100,
// 200, 300, 400, the frame-rate and resolution groups of three buttons each, both volume groups.
class SettingsPanelTest : public MenuPanelsTest {
protected:
    // Platform and player are passed on to the base fixture, so that the cloud tests can use the
    // same panel with a signed-in player.
    explicit SettingsPanelTest(const std::string& platform = "Headless", const std::string& player = "")
        : MenuPanelsTest(platform, player) {
        panel = Make<UI::UISettingsPanel>("Settings");
        panel->Background = Control<UI::UIBackground>(panel, "Background");
        panel->CloseBtn = Control(panel, "CloseBtn");
        panel->TabsButtonsGroup = Group(panel->sceneObject(), "TabsButtonsGroup", 4);
        panel->TabSelectorRoot = Object("TabSelectorRoot", &panel->sceneObject().transform())->GetComponent<Host::RectTransform>();
        // The two arrays hold the addresses of the panel's fields in the same tab order, so index
        // i fills a button and the tab that belongs to it.
        UI::UIRadioButton** tabButtons[] = {&panel->PlayerTabBtn, &panel->InputTabBtn, &panel->SoundTabBtn, &panel->GraphicsTabBtn};
        Host::SceneObject** tabs[] = {&panel->PlayerTab, &panel->InputTab, &panel->SoundTab, &panel->GraphicsTab};
        // The buttons get different x positions, or the marker's move from one to another could
        // not be seen.
        for (std::size_t i = 0; i < 4; ++i) {
            *tabButtons[i] = panel->TabsButtonsGroup->Buttons[i];
            (*tabButtons[i])->RectTransform()->anchoredPosition = {100.0f * static_cast<float>(i + 1), 30.0f};
            *tabs[i] = Object("Tab" + std::to_string(i), &panel->sceneObject().transform());
        }
        panel->SelectLanguageMenuBtn = Control(panel, "SelectLanguageMenuBtn");
        panel->ResetGameProgressBtn = Control(panel, "ResetGameProgressBtn");
        panel->SaveToCloudBtn = Control(panel, "SaveToCloudBtn");
        panel->LoadFromCloudBtn = Control(panel, "LoadFromCloudBtn");
        panel->LanguageBtnLabel = Object("LanguageBtnLabel", &panel->sceneObject().transform())->AddComponent<Host::Text>();
        panel->ShowScreenInputSetupMenuBtn = Control(panel, "ShowScreenInputSetupMenuBtn");
        panel->ShowJoystickInputSetupMenuBtn = Control(panel, "ShowJoystickInputSetupMenuBtn");
        panel->ShowKeyboardInputSetupMenuBtn = Control(panel, "ShowKeyboardInputSetupMenuBtn");
        panel->EffectsMuteBtn = Control(panel, "EffectsMuteBtn");
        // The icon is the image that Control put on the button's own object.
        panel->EffectsMuteButtonImage = panel->EffectsMuteBtn->sceneObject().GetComponent<Host::Image>();
        panel->EffectsMuteOnButtonIcon = &mutedIcon;
        panel->EffectsMuteOffButtonIcon = &soundIcon;
        panel->EffectVolumeSlider = Object("EffectVolumeSlider", &panel->sceneObject().transform())->AddComponent<Host::Slider>();
        panel->MusicVolumeMuteBtn = Control(panel, "MusicVolumeMuteBtn");
        panel->MusicMuteButtonImage = panel->MusicVolumeMuteBtn->sceneObject().GetComponent<Host::Image>();
        panel->MusicMuteOnButtonIcon = &mutedIcon;
        panel->MusicMuteOffButtonIcon = &soundIcon;
        panel->MusicVolumeSlider = Object("MusicVolumeSlider", &panel->sceneObject().transform())->AddComponent<Host::Slider>();
        panel->FpsButtonsGroup = Group(panel->sceneObject(), "FpsButtonsGroup", 3);
        panel->ResolutionScaleButtonsGroup = Group(panel->sceneObject(), "ResolutionScaleButtonsGroup", 3);
        panel->ShowFPSButton = Control(panel, "ShowFPSButton");
        panel->ShowFPSButtonIcon = panel->ShowFPSButton->sceneObject().GetComponent<Host::Image>();
        panel->ShowFPSButtonIconEnable = &onIcon;
        panel->ShowFPSButtonIconDisable = &offIcon;
        // The panel is woken after the last control is in place, because its creation already
        // chooses a tab and sets the frame-counter icon.
        Wake(panel);
    }
    // Makes a row of radio buttons as children of one group object. Their order in the list is
    // what the settings are mapped to.
    UI::UIRadioButtonsGroup* Group(Host::SceneObject& parent, const std::string& name, int count) {
        Host::SceneObject* object = Object(name, &parent.transform());
        auto* group = object->AddComponent<UI::UIRadioButtonsGroup>();
        for (int i = 0; i < count; ++i) {
            Host::SceneObject* button = Object(name + std::to_string(i), &object->transform());
            button->AddComponent<Host::Image>();
            group->Buttons.push_back(button->AddComponent<UI::UIRadioButton>());
        }
        return group;
    }
    // Fetches the store from the application. The panel gets no store from the tests, so both work
    // on the one the application holds.
    static Core::Storage::UserSettingsInfo& Settings() {
        return *ApplicationController::Instance()->UserSettingsInfo();
    }
    // Which buttons of a group show pressed.
    static std::string Pressed(const UI::UIRadioButtonsGroup& group) {
        std::string marks;
        for (const UI::UIRadioButton* button : group.Buttons) marks += button->IsPressed() ? '*' : '.';
        return marks;
    }
    // One sign per tab in the order player, input, sound, graphics.
    std::string ActiveTabs() const {
        std::string marks;
        for (const Host::SceneObject* tab : {panel->PlayerTab, panel->InputTab, panel->SoundTab, panel->GraphicsTab})
            marks += tab->activeSelf() ? '*' : '.';
        return marks;
    }

    UI::UISettingsPanel* panel = nullptr;
    // Four empty sprites, told apart by address to see which icon a button shows.
    Host::Sprite mutedIcon, soundIcon, onIcon, offIcon;
};

// The player tab shows from creation; a tab button shows its tab alone and moves the marker under itself.
TEST_F(SettingsPanelTest, ATabButtonShowsItsTabAloneWithTheMarkerUnderIt) {
    EXPECT_EQ(ActiveTabs(), "*...");
    EXPECT_EQ(Pressed(*panel->TabsButtonsGroup), "*...");
    EXPECT_FLOAT_EQ(panel->TabSelectorRoot->anchoredPosition.x, 100.0f);
    Interface().Show(panel);
    // The cases run out of tab order and end on the player tab, so the tab from creation is also
    // reached by a click.
    const std::pair<UI::UIRadioButton*, const char*> cases[] = {
        {panel->SoundTabBtn, "..*."}, {panel->GraphicsTabBtn, "...*"}, {panel->InputTabBtn, ".*.."}, {panel->PlayerTabBtn, "*..."}};
    for (const auto& [button, tabs] : cases) {
        Click(button);
        EXPECT_EQ(ActiveTabs(), tabs);
        EXPECT_EQ(Pressed(*panel->TabsButtonsGroup), tabs);
        EXPECT_EQ(panel->TabSelectorRoot->anchoredPosition, button->RectTransform()->anchoredPosition) << tabs;
    }
}

// The groups' buttons map to the settings and back: a showing presses the button of the stored value, a value
// outside the three the first frame-rate button or the last resolution button; a press stores its value.
TEST_F(SettingsPanelTest, TheRadioGroupsMapToTheStoredFrameRateAndResolution) {
    using Core::Storage::Performance;
    using Core::Storage::ResolutionScale;
    // 45 is not one of the named values. It falls to the first button, whereas an unknown
    // resolution falls to the last.
    const std::pair<Performance, const char*> fps[] = {
        {Performance::Fps30, "*.."}, {Performance::Fps60, ".*."}, {Performance::FpsMax, "..*"}, {static_cast<Performance>(45), "*.."}};
    for (const auto& [value, pressed] : fps) {
        Settings().SetPerformance(value);
        Interface().Show(panel);
        EXPECT_EQ(Pressed(*panel->FpsButtonsGroup), pressed) << static_cast<int>(value);
        // The panel reads the store when it is shown, so it must be down before the next value is
        // tried.
        Interface().ReturnToPreviousPanel();
    }
    const std::pair<ResolutionScale, const char*> scales[] = {
        {ResolutionScale::Half, "*.."}, {ResolutionScale::ThreeQuarter, ".*."}, {ResolutionScale::One, "..*"}, {static_cast<ResolutionScale>(7), "..*"}};
    for (const auto& [value, pressed] : scales) {
        Settings().SetResolutionScale(value);
        Interface().Show(panel);
        EXPECT_EQ(Pressed(*panel->ResolutionScaleButtonsGroup), pressed) << static_cast<int>(value);
        Interface().ReturnToPreviousPanel();
    }
    // 45 was the last value set in the first loop, and it has survived several showings. A panel
    // that wrote back the button it shows pressed would have replaced it.
    EXPECT_EQ(Settings().Performance(), static_cast<Performance>(45)) << "showing stores nothing";

    Interface().Show(panel);
    const Performance pressedFps[] = {Performance::Fps30, Performance::Fps60, Performance::FpsMax};
    const ResolutionScale pressedScale[] = {ResolutionScale::Half, ResolutionScale::ThreeQuarter, ResolutionScale::One};
    // The resolution still holds the unknown 7, for which the last button shows pressed already.
    // Pressing that button must store One all the same.
    for (std::size_t i : {2u, 0u, 1u}) {
        Click(panel->FpsButtonsGroup->Buttons[i]);
        EXPECT_EQ(Settings().Performance(), pressedFps[i]) << i;
        Click(panel->ResolutionScaleButtonsGroup->Buttons[i]);
        EXPECT_EQ(Settings().ResolutionScale(), pressedScale[i]) << i;
    }
}

// Each volume group: the slider at 0 shows the muted icon, the mute button then unmutes at volume 1 and the
// slider follows; muting shows the icon and puts the slider at 0 while the volume stays.
TEST_F(SettingsPanelTest, TheVolumeControlsFollowTheStoreAndAMuteOfSilenceUnmutesAtFull) {
    // Puts the controls and the store's values of one volume side by side, so that the same steps
    // run for effects and for music.
    struct Group {
        const char* name;
        Host::Slider* slider;
        UI::UIButton* mute;
        Host::Image* icon;
        // The values are functions and not copies, so each check reads the store as it is at that
        // moment.
        std::function<float()> volume;
        std::function<bool()> muted;
    };
    Core::Storage::UserSettingsInfo& settings = Settings();
    const Group groups[] = {
        {"effects", panel->EffectVolumeSlider, panel->EffectsMuteBtn, panel->EffectsMuteButtonImage,
         [&settings] { return settings.EffectsVolume(); }, [&settings] { return settings.EffectsMute(); }},
        {"music", panel->MusicVolumeSlider, panel->MusicVolumeMuteBtn, panel->MusicMuteButtonImage,
         [&settings] { return settings.MusicVolume(); }, [&settings] { return settings.MusicMute(); }},
    };
    Interface().Show(panel);
    for (const Group& g : groups) {
        EXPECT_FLOAT_EQ(g.slider->value(), 0.5f) << g.name << ": the stored volume from the showing";
        EXPECT_EQ(g.icon->sprite, &soundIcon) << g.name;
        // Moving the slider to 0 counts as muting: the volume becomes 0 and the store reports it
        // as muted.
        g.slider->SetValue(0.0f);
        EXPECT_FLOAT_EQ(g.volume(), 0.0f) << g.name;
        EXPECT_TRUE(g.muted()) << g.name;
        EXPECT_EQ(g.icon->sprite, &mutedIcon) << g.name;
        // Lifting the mute at volume 0 would still be silent, so the volume goes to 1 along with
        // it.
        Click(g.mute);
        EXPECT_FALSE(g.muted()) << g.name;
        EXPECT_FLOAT_EQ(g.volume(), 1.0f) << g.name;
        EXPECT_FLOAT_EQ(g.slider->value(), 1.0f) << g.name;
        EXPECT_EQ(g.icon->sprite, &soundIcon) << g.name;
        g.slider->SetValue(0.25f);
        // The mute moves the slider to 0, but that move must not be stored as a new volume. The
        // 0.25 has to stay for when the mute is lifted.
        Click(g.mute);
        EXPECT_TRUE(g.muted()) << g.name;
        EXPECT_FLOAT_EQ(g.volume(), 0.25f) << g.name;
        EXPECT_FLOAT_EQ(g.slider->value(), 0.0f) << g.name;
        EXPECT_EQ(g.icon->sprite, &mutedIcon) << g.name;
    }
}

// Showings and hidings many times over leave one handler of each volume event while shown and none while
// hidden; a hidden panel no longer follows the store.
TEST_F(SettingsPanelTest, ManyShowingsLeaveOneVolumeSubscriptionWhileShownAndNoneWhileHidden) {
    Core::Storage::UserSettingsInfo& settings = Settings();
    // Other parts of the application may listen to these events too, so the counts are taken first
    // and compared with.
    const std::size_t effects = settings.OnEffectsVolumeChanged.Count();
    const std::size_t music = settings.OnMusicVolumeChanged.Count();
    for (int i = 0; i < 5; ++i) {
        Interface().Show(panel);
        EXPECT_EQ(settings.OnEffectsVolumeChanged.Count(), effects + 1) << i;
        EXPECT_EQ(settings.OnMusicVolumeChanged.Count(), music + 1) << i;
        Interface().ReturnToPreviousPanel();
        // A handler left behind would add up with each showing and call a hidden panel, so the
        // count must be back at its start after each hiding.
        EXPECT_EQ(settings.OnEffectsVolumeChanged.Count(), effects) << i;
        EXPECT_EQ(settings.OnMusicVolumeChanged.Count(), music) << i;
    }
    // The slider still shows 0.5 although the store now holds 0; the hidden panel catches up at
    // its next showing.
    settings.SetEffectsVolume(0.0f);
    EXPECT_FLOAT_EQ(panel->EffectVolumeSlider->value(), 0.5f);
    EXPECT_EQ(panel->EffectsMuteButtonImage->sprite, &soundIcon);
}

// The frame-counter button flips the setting and its icon; the language button names the current language,
// following a change only while the panel is shown.
TEST_F(SettingsPanelTest, TheFrameCounterAndLanguageButtonsShowTheirSettings) {
    EXPECT_EQ(panel->ShowFPSButtonIcon->sprite, &offIcon) << "from creation";
    // The setting changes while the panel is down, so the right icon must come from the showing.
    Settings().SetShowFps(true);
    Interface().Show(panel);
    EXPECT_EQ(panel->ShowFPSButtonIcon->sprite, &onIcon);
    Click(panel->ShowFPSButton);
    EXPECT_FALSE(Settings().ShowFps());
    EXPECT_EQ(panel->ShowFPSButtonIcon->sprite, &offIcon);
    // A second press goes back, which shows that the button flips the stored value and does not
    // just clear it.
    Click(panel->ShowFPSButton);
    EXPECT_TRUE(Settings().ShowFps());
    EXPECT_EQ(panel->ShowFPSButtonIcon->sprite, &onIcon);

    using Core::Localization::LocalizationManager;
    EXPECT_EQ(panel->LanguageBtnLabel->text, "English");
    // The language is changed past the panel, so the label has to follow the language's own event.
    LocalizationManager::SetLanguage(Host::SystemLanguage::German);
    EXPECT_EQ(panel->LanguageBtnLabel->text, "Deutsch");
    Interface().ReturnToPreviousPanel();
    LocalizationManager::SetLanguage(Host::SystemLanguage::French);
    EXPECT_EQ(panel->LanguageBtnLabel->text, "Deutsch") << "not followed while hidden";
    // The showing reads the name afresh and so makes up for the change to French that the hidden
    // panel missed.
    Interface().Show(panel);
    EXPECT_EQ(panel->LanguageBtnLabel->text, "Fran\xc3\xa7" "ais");
}

// The player and input tabs' buttons open their panels: the language list as a popup for the button, the
// others in place of the settings.
TEST_F(SettingsPanelTest, ThePlayerAndInputButtonsOpenTheirPanels) {
    UI::UICommonPart& common = *Interface().CommonPart;
    struct Case {
        UI::UIButton* button;
        UI::UIPanel* opened;
        bool popup;
    };
    // The panels opened here belong to the loaded common part and are not made by the fixture.
    const Case cases[] = {
        {panel->SelectLanguageMenuBtn, common.SelectLanguagePanel, true},
        {panel->ResetGameProgressBtn, common.ResetProgressConfirmationPanel, false},
        {panel->ShowScreenInputSetupMenuBtn, common.ScreenInputSetupPanel, false},
        {panel->ShowJoystickInputSetupMenuBtn, common.JoystickInputSetupPanel, false},
        {panel->ShowKeyboardInputSetupMenuBtn, common.KeyboardInputSetupPanel, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.button->sceneObject().name();
        ASSERT_NE(c.opened, nullptr) << name << ": the content's common part has the panel";
        Interface().Show(panel);
        Click(c.button);
        EXPECT_EQ(Interface().ActivePanel(), c.opened) << name;
        // The list of popups must be empty unless the case is a popup. A panel shown in place of
        // the settings leaves none.
        EXPECT_EQ(Interface().Popups().empty(), !c.popup) << name;
        if (c.popup) {
            // The popup knows the button that opened it as its sender.
            EXPECT_EQ(c.opened->Sender(), c.button) << name;
        }
        // Everything is hidden and the base panel shown again, so that neither a popup nor a stack
        // of panels reaches the next case.
        Interface().HideAll();
        Interface().Show(base);
    }
}

// The cloud sequences on Android with a player signed in, on the content's dialogs.
class CloudSequencesTest : public SettingsPanelTest {
protected:
    // Both are needed for the dialogs to come up: a platform with game services and a player who
    // is signed in from the start.
    CloudSequencesTest() : SettingsPanelTest("Android", "Tester") {}
    static UI::UICommonPart& Common() { return *Interface().CommonPart; }
    // Waits until the dialog is the active panel and then presses its button. The two frames after
    // it let the waiting sequence go on. A dialog that does not come up is reported with the name
    // of the panel that is up instead.
    void Answer(UI::UIPanel* dialog, UI::UIButton* button) {
        ASSERT_TRUE(RunUntil([&] { return Interface().ActivePanel() == dialog; }, 600))
            << dialog->Name() << " is not up but " << (Interface().ActivePanel() ? Interface().ActivePanel()->Name() : "nothing");
        Click(button);
        Frames(2);
    }
    // The offline cloud is a folder in the test's data, so whether something was saved can be read
    // from the disk.
    bool CloudHolds() const { return std::filesystem::exists(mData / "cloud" / "Cogmire.dat"); }
    std::string Scene() { return engine->scenes().activeScene()->name(); }
};

// Declining the warning ends the save with the cloud untouched; confirming saves and shows the success.
TEST_F(CloudSequencesTest, ADeclinedSaveWarningNeverReachesTheCloud) {
    ASSERT_TRUE(ApplicationController::Instance()->IsAuthenticated());
    Interface().Show(panel);
    Click(panel->SaveToCloudBtn);
    Answer(Common().SaveToCloudWarningPanel, Common().SaveToCloudWarningPanel->CancelBtn);
    // Thirty more frames give a save that went on in spite of the refusal the time to write its
    // file.
    Frames(30);
    EXPECT_FALSE(CloudHolds());
    EXPECT_EQ(Interface().ActivePanel(), panel);

    // The same button must work again after a declined save, so nothing may be left locked or
    // waiting.
    Click(panel->SaveToCloudBtn);
    Answer(Common().SaveToCloudWarningPanel, Common().SaveToCloudWarningPanel->ConfirmBtn);
    Answer(Common().SaveToCloudSuccessPanel, Common().SaveToCloudSuccessPanel->ConfirmBtn);
    EXPECT_TRUE(CloudHolds());
    EXPECT_EQ(Interface().ActivePanel(), panel);
    // No detached task may be left over, as it would go on waiting behind the panel.
    EXPECT_EQ(engine->tasks().detachedCount(), 0u) << "the sequence ended";
}

// The developer panel's Save writes the cloud and its Load reads it; a failing load ends in the log as an
// exception with the panel still up.
TEST_F(CloudSequencesTest, TheDeveloperPanelSavesWithSaveAndLoadsWithLoad) {
    auto* developers = Make<Assets::Scripts::DevTools::UIDevelopersPanel>("Developers");
    developers->Save = Control(developers, "Save");
    developers->Load = Control(developers, "Load");
    Wake(developers);
    Interface().Show(developers);
    // The cloud is still empty, so this load finds nothing. It must not create the file either.
    Click(developers->Load);
    ASSERT_TRUE(RunUntil([&] { return !developers->CloudOperationRunning(); }, 2000));
    EXPECT_FALSE(CloudHolds()) << "Load only reads";
    Click(developers->Save);
    ASSERT_TRUE(RunUntil([&] { return !developers->CloudOperationRunning(); }, 2000));
    EXPECT_TRUE(CloudHolds());

    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the next press reads it.
    std::ofstream(mData / "cloud" / "Cogmire.dat", std::ios::binary | std::ios::trunc) << "not a saved game";
    // The text of the exceptions is kept from before, since the earlier load may have logged some
    // already.
    const std::string before = ExceptionsText();
    Click(developers->Load);
    ASSERT_TRUE(RunUntil([&] { return !developers->CloudOperationRunning(); }, 2000));
    EXPECT_NE(ExceptionsText(), before) << "the failed load is logged as an exception";
    EXPECT_EQ(Interface().ActivePanel(), developers);
}

// A press while a cloud operation runs is refused with a log line, so two writes of the stores never race; a
// failing save ends in the log as an ordinary message with the panel still up.
TEST_F(CloudSequencesTest, TheDeveloperPanelRefusesASecondCloudPressAndLogsAFailedSave) {
    auto* developers = Make<Assets::Scripts::DevTools::UIDevelopersPanel>("Developers");
    developers->Save = Control(developers, "Save");
    developers->Load = Control(developers, "Load");
    Wake(developers);
    Interface().Show(developers);
    {
        // The platform answers only when the test delivers, so the save is still under way at the next press.
        Host::ScriptedGameServices platform(Host::OnlineServices::OfflineGames());
        // Puts the scripted services in and takes them out again when the block ends, even when an
        // assertion leaves the test early. It is declared after the platform and so destroyed
        // before it, which keeps a dead platform from staying installed.
        struct Installed {
            explicit Installed(Host::IGameServices* services) { Host::OnlineServices::SetGameServices(services); }
            ~Installed() { Host::OnlineServices::SetGameServices(nullptr); }
        } installed(&platform);
        // Answers must be held before the first press, or the save could be finished by the time
        // of the second.
        platform.HoldAnswers(true);
        const std::string refused = "A cloud operation is still running; the press is ignored.";
        Click(developers->Save);
        Frames(2);
        ASSERT_TRUE(developers->CloudOperationRunning());
        // The press on Load comes while the save still waits for its answer, and it must be
        // refused and not queued.
        Click(developers->Load);
        EXPECT_TRUE(Logged(refused, Host::LogKind::Log));
        ASSERT_TRUE(RunUntil(
            [&] {
                // The answers are delivered at each look and not just once, so a request made
                // after an earlier answer gets its own as well.
                platform.DeliverAnswers();
                return !developers->CloudOperationRunning();
            },
            2000));
        EXPECT_TRUE(CloudHolds()) << "the save went on alone";
        // The count of reads shows that the refused load did not run later either, after the save
        // had ended.
        EXPECT_EQ(platform.Counts().Reads, 0) << "the refused load never read the cloud";
    }

    // The folder is replaced by a plain file of the same name. No file can be created below it, so
    // the save must fail when it opens its target.
    std::filesystem::remove_all(mData / "cloud");
    std::ofstream(mData / "cloud", std::ios::binary) << "a file where the folder goes";
    // The number of messages is kept, so that just those logged from here on are searched for the
    // error.
    const std::size_t before = Messages(Host::LogKind::Log).size();
    const std::string exceptions = ExceptionsText();
    Click(developers->Save);
    ASSERT_TRUE(RunUntil([&] { return !developers->CloudOperationRunning(); }, 2000));
    const std::vector<std::string> logged = Messages(Host::LogKind::Log);
    EXPECT_NE(std::find(logged.begin() + static_cast<std::ptrdiff_t>(before), logged.end(),
                        "File opening error: InternalError."),
              logged.end())
        << "the failed save is logged";
    EXPECT_EQ(ExceptionsText(), exceptions) << "as an ordinary message";
    EXPECT_EQ(Interface().ActivePanel(), developers);
}

// A load whose task fails shows the failure and stops: no success dialog, no level change. A good load shows
// the success and then loads the level the progress leads to.
TEST_F(CloudSequencesTest, AFailedLoadShowsItsFailureAndNeverChangesLevel) {
    // The scene's name is kept at the start, as a change of level is recognised by a different
    // name.
    const std::string scene = Scene();
    // Nothing has been saved yet, so the folder has to be made before the damaged file can be put
    // into it.
    std::filesystem::create_directories(mData / "cloud");
    std::ofstream(mData / "cloud" / "Cogmire.dat", std::ios::binary) << "not a saved game";
    Interface().Show(panel);
    Click(panel->LoadFromCloudBtn);
    Answer(Common().LoadFromCloudWarningPanel, Common().LoadFromCloudWarningPanel->ConfirmBtn);
    Answer(Common().LoadFromCloudFailedPanel, Common().LoadFromCloudFailedPanel->ConfirmBtn);
    // Sixty frames, nearly a second, leave room for a success dialog or a change of level that
    // should not come.
    Frames(60);
    EXPECT_FALSE(Common().LoadProgressFromCloudSuccessPanel->Active());
    EXPECT_EQ(Scene(), scene);
    EXPECT_EQ(engine->tasks().detachedCount(), 0u);
    EXPECT_NE(ExceptionsText().find("damaged"), std::string::npos) << "the task's failure is logged";

    // A real save replaces the damaged file, so the second load goes through the same buttons with
    // good data. It must be finished before the load is pressed.
    Host::Task<void> save = ApplicationController::Instance()->SaveProgressToCloud();
    ASSERT_TRUE(Finish(save));
    Click(panel->LoadFromCloudBtn);
    Answer(Common().LoadFromCloudWarningPanel, Common().LoadFromCloudWarningPanel->ConfirmBtn);
    // The success has to be confirmed first; the level changes after that answer.
    Answer(Common().LoadProgressFromCloudSuccessPanel, Common().LoadProgressFromCloudSuccessPanel->ConfirmBtn);
    EXPECT_TRUE(RunUntil([&] { return Scene() != scene; }, 2000)) << "the level the progress leads to loads";
}


// A start menu of every button over the base panel, shown, on a device whose remote configuration asks for
// the version given; the application runs 1.0.2.7.
class StartupPanelTest : public MenuPanelsTest {
protected:
    // The remote values go through to the base fixture, which sets them before the application
    // starts. By default there are none, so no minimum version applies.
    explicit StartupPanelTest(const std::vector<std::pair<std::string, std::string>>& remote = {})
        : MenuPanelsTest("Headless", "", remote) {
        menu = Make<UI::UIStartupPanel>("Startup");
        menu->Background = Control<UI::UIBackground>(menu, "Background");
        // Pairs each button field with its object's name, so that one loop can fill them through
        // pointers to members.
        for (auto [field, name] : {std::pair{&UI::UIStartupPanel::ContinueBtn, "ContinueBtn"},
                                   {&UI::UIStartupPanel::SettingBtn, "SettingBtn"},
                                   {&UI::UIStartupPanel::AboutBtn, "AboutBtn"},
                                   {&UI::UIStartupPanel::RateUsBtn, "RateUsBtn"},
                                   {&UI::UIStartupPanel::OpenDiscordChatBtn, "OpenDiscordChatBtn"},
                                   {&UI::UIStartupPanel::AchievementBtn, "AchievementBtn"},
                                   {&UI::UIStartupPanel::LeaderBoardBtn, "LeaderBoardBtn"}})
            menu->*field = Control(menu, name);
        menu->VersionLabel = Object("VersionLabel", &menu->sceneObject().transform())->AddComponent<Host::Text>();
        Wake(menu);
        Interface().Show(menu);
    }
    // Raises the input event itself, so the menu receives Esc the way it does from a device.
    static void Esc() {
        ApplicationController::Instance()->InputManager()->OnInputActionStarted.Raise(Core::Input::InputAction::Esc);
    }
    UI::UIStartupPanel* menu = nullptr;
};

class StartupPanelWithNewerMinimumTest : public StartupPanelTest {
protected:
    StartupPanelWithNewerMinimumTest()
        : StartupPanelTest({{"MinVersion_Standalone", "99.0"}, {"MinVersion_Android", "1.0.0.1"}}) {}
};

class StartupPanelWithAndroidMinimumTest : public StartupPanelTest {
protected:
    // The other way round: a high minimum for Android alone. This platform has none of its own and
    // must not borrow that one.
    StartupPanelWithAndroidMinimumTest() : StartupPanelTest({{"MinVersion_Android", "99.0"}}) {}
};

// Below this platform's minimum, Continue and Esc open the update notice as a popup over the menu, which stays.
TEST_F(StartupPanelWithNewerMinimumTest, ContinueAndEscOpenTheUpdateNoticeAndTheMenuStays) {
    UI::UIPanel* notice = Interface().CommonPart->UpdateVersionPanel;
    ASSERT_NE(notice, nullptr);
    // Both ways out of the menu are tried, because a check on the button alone would let Esc slip
    // past the notice.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"continue", [this] { Click(menu->ContinueBtn); }}, {"Esc", [] { Esc(); }}};
    for (const auto& [name, leave] : ways) {
        leave();
        EXPECT_EQ(Interface().ActivePanel(), notice) << name;
        // Exactly one popup may be up. In the second round a notice left over from the first would
        // show as two.
        EXPECT_EQ(Interface().Popups(), std::vector<UI::UIPanel*>{notice}) << name;
        Interface().ReturnToPreviousPanel();
        EXPECT_EQ(Interface().ActivePanel(), menu) << name << ": the menu stays underneath";
    }
}

// The minimum of another platform, or none at all, lets the player on: both leave the menu.
TEST_F(StartupPanelWithAndroidMinimumTest, AnotherPlatformsMinimumLetsThePlayerOn) {
    Click(menu->ContinueBtn);
    EXPECT_EQ(Interface().ActivePanel(), base);
    EXPECT_TRUE(Interface().Popups().empty());
    // The menu has left after Continue, so it is shown again before Esc is tried.
    Interface().Show(menu);
    Esc();
    EXPECT_EQ(Interface().ActivePanel(), base);
    EXPECT_TRUE(Interface().Popups().empty());
}

// Settings, about and rating show over the menu, which hides, with the menu as sender; the game is paused
// then, and unpaused by the menu's leaving before.
TEST_F(StartupPanelTest, TheDialogsOfTheMenuShowInItsPlaceAndPauseTheGame) {
    EXPECT_EQ(menu->VersionLabel->text, "1.0.2.7");
    // A freshly shown menu does not pause by itself. Its background stays off and time runs at 1,
    // which is the starting point for the pauses checked below.
    EXPECT_FALSE(menu->Background->sceneObject().activeSelf()) << "no hero in an interaction: no pause";
    EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
    UI::UICommonPart& common = *Interface().CommonPart;
    const std::pair<UI::UIButton*, UI::UIPanel*> cases[] = {
        {menu->SettingBtn, common.SettingsPanel}, {menu->AboutBtn, common.AboutPanel}, {menu->RateUsBtn, common.RateUsPanel}};
    for (const auto& [button, dialog] : cases) {
        const std::string name = button->sceneObject().name();
        ASSERT_NE(dialog, nullptr) << name;
        // -1 is no scale the game uses, so it shows up if the menu's leaving is not reported at
        // all.
        float scaleWhenLeft = -1.0f;
        // The scale is caught while the menu is leaving. After the click it is too late to see, as
        // the dialog has paused the game again by then.
        Nodus::Subscription left = menu->OnDeactivate.Subscribe([&](UI::UIPanel*) { scaleWhenLeft = engine->time().timeScale(); });
        // The pause is set by hand beforehand; at a scale of 1 it could not be seen whether the
        // menu's leaving lifts it.
        engine->time().SetTimeScale(0.0f);
        Click(button);
        EXPECT_FLOAT_EQ(scaleWhenLeft, 1.0f) << name << ": the menu's leaving unpauses";
        EXPECT_EQ(Interface().ActivePanel(), dialog) << name;
        // The sender is the menu itself, whereas the language popup of the settings has its button
        // as sender.
        EXPECT_EQ(dialog->Sender(), menu) << name;
        EXPECT_FALSE(menu->Active()) << name;
        EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.0f) << name << ": paused under the dialog";
        Interface().ReturnToPreviousPanel();
        EXPECT_EQ(Interface().ActivePanel(), menu) << name;
    }
}

// The chat button opens the chat invitation in the browser; on a platform without game services the
// achievements and leaderboards open nothing and leave their buttons free.
TEST_F(StartupPanelTest, TheChatLinkOpensAndTheServiceScreensNeedGooglePlay) {
    Click(menu->OpenDiscordChatBtn);
    // The whole list is compared, so the press must open this one page and open it just once.
    EXPECT_EQ(engine->application().openedURLs(), std::vector<std::string>{std::string(ApplicationController::ChatInviteLink)});
    for (UI::UIButton* button : {menu->AchievementBtn, menu->LeaderBoardBtn}) {
        Click(button);
        // The presses may start work that runs on over a few frames, so the result is checked
        // after three of them.
        Frames(3);
        EXPECT_EQ(Interface().ActivePanel(), menu) << button->sceneObject().name();
        EXPECT_TRUE(Interface().Popups().empty());
        // A button left locked after the vain attempt could not be pressed again.
        EXPECT_FALSE(button->LockInput());
    }
    EXPECT_EQ(engine->tasks().detachedCount(), 0u);
}

} // namespace
} // namespace MenuPanelsTests
} // namespace ShellTests
