/*
 * Runs the text, scroll and icon effects of the interface and the key capture popup frame by
 * frame, and checks positions, widths, texts and colours against times worked out by hand. The
 * fixture tests build an object inactive, wire its fields, activate it and then let Frames advance
 * the clock, by about a sixtieth of a second a frame. Key presses are queued as device states and
 * reach the code under test in the next frame, so a Queue needs a Frames call after it before its
 * effect can be checked. The popup tests add a panel below the popup and read the lines of its
 * formatter; the font and console tests need no application and create an engine of their own.
 */
#include "support/ShellFixture.h"

#include "game/core/ui/UIController.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UITickerEffect.h"
#include "game/core/ui/inputsetup/LikeConsoleTextFormatter.h"
#include "game/core/ui/inputsetup/UIEditFieldIconController.h"
#include "game/core/ui/inputsetup/UIKeyboardInputSetupProcessPopup.h"
#include "host/core/SceneObject.h"
#include "host/input/InputControl.h"
#include "host/input/InputDevice.h"
#include "host/input/Gamepad.h"
#include "host/input/InputSystem.h"
#include "host/input/Keyboard.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

using namespace Core::UI;

class TextEffectsTest : public ShellTest {
protected:
    TextEffectsTest() : application(StartApplication()) {}

    Host::SceneObject* Object(const std::string& name, Host::Transform* parent, Host::Vector2 size) {
        Host::SceneObject* object = Host::SceneObject::Create(name, parent);
        object->AddComponent<Host::RectTransform>()->sizeDelta = size;
        return object;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The states sent so far are taken in by the coming frame, so the next Queue must
            // start from the device's own state again and not from an old copy.
            mPending.clear();
            engine->loop().RunFrame();
        }
    }
    // Presses or releases one key for the next frame. An event carries the state of the entire
    // keyboard, not of one key, so the key is written into a full copy and the copy is sent.
    void Queue(Host::Key key, bool pressed) {
        Host::InputControl& control = Host::Keyboard::current()->key(key);
        Host::InputDevice& device = control.device();
        std::vector<std::uint8_t> state(device.state().begin(), device.state().end());
        // A second key queued before the same frame builds on the copy sent first. Starting from
        // the device's state, which does not have the first key yet, Z followed by A would arrive
        // as A alone.
        if (const auto it = mPending.find(&device); it != mPending.end()) state = it->second;
        control.WriteValueInto(state, pressed ? 1.0f : 0.0f);
        mPending[&device] = state;
        engine->input().QueueStateEvent(device, state);
    }

    // A 100-unit frame whose text is 20 units a character (the default font at size 40).
    struct Ticker {
        UITickerEffect* Effect;
        Host::Text* Text;
        float X() const { return Effect->TargetTransform->anchoredPosition.x; }
    };
    Ticker MakeTicker(const std::string& text) {
        Host::SceneObject* frame = Object("Frame", nullptr, {100, 30});
        // The frame stays inactive until the viewport, the text and its transform are set, so that
        // the effect starts with its fields in place.
        frame->SetActive(false);
        Host::SceneObject* label = Object("Label", &frame->transform(), {100, 30});
        auto* target = label->AddComponent<Host::Text>();
        target->fontSize = 40;
        target->text = text;
        auto* ticker = frame->AddComponent<UITickerEffect>();
        ticker->ViewportRect = frame->GetComponent<Host::RectTransform>();
        ticker->TargetTransform = label->GetComponent<Host::RectTransform>();
        ticker->Target = target;
        frame->SetActive(true);
        return {ticker, target};
    }

    ApplicationController& application;
    std::map<Host::InputDevice*, std::vector<std::uint8_t>> mPending;
};

TEST(FontAdvanceTest, TextsAreMeasuredByTheirFontSizeAndStyle) {
    Host::Engine engine(Host::EngineOptions{});
    Host::Text text;
    text.text = "abc";
    text.fontSize = 20;
    EXPECT_EQ(MeasureTextWidth(text), 30.0f);
    text.fontStyle = Host::FontStyle::Bold;
    // Bold adds a tenth to each advance: 30 becomes 33.
    EXPECT_FLOAT_EQ(MeasureTextWidth(text), 33.0f);
    // A table of the content: listed characters by their advance, the others not reported.
    Host::Font font;
    font.Characters = "aé";
    font.Advances = {0.25f, 1.0f};
    text.fontAsset = &font;
    text.fontStyle = Host::FontStyle::Normal;
    text.text = "aéa?";
    // At size 20 the two a's take 5 each and the é 20, while the question mark, absent from the
    // table, adds nothing: 5 + 20 + 5 = 30. The é also shows that characters are counted, not
    // bytes.
    EXPECT_EQ(MeasureTextWidth(text), 30.0f);
    font.BoldAdvances = {0.5f, 1.5f};
    text.fontStyle = Host::FontStyle::BoldAndItalic;
    // Bold and italic together use the bold table: 10 + 30 + 10 = 50.
    EXPECT_EQ(MeasureTextWidth(text), 50.0f);
}

// Records the text's place after each frame and finds the turning points of one round in the
// record. Twenty characters of 20 units make 400, so 300 units stick out of the frame of 100.
TEST_F(TextEffectsTest, ATickerThreeHundredUnitsWiderScrollsOutPausesAndComesBack) {
    Ticker ticker = MakeTicker(std::string(20, 'x'));
    EXPECT_TRUE(ticker.Effect->IsAnimating());
    EXPECT_EQ(ticker.Effect->TargetTransform->width(), 400.0f);
    std::vector<std::pair<float, float>> path;
    const float start = engine->time().unscaledTime();
    // 400 frames are about 6.7 seconds, enough for the round of 3 + 1 + 0.667 + 1 seconds and the
    // start of the next.
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        path.emplace_back(engine->time().unscaledTime() - start, ticker.X());
    }
    // When the text is fully out, when it starts back, when it is home and when it leaves again.
    std::vector<float> turns;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float before = path[i - 1].second, now = path[i].second;
        // The size of turns tells which turn is looked for, so the four are found in order. An
        // arrival takes the time of the frame that reaches the end; a departure takes the frame
        // before, the last one at rest.
        if (turns.size() == 0 && now <= -300.0f) turns.push_back(path[i].first);
        if (turns.size() == 1 && now > before) turns.push_back(path[i - 1].first);
        if (turns.size() == 2 && now >= 0.0f) turns.push_back(path[i].first);
        if (turns.size() == 3 && now < before) turns.push_back(path[i - 1].first);
    }
    ASSERT_EQ(turns.size(), 4u);
    // 300 units at 100 a second. The tolerances allow for turns being seen only at whole frames,
    // up to a few frames off.
    EXPECT_NEAR(turns[0], 3.0f, 0.04f);
    EXPECT_NEAR(turns[1] - turns[0], 1.0f, 0.06f);
    // The way back is faster: 300 units in 0.667 seconds are 450 a second.
    EXPECT_NEAR(turns[2] - turns[1], 0.667f, 0.04f);
    EXPECT_NEAR(turns[3] - turns[2], 1.0f, 0.06f);
}

TEST_F(TextEffectsTest, AFittingTickerStaysAndALongerTextStartsAtZero) {
    Ticker ticker = MakeTicker("abc");
    Frames(30);
    EXPECT_FALSE(ticker.Effect->IsAnimating());
    EXPECT_EQ(ticker.X(), 0.0f);
    EXPECT_EQ(ticker.Effect->TargetTransform->width(), 100.0f);
    // Ten characters make 200 units, 100 more than the frame. Marking the text dirty restarts the
    // effect at once, without waiting for a frame.
    ticker.Text->text = std::string(10, 'x');
    ticker.Effect->MarkDirtyText();
    EXPECT_TRUE(ticker.Effect->IsAnimating());
    // Placed at 0, then its first step of the frame.
    const float firstStep = -100.0f * ApplicationController::ClampedUnscaledDeltaTime();
    EXPECT_EQ(ticker.X(), firstStep);
    // Half a second at 100 units a second brings the text to about -50, well past the limit
    // checked.
    Frames(30);
    EXPECT_LT(ticker.X(), -40.0f);

    // Disabled it stops where it is; enabled again it starts over at 0.
    ticker.Effect->SetEnabled(false);
    const float stopped = ticker.X();
    Frames(10);
    EXPECT_FALSE(ticker.Effect->IsAnimating());
    EXPECT_EQ(ticker.X(), stopped);
    ticker.Effect->SetEnabled(true);
    EXPECT_TRUE(ticker.Effect->IsAnimating());
    EXPECT_EQ(ticker.X(), firstStep);
}

TEST_F(TextEffectsTest, AScrollTextStepsThroughItsFrameOnGameTime) {
    Host::SceneObject* frame = Object("Frame", nullptr, {200, 30});
    frame->SetActive(false);
    Host::SceneObject* label = Object("Label", &frame->transform(), {10, 30});
    auto* target = label->AddComponent<Host::Text>();
    target->fontSize = 20;
    target->text = "ab";
    auto* scroll = frame->AddComponent<UIScrollTextEffect>();
    scroll->ViewportRect = frame->GetComponent<Host::RectTransform>();
    scroll->TargetTransform = label->GetComponent<Host::RectTransform>();
    scroll->Target = target;
    frame->SetActive(true);
    auto x = [&] { return scroll->TargetTransform->anchoredPosition.x; };
    // It starts just outside the right edge of the 200-unit frame.
    EXPECT_EQ(x(), 200.0f);
    EXPECT_EQ(scroll->TargetTransform->width(), 20.0f);
    Frames(31);
    // Ten steps of 5 units, one each 0.05 seconds: 200 - 50 = 150. The 31 frames end between the
    // tenth step and the eleventh.
    EXPECT_EQ(x(), 150.0f) << "ten steps in 0.52 s";
    // Out past its own width on the left, it starts again at the right edge.
    float lowest = x();
    // Follows the text left until it jumps right again. The limit of 200 frames ends the loop if
    // that never happens; the 35 steps from 150 to -25 need about 105.
    for (int i = 0; i < 200 && x() <= lowest; ++i) {
        lowest = std::min(lowest, x());
        Frames(1);
    }
    // At -20 the 20-unit text has just left the frame, yet it takes one more step before it starts
    // over.
    EXPECT_EQ(lowest, -25.0f);
    EXPECT_EQ(x(), 200.0f);
}

TEST_F(TextEffectsTest, AScrollViewMovesTowardsTheTopByItsViewportShare) {
    Host::SceneObject* view = Object("View", nullptr, {100, 100});
    view->SetActive(false);
    Host::SceneObject* viewport = Object("Viewport", &view->transform(), {100, 100});
    Host::SceneObject* content = Object("Content", &viewport->transform(), {100, 400});
    auto* scroll = view->AddComponent<ScrollRectExtended>();
    scroll->viewport = viewport->GetComponent<Host::RectTransform>();
    scroll->content = content->GetComponent<Host::RectTransform>();
    view->AddComponent<UIScrollScrollViewEffect>()->Target = scroll;
    view->SetActive(true);
    scroll->SetVerticalNormalizedPosition(0.0f);
    Frames(60);
    // The viewport is 100 / 400 = 0.25 of the content, and the view moves by that share each
    // second. Position 0 is the bottom and 1 the top, so a second from the bottom ends at 0.25.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 0.01f);
}

TEST(ConsoleTextTest, LinesInTheirColoursAndTheCursorByStyleAndBlink) {
    Host::Engine engine(Host::EngineOptions{});
    LikeConsoleTextFormatter console;
    console.AddLine("-Press a key:", {0.5f, 0.5f, 0.5f, 1.0f});
    console.SetCursorEnableState(true);
    console.Update();
    // A line is wrapped in its own colour and ends with a line break; the cursor follows on the
    // next line. Half grey, 0.5, is written as 80 in hexadecimal.
    EXPECT_EQ(console.ResultText(), "<color=#808080FF>-Press a key:</color>\n<b>><color=#000000ff>_</color></b>");
    // About 0.35 seconds, enough for the cursor to blink from black to white once.
    for (int i = 0; i < 21; ++i) {
        engine.loop().RunFrame();
        console.Update();
    }
    EXPECT_EQ(console.ResultText(), "<color=#808080FF>-Press a key:</color>\n<b>><color=#ffffffff>_</color></b>");
    console.SetCursorStyle(LikeConsoleTextFormatter::CursorStyle::Waiting);
    console.Update();
    // The waiting style drops the prompt sign but keeps the blink, still white because no frame
    // has run since.
    EXPECT_EQ(console.ResultText(), "<color=#808080FF>-Press a key:</color>\n<b><color=#ffffffff>_</color></b>");
    console.SetCursorEnableState(false);
    console.Update();
    EXPECT_EQ(console.ResultText(), "<color=#808080FF>-Press a key:</color>\n");
}

class KeyPopupTest : public TextEffectsTest {
protected:
    // Leaves the popup closed, so that a test can press keys before it opens. The panel below is
    // shown first, which lets a test check that it is active once the popup has closed.
    KeyPopupTest() {
        Host::SceneObject* object = Object("KeyPopup", nullptr, {400, 200});
        object->SetActive(false);
        popup = object->AddComponent<UIKeyboardInputSetupProcessPopup>();
        popup->CloseBtn = Object("Close", &object->transform(), {40, 40})->AddComponent<UIButton>();
        popup->ConsoleText = Object("Console", &object->transform(), {400, 200})->AddComponent<Host::Text>();
        popup->SelectKeyTextId = "0000000a-0000-0000-0000-0000000000c1";
        below = Object("Below", nullptr, {400, 200});
        below->SetActive(false);
        belowPanel = below->AddComponent<UIPanel>();
        application.UIController()->Show(belowPanel);
    }
    // Copies the plain texts of the console's lines. Their colours are not part of them, so tests
    // look for those in the text of the ConsoleText label.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : popup->mTextFormatter.Lines()) lines.push_back(line.Text);
        return lines;
    }
    void Open() { application.UIController()->ShowPopup(popup); }

    UIKeyboardInputSetupProcessPopup* popup = nullptr;
    Host::SceneObject* below = nullptr;
    UIPanel* belowPanel = nullptr;
};

TEST_F(KeyPopupTest, AKeyHeldAtOpeningDelaysThePromptAndWarnsOnceAfterASecond) {
    Queue(Host::Key::J, true);
    // This frame makes J count as held before the popup opens.
    Frames(1);
    Open();
    Frames(30);
    EXPECT_TRUE(Lines().empty()) << "no prompt while the key is held";
    // 70 frames in all, just over a second, which is when the warning comes. It is red, and the
    // cursor shows waiting instead of input.
    Frames(40);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0], "-" + Core::Localization::LocalizationManager::GetText(Nodus::GuidEx::Empty));
    EXPECT_EQ(popup->mTextFormatter.Style(), LikeConsoleTextFormatter::CursorStyle::Waiting);
    EXPECT_NE(popup->ConsoleText->text.find("<color=#FF0000FF>-"), std::string::npos) << popup->ConsoleText->text;
    Frames(120);
    EXPECT_EQ(Lines().size(), 1u) << "warned once";
    Queue(Host::Key::J, false);
    Frames(2);
    ASSERT_EQ(Lines().size(), 2u);
    // The prompt comes only once J is up, as a second line under the warning. Its id is the one
    // set in the fixture, written here without hyphens.
    EXPECT_EQ(Lines()[1], "-" +
                              Core::Localization::LocalizationManager::GetText(
                                  Nodus::GuidEx("0000000a0000000000000000000000c1")) +
                              ":");
    EXPECT_EQ(popup->mTextFormatter.Style(), LikeConsoleTextFormatter::CursorStyle::Input);
}

TEST_F(KeyPopupTest, TwoKeysEchoTheLowerCodeAndButtonsOutsideTheListAreNeverEchoed) {
    Open();
    Frames(2);
    ASSERT_EQ(Lines().size(), 1u);
    Host::InputControl& button = *Host::Gamepad::current()->TryGetChildControl("buttonWest");
    Host::InputDevice& pad = button.device();
    std::vector<std::uint8_t> state(pad.state().begin(), pad.state().end());
    // The button is pressed in a copy of the pad's state, which is kept to release the button
    // further down.
    button.WriteValueInto(state, 1.0f);
    engine->input().QueueStateEvent(pad, state);
    Frames(5);
    EXPECT_EQ(Lines().size(), 1u) << "a gamepad button is not in the list";
    Queue(Host::Key::Z, true);
    // Both keys arrive in the same frame, so the order of pressing cannot decide which is echoed;
    // A wins by its lower code although Z was queued first.
    Queue(Host::Key::A, true);
    Frames(2);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1], "<b>></b>A");
    EXPECT_NE(popup->ConsoleText->text.find("<color=#FFFFFFFF><b>></b>A</color>"), std::string::npos);
    Queue(Host::Key::Z, false);
    Queue(Host::Key::A, false);
    // The echoed key is up again, but the button is still held. It is never echoed, yet it counts
    // as held, so the popup goes on waiting.
    Frames(45);
    EXPECT_EQ(Lines().size(), 2u) << "the held button delays the closing line";
    button.WriteValueInto(state, 0.0f);
    engine->input().QueueStateEvent(pad, state);
    // With everything released, the closing line in green comes within these 40 frames, and the
    // popup stays open long enough for it to be read.
    Frames(40);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(application.UIController()->Popups().size(), 1u);
    EXPECT_NE(popup->ConsoleText->text.find("<color=#00FF00FF>"), std::string::npos);
    Frames(40);
    EXPECT_TRUE(application.UIController()->Popups().empty()) << "closed itself";
    EXPECT_TRUE(belowPanel->IsActivated());
}

TEST_F(KeyPopupTest, ClosingDuringTheCaptureStopsIt) {
    Open();
    Frames(2);
    EXPECT_TRUE(popup->IsCapturing());
    popup->CloseBtn->ManualPressDown(nullptr);
    popup->CloseBtn->ManualPressUp(nullptr);
    // Capturing ends with the click itself, before another frame runs.
    EXPECT_FALSE(popup->IsCapturing());
    EXPECT_TRUE(application.UIController()->Popups().empty());
    Queue(Host::Key::B, true);
    Frames(3);
    // Only the prompt is left; the B pressed after closing is not echoed.
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(KeyPopupTest, TheKeyListIsTheKeyboardsBetween8And319WithoutEscape) {
    Open();
    const std::vector<Host::KeyCode>& keys = popup->mAvailableKeyCodesToConfigure;
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), Host::KeyCode::Backspace);
    EXPECT_EQ(keys.back(), Host::KeyCode::Menu);
    // Together with the first and last entries, the ascending order keeps every code within the
    // two ends.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Escape would fit between the ends, so its absence needs a check of its own.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), Host::KeyCode::Escape), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), Host::KeyCode::Mouse0), 0);
}

TEST_F(TextEffectsTest, AnIconControllerFadesItsIconsInTurnAndWithNoneDoesNothing) {
    Host::SceneObject* row = Object("Row", nullptr, {100, 20});
    row->SetActive(false);
    auto* controller = row->AddComponent<UIEditFieldIconController>();
    std::vector<Host::Image*> images;
    for (int i = 0; i < 2; ++i) {
        Host::SceneObject* object = Object("Icon", &row->transform(), {20, 20});
        auto* icon = object->AddComponent<UIEditFieldIcon>();
        icon->Icon = object->AddComponent<Host::Image>();
        icon->Icon->color = {0.2f, 0.4f, 0.6f, 1.0f};
        images.push_back(icon->Icon);
        controller->Items.push_back(icon);
    }
    row->SetActive(true);
    EXPECT_EQ(controller->mActiveIndex, 0);
    // Icons whose turn has not come start fully transparent; only the alpha changes and the colour
    // stays.
    EXPECT_EQ(images[1]->color.a, 0.0f);
    EXPECT_EQ(images[1]->color.r, 0.2f);
    Frames(30);
    // Half a second in, the first icon is near its peak.
    EXPECT_GT(images[0]->color.a, 0.9f);
    Frames(32);
    // After 62 frames, just over a second, the first icon has faded in and out and the turn passes
    // on. Its last step goes slightly below zero and is left there.
    EXPECT_EQ(controller->mActiveIndex, 1);
    EXPECT_LT(images[0]->color.a, 0.0f) << "not clamped";
    Frames(62);
    // After the last icon the turn returns to the first.
    EXPECT_EQ(controller->mActiveIndex, 0);

    // One icon fades in and out over and over.
    Host::SceneObject* single = Object("Single", nullptr, {100, 20});
    single->SetActive(false);
    auto* one = single->AddComponent<UIEditFieldIconController>();
    Host::SceneObject* iconObject = Object("Icon", &single->transform(), {20, 20});
    auto* icon = iconObject->AddComponent<UIEditFieldIcon>();
    icon->Icon = iconObject->AddComponent<Host::Image>();
    one->Items.push_back(icon);
    single->SetActive(true);
    int lit = 0;
    bool counted = false;
    for (int frame = 0; frame < 250; ++frame) {
        Frames(1);
        const float alpha = icon->Icon->color.a;
        // Counts a peak once: after an alpha above 0.9 the count is locked until the icon has
        // faded below 0.1, so the frames spent near the top do not add up.
        if (!counted && alpha > 0.9f) {
            ++lit;
            counted = true;
        }
        if (alpha < 0.1f) counted = false;
    }
    // 250 frames are about 4.2 seconds: four full rounds, and the fifth has not reached its peak.
    EXPECT_EQ(lit, 4) << "about a second per round";
    EXPECT_EQ(one->mActiveIndex, 0);

    Host::SceneObject* empty = Object("Empty", nullptr, {100, 20});
    empty->SetActive(false);
    auto* none = empty->AddComponent<UIEditFieldIconController>();
    empty->SetActive(true);
    Frames(5);
    // With no icons there is no active one, and running frames must not go looking for it.
    EXPECT_EQ(none->mActiveIndex, -1);
}

} // namespace
} // namespace ShellTests
