/*
 * Checks the interface controls, mostly by calling their pointer, drag and input handlers directly
 * and comparing what follows: events, sounds, colours, scales and device bits. The base fixture
 * writes sounds and events into one journal, so a test can check the order between them as well as
 * their presence. Gestures are written as short strings, parsed into steps and played on a control
 * with one shared event data object. Derived fixtures add a radio group, or an event system with
 * on-screen buttons that set bits on a ScreenDevice.
 */
#include "support/HostFixture.h"

#include "AllocCounter.h"
#include "game/core/input/ScreenDevice.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UIInputButtonView.h"
#include "game/core/ui/common/UIRadioButton.h"
#include "game/core/ui/common/UIRadioButtonsGroup.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "game/core/ui/common/UISliderHolder.h"
#include "game/core/ui/common/UIStick.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "host/core/Lifecycle.h"
#include "host/input/InputSystem.h"
#include "host/input/Touchscreen.h"
#include "host/platform/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Assets::Scripts::Core::UI;
using Assets::Scripts::Core::Input::InputAction;
using Assets::Scripts::Core::Input::ScreenDevice;
using Assets::Scripts::Core::Input::ScreenInputDeviceButtons;
using Host::Color;
using Host::Vector2;

// Names a sound for the journal; a value outside the switch gives "sound ?", which no expected
// journal holds, so the test fails with a readable entry.
const char* SoundName(StandardSounds sound) {
    switch (sound) {
    case StandardSounds::ButtonDown:
        return "sound down";
    case StandardSounds::ButtonUp:
        return "sound up";
    case StandardSounds::CursorMove:
        return "sound move";
    }
    return "sound ?";
}

class ControlsTest : public HostTests::HostTest {
protected:
    ControlsTest() {
        // The screen positions in the tests rest on this size: an object at the root's centre is
        // at (400, 300).
        engine.screen().SetResolution(800, 600, false);
        root = Host::SceneObject::Create("Interface");
        interfaceRoot = root->AddComponent<UIController>();
        interfaceRoot->OnStandardSound.Add([this](StandardSounds sound) { journal.push_back(SoundName(sound)); });
    }

    static Host::RectTransform* Rect(Host::SceneObject* object, Vector2 size, Vector2 position = {}) {
        auto* rect = object->AddComponent<Host::RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = position;
        return rect;
    }

    // A control of type T on a 100 x 50 object with an image and a labelled child, its events journalled.
    template <class T> T* Make(const std::string& name, Host::Transform* parent = nullptr) {
        Host::SceneObject* object = Host::SceneObject::Create(name, parent != nullptr ? parent : &root->transform());
        Rect(object, {100, 50});
        object->AddComponent<Host::Image>()->color = {0.5f, 1, 1, 1};
        Host::SceneObject::Create(name + " label", &object->transform())->AddComponent<Host::Text>()->color = {1, 1, 1, 0.5f};
        T* control = object->AddComponent<T>();
        Journal(*control, name);
        return control;
    }

    void Journal(UIControl& control, const std::string& name) {
        // OnPress is raised for both directions, so the entry is chosen by what IsPressed says at
        // that moment. A control that does not count as pressed then journals a release.
        control.OnPress.Add([this, name](UIControl* c) { journal.push_back(name + (c->IsPressed() ? " press" : " release")); });
        control.OnClick.Add([this, name](UIControl*) { journal.push_back(name + " click"); });
        control.OnPointerClick.Add([this, name](UIControl*) { journal.push_back(name + " pointer click"); });
    }

    Host::SceneObject* root = nullptr;
    UIController* interfaceRoot = nullptr;
    // One object for all steps of a test: a position or delta set for one step stays for the later
    // ones.
    Host::PointerEventData data;
};

using Lines = std::vector<std::string>;

// Moves tells a step with a position from one without, since a Y of 0 is a real position, as in
// "begin:0".
struct Step {
    std::string Verb;
    bool Moves = false;
    float Y = 0.0f;
};

// A gesture written as steps: "down", "up", "begin:<y>", "drag:<y>", "end", "lock", "unlock".
std::vector<Step> Gesture(const std::string& steps) {
    // "down drag:35.5" gives {down} and {drag, Moves, 35.5}. Without a colon find gives npos and
    // substr takes the whole word; std::stof throws on a number it cannot read.
    std::vector<Step> out;
    std::istringstream in(steps);
    for (std::string step; in >> step;) {
        const auto colon = step.find(':');
        Step& parsed = out.emplace_back(Step{step.substr(0, colon)});
        if (colon != std::string::npos) {
            parsed.Moves = true;
            parsed.Y = std::stof(step.substr(colon + 1));
        }
    }
    return out;
}

// A step without a position leaves data.position as an earlier step set it, so "up" happens where
// the last drag ended. FAIL only leaves this function: the calling test goes on and its own checks
// run too.
void Play(UIClickArea& area, const std::vector<Step>& steps, Host::PointerEventData& data) {
    for (const Step& step : steps) {
        if (step.Moves) data.position = {0, step.Y};
        if (step.Verb == "down") area.OnPointerDown(data);
        else if (step.Verb == "up") area.OnPointerUp(data);
        else if (step.Verb == "begin") area.OnBeginDrag(data);
        else if (step.Verb == "drag") area.OnDrag(data);
        else if (step.Verb == "end") area.OnEndDrag(data);
        else if (step.Verb == "lock") area.LockInput(true);
        else if (step.Verb == "unlock") area.LockInput(false);
        else FAIL() << "unknown step " << step.Verb;
    }
}

void Play(UIClickArea& area, const std::string& steps, Host::PointerEventData& data) {
    Play(area, Gesture(steps), data);
}

TEST_F(ControlsTest, ClickAreasDecideTheirClicksByScrollViewDraggedSurfaceAndLock) {
    struct Case {
        const char* name;
        bool inScrollView;
        bool onDraggedSurface;
        const char* steps;
        Lines journal;
    };
    // A full click in order: the sound and the press, then the sound of the release, the release
    // itself, and the two click events with the pointer one first.
    const Lines clicked{"sound down", "B press", "sound up", "B release", "B pointer click", "B click"};
    // The limit in a scroll view is 35 units and is inclusive: 35 still clicks, 35.5 leaves the
    // journal empty, without even a press. On a dragged surface the press has already happened, so
    // the drag takes it back with a release and no click. A lock put on after the press does not
    // stop the click, and inside a scroll view a lock put on before it still lets the release and
    // the clicks through.
    const Case cases[] = {
        {"a tap in a scroll view: pressed and released at once", true, false, "down up", clicked},
        {"a scroll over 35 units while dragging", true, false, "down begin:0 drag:35.5 up end", {}},
        {"a scroll of exactly 35 units", true, false, "down begin:0 drag:35 up end", clicked},
        {"a drag on a dragged surface cancels the press", false, true, "down begin:0 drag:50 up end",
         {"sound down", "B press", "sound up", "sound up", "B release"}},
        {"a plain tap", false, false, "down up", clicked},
        {"locked outside a scroll view", false, false, "lock down up", {}},
        {"pressed before the lock outside a scroll view", false, false, "down lock up", clicked},
        {"locked inside a scroll view", true, false, "lock down up",
         {"sound up", "B release", "B pointer click", "B click"}},
    };
    for (const Case& c : cases) {
        Host::SceneObject* list = Host::SceneObject::Create("List", &root->transform());
        auto* scroll = list->AddComponent<ScrollRectExtended>();
        auto* button = Make<UIButton>("B", &list->transform());
        // The hierarchy is the same in each case; only ScrollRectOwner makes the difference
        // between inside and outside a scroll view.
        button->ScrollRectOwner = c.inScrollView ? scroll : nullptr;
        button->IsOnDraggedSurface = c.onDraggedSurface;
        journal.clear();
        Play(*button, c.steps, data);
        EXPECT_EQ(journal, c.journal) << c.name;
        EXPECT_FALSE(button->IsPressed()) << c.name;
        EXPECT_FALSE(scroll->DragByPointer) << c.name;
        Host::DestroyImmediate(list);
    }
}

TEST_F(ControlsTest, ADragBegunOnAButtonScrollsTheListAroundIt) {
    Host::SceneObject* list = Host::SceneObject::Create("List", &root->transform());
    Rect(list, {200, 100});
    auto* scroll = list->AddComponent<ScrollRectExtended>();
    // The content is 300 high in a list of 100, which leaves 200 units to scroll, so the drag of
    // 40 meets no end.
    scroll->content = Rect(Host::SceneObject::Create("Content", &list->transform()), {200, 300});
    auto* button = Make<UIButton>("B", &scroll->content->transform());
    button->ScrollRectOwner = scroll;

    data.delta = {0, 40};
    Play(*button, "down begin:0", data);
    EXPECT_TRUE(scroll->DragByPointer);
    EXPECT_TRUE(scroll->dragging());
    Play(*button, "drag:40", data);
    EXPECT_EQ(scroll->content->anchoredPosition.y, 40.0f);
    // The release comes before the end of the drag, and 40 units are past the limit of 35, so
    // neither a press nor a click follows.
    Play(*button, "up end", data);
    EXPECT_FALSE(scroll->DragByPointer);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ControlsTest, ManualReleaseEndsALockedClickAreaButNotALockedControl) {
    auto* area = Make<UIClickArea>("A");
    area->ManualPressDown(nullptr);
    area->LockInput(true);
    // Locked, a second press is ignored, but the release still gets through and ends the first
    // press, so the lock does not leave the area stuck down. It journals a click without a
    // release.
    area->ManualPressDown(nullptr);
    area->ManualPressUp(nullptr);
    EXPECT_FALSE(area->IsPressed());
    EXPECT_EQ(journal, (Lines{"A press", "A click"}));

    journal.clear();
    auto* control = Make<UIControl>("C");
    control->ManualPressDown(nullptr);
    control->ManualPressUp(nullptr);
    control->LockInput(true);
    control->ManualPressDown(nullptr);
    control->ManualPressUp(nullptr);
    // A plain control is never pressed, so its OnPress reads as a release.
    EXPECT_EQ(journal, (Lines{"C release", "C click"}));
}

TEST_F(ControlsTest, AButtonTintsEveryGraphicByStateAndShrinksWhilePressed) {
    Host::SceneObject* object = Host::SceneObject::Create("B", &root->transform());
    // Built while switched off, so that the button wakes with its colours set and with the image
    // and the label in place.
    object->SetActive(false);
    Rect(object, {100, 50});
    auto* image = object->AddComponent<Host::Image>();
    image->color = {0.5f, 1, 1, 1};
    auto* label = Host::SceneObject::Create("Label", &object->transform())->AddComponent<Host::Text>();
    label->color = {1, 1, 1, 0.5f};
    auto* button = object->AddComponent<UIButton>();
    button->NormalColor = {1, 0.5f, 1, 1};
    button->PressedColor = {0.2f, 1, 1, 1};
    button->DisabledColor = {1, 1, 0.4f, 1};
    button->ColorMultiplier = {1, 1, 0.5f, 1};
    Journal(*button, "B");
    object->SetActive(true);

    EXPECT_EQ(button->CurrentState(), UIButton::State::Normal);
    // Own colour times state colour times multiplier, channel by channel: the image gets (0.5 * 1
    // * 1, 1 * 0.5 * 1, 1 * 1 * 0.5) = (0.5, 0.5, 0.5), and the label keeps its alpha of 0.5.
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(label->color, Color(1, 0.5f, 0.5f, 0.5f));

    button->OnPointerDown(data);
    EXPECT_EQ(button->CurrentState(), UIButton::State::Pressed);
    // The tint starts again from the graphic's first colour: green is back at 1, which it could
    // not be if the pressed colour were multiplied onto the 0.5 already shown. Red is 0.5 * 0.2 =
    // 0.1.
    EXPECT_EQ(image->color, Color(0.1f, 1, 0.5f, 1));
    // On 100 x 50 this takes ten units off each side length: 90 / 100 = 0.9 and 40 / 50 = 0.8.
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(0.9f, 0.8f, 1));

    button->SetEnabled(false);
    // The disabled look wins over the pressed one and undoes the shrinking, though the press
    // itself lives on and shows again once the button is enabled.
    EXPECT_EQ(image->color, Color(0.5f, 1, 0.2f, 1));
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(1, 1, 1));
    EXPECT_TRUE(button->IsPressed()) << "disabling keeps the press";
    button->SetEnabled(true);
    EXPECT_EQ(button->CurrentState(), UIButton::State::Pressed);

    journal.clear();
    button->ResetState();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->CurrentState(), UIButton::State::Normal);
    EXPECT_EQ(object->transform().localScale(), Host::Vector3(1, 1, 1));
    EXPECT_TRUE(journal.empty()) << "no sound, no event";

    button->ClickSoundEffect = UIButton_SoundEffect::None;
    button->OnPointerDown(data);
    button->OnPointerUp(data);
    EXPECT_EQ(journal, (Lines{"B press", "B release", "B pointer click", "B click"}));
}

TEST_F(ControlsTest, PointerAndDragEventsAllocateNothingOnceWarm) {
    Host::SceneObject* list = Host::SceneObject::Create("List", &root->transform());
    Rect(list, {200, 100});
    auto* scroll = list->AddComponent<ScrollRectExtended>();
    scroll->content = Rect(Host::SceneObject::Create("Content", &list->transform()), {200, 300});
    auto* button = Make<UIButton>("B", &scroll->content->transform());
    int events = 0;
    button->OnClick.Add([&](UIControl*) { ++events; });
    // The journal must not allocate inside the measured part: clear() keeps the reserved room, and
    // the longest entry, "B pointer click", has 15 characters, which the common standard libraries
    // store inside the string. A longer button name could make this test fail.
    journal.reserve(64);
    const std::vector<Step> steps = Gesture("down up down begin:0 drag:10 drag:20 up end");
    const auto gesture = [&] {
        journal.clear();
        Play(*button, steps, data);
    };
    // Run once before the counting starts, so that first-time allocations are not counted.
    gesture();
    const Bench::AllocationScope scope;
    for (int i = 0; i < 10; ++i) gesture();
    EXPECT_EQ(scope.Count(), 0u);
    // Each gesture clicks twice, once for the plain tap and once for the press dragged by only 20
    // units, and it runs 1 + 10 times.
    EXPECT_EQ(events, 22);
}

// Three radio buttons joined in one group, with button 0 pressed and an empty journal at the start
// of each test.
class RadioGroupTest : public ControlsTest {
protected:
    RadioGroupTest() {
        Host::SceneObject* object = Host::SceneObject::Create("Group", &root->transform());
        object->SetActive(false);
        group = object->AddComponent<UIRadioButtonsGroup>();
        for (const char* name : {"0", "1", "2"}) group->Buttons.push_back(Make<UIRadioButton>(name));
        group->OnActiveBtnChanged.Add([this](UIRadioButton* b) { journal.push_back("changed " + b->name()); });
        object->SetActive(true);
        // Chosen silently, so Active is still null when a test starts, although button 0 is
        // pressed.
        group->SetActiveWithoutNotification(std::size_t{0});
        journal.clear();
    }

    std::vector<bool> Pressed() const {
        std::vector<bool> out;
        for (const UIRadioButton* b : group->Buttons) out.push_back(b->IsPressed());
        return out;
    }

    UIRadioButtonsGroup* group = nullptr;
};

TEST_F(RadioGroupTest, ATapPressesOneReleasesTheOthersSilentlyAndStaysPressed) {
    UIRadioButton* tapped = group->Buttons[1];
    tapped->OnPointerDown(data);
    // The other two are released through OnClick alone, with no release entry and no sound of
    // their own, and button 2 gets it although it was not pressed. The group's own event comes
    // last.
    EXPECT_EQ(journal, (Lines{"sound down", "1 press", "0 click", "2 click", "changed 1"}));
    EXPECT_EQ(Pressed(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group->Active, tapped);

    journal.clear();
    tapped->OnPointerUp(data);
    // No release entry, as the button stays pressed; the sound comes after the clicks here,
    // whereas a plain button plays it first.
    EXPECT_EQ(journal, (Lines{"1 pointer click", "1 click", "sound up"}));
    EXPECT_TRUE(tapped->IsPressed());
    EXPECT_EQ(tapped->sceneObject().transform().localScale(), Host::Vector3(1, 1, 1)) << "radio buttons never shrink";
}

TEST_F(RadioGroupTest, TheCursorChoosesLikeAPointerDownAndItsReleaseOnlySounds) {
    group->Buttons[2]->ManualPressDown(nullptr);
    group->Buttons[2]->ManualPressUp(nullptr);
    EXPECT_EQ(journal, (Lines{"sound down", "2 press", "0 click", "1 click", "changed 2", "sound up"}));
    EXPECT_EQ(Pressed(), (std::vector<bool>{false, false, true}));
}

TEST_F(RadioGroupTest, SettingTheActiveButtonWithoutNotificationIsSilent) {
    group->SetActiveWithoutNotification(std::size_t{1});
    EXPECT_EQ(Pressed(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(group->Buttons[1]->CurrentState(), UIButton::State::Pressed);
    EXPECT_EQ(group->Buttons[0]->CurrentState(), UIButton::State::Normal);
    EXPECT_TRUE(journal.empty());
    // Active does not follow a silent choice, so after one the pressed states are what tells the
    // chosen button.
    EXPECT_EQ(group->Active, nullptr);
}

TEST_F(ControlsTest, TheSliderHolderStepsATenthByDirectionOnlyWhenSelected) {
    auto* panel = Host::SceneObject::Create("Panel", &root->transform())->AddComponent<UIPanel>();
    auto* slider = Host::SceneObject::Create("Slider", &panel->transform())->AddComponent<Host::Slider>();
    auto* holder = Host::SceneObject::Create("Holder", &panel->transform())->AddComponent<UISliderHolder>();
    holder->Target = slider;
    holder->OwnerPanel = panel;
    using D = Host::Slider::Direction;
    struct Case {
        D direction;
        InputAction started;
        bool selected;
        float start, end;
    };
    // A step is 0.1 towards the side named by the action, so on a RightToLeft slider moving right
    // lowers the value from 0.5 to 0.4. An action across the slider's axis changes nothing. The
    // last row shows that a holder not selected in its panel ignores the action.
    const Case cases[] = {
        {D::LeftToRight, InputAction::UIMoveRight, true, 0.5f, 0.6f},
        {D::LeftToRight, InputAction::UIMoveLeft, true, 0.5f, 0.4f},
        {D::RightToLeft, InputAction::UIMoveRight, true, 0.5f, 0.4f},
        {D::BottomToTop, InputAction::UIMoveUp, true, 0.5f, 0.6f},
        {D::TopToBottom, InputAction::UIMoveUp, true, 0.5f, 0.4f},
        {D::TopToBottom, InputAction::UIMoveRight, true, 0.5f, 0.5f},
        {D::LeftToRight, InputAction::UIMoveRight | InputAction::UIMoveLeft, true, 0.5f, 0.5f},
        // The holder asks for 1.05; the slider keeps its range.
        {D::LeftToRight, InputAction::UIMoveRight, true, 0.95f, 1.0f},
        {D::LeftToRight, InputAction::UIMoveRight, false, 0.5f, 0.5f},
    };
    std::vector<float> told;
    slider->onValueChanged.Add([&](float v) { told.push_back(v); });
    for (const Case& c : cases) {
        slider->direction = c.direction;
        // Set without notifying, and the list is cleared just before the action, so told holds
        // only what the action caused.
        slider->SetValueWithoutNotify(c.start);
        panel->ManualSelect(c.selected ? holder : nullptr);
        told.clear();
        holder->OnInputActionStarted(c.started);
        EXPECT_NEAR(slider->value(), c.end, 1e-5f) << static_cast<int>(c.direction);
        // Both directions at once are carried out one after the other, 0.5 to 0.6 and back to 0.5,
        // so the end value alone would look as if nothing had happened.
        if (c.started == (InputAction::UIMoveRight | InputAction::UIMoveLeft)) {
            ASSERT_EQ(told.size(), 2u) << "up one step, then down one step";
            EXPECT_NEAR(told[0], 0.6f, 1e-5f);
        }
    }

    // A pointer down lets a panel select it.
    holder->FocusAvailable = true;
    panel->ManualSelect(nullptr);
    panel->Show(nullptr);
    holder->OnPointerDown(data);
    EXPECT_EQ(panel->Selected(), holder);
}

// The interface root casts through an event system on its own canvas.
class ScreenButtonTest : public ControlsTest {
protected:
    ScreenButtonTest() {
        root->AddComponent<Host::Canvas>();
        interfaceRoot->Raycaster = root->AddComponent<Host::EventSystem>();
    }

    // A zone over the whole screen, drawn over the buttons made before it.
    void MakeZone(UIScreenInputButton& owner) {
        // An exact hit therefore has to be found beneath the zone. Owning the zone gives its
        // button no preference: a touch in it may press another, nearer button.
        Host::SceneObject* zone = Host::SceneObject::Create("Zone", &root->transform());
        Rect(zone, {800, 600});
        owner.ApproximateAreas.push_back(zone->AddComponent<Host::Image>());
        zone->AddComponent<UIScreenInputButtonApproximateArea>()->Owner = &owner;
    }
    UIGameInputPart* MakePart(UIScreenInputButton* moveLeft, UIScreenInputButton* moveRight, UIScreenInputButton* jump) {
        Host::SceneObject* partObject = Host::SceneObject::Create("Input", &root->transform());
        auto* part = partObject->AddComponent<UIGameInputPart>();
        part->MoveLeftBtn = moveLeft;
        part->MoveRightBtn = moveRight;
        part->JumpBtn = jump;
        part->ManualAwake();
        return part;
    }

    // Call Device() first unless the missing device is what is tested: without it the button logs
    // an error as it is set up and ignores presses. The position is measured from the centre of
    // the screen.
    UIScreenInputButton* MakeButton(ScreenInputDeviceButtons bit, Vector2 at = {}) {
        Host::SceneObject* object = Host::SceneObject::Create("Button", &root->transform());
        object->SetActive(false);
        Rect(object, {100, 50}, at);
        auto* area = object->AddComponent<Host::Image>();
        area->color = {0.5f, 1, 1, 1};
        area->raycastTarget = false;
        auto* button = object->AddComponent<UIScreenInputButton>();
        button->Button = bit;
        button->ExactAreas.push_back(area);
        object->AddComponent<UIScreenInputButtonExactArea>()->Owner = button;
        auto* view = object->AddComponent<UIInputButtonView>();
        view->Button = button;
        view->PressedColor = {0.5f, 1, 1, 1};
        view->DisabledColor = {1, 0.5f, 1, 1};
        button->OnPressStateChanged.Add([this](UIScreenInputButton* b) { journal.push_back(b->IsPressed() ? "pressed" : "released"); });
        button->OnEnableStateChanged.Add([this](UIScreenInputButton*) { journal.push_back("enable changed"); });
        object->SetActive(true);
        return button;
    }
    // Makes the device that the buttons write their bits to. The current device is reached through
    // the class itself, not through a fixture, which is why the tests that call this end with
    // ResetCurrent.
    ScreenDevice& Device() { return engine.input().AddDevice<ScreenDevice>(ScreenDevice::DeviceName); }
};

TEST_F(ScreenButtonTest, PressingSetsTheDeviceBitOnceAndDisablingReleasesIt) {
    ScreenDevice& device = Device();
    UIScreenInputButton* button = MakeButton(ScreenInputDeviceButtons::Jump);
    EXPECT_TRUE(button->ExactAreas[0]->raycastTarget);
    journal.clear();
    button->PressDown();
    button->PressDown();
    // Jump is bit 3, so the mask is 8. Presses are not counted: after two presses one release
    // clears the bit.
    EXPECT_EQ(device.pressedButtons(), 1 << 3);
    button->PressUp();
    EXPECT_EQ(device.pressedButtons(), 0);
    EXPECT_EQ(journal, (Lines{"pressed", "released"}));

    journal.clear();
    button->PressDown();
    // Disabling a held button lets go of it first, so listeners hear the release before the enable
    // change.
    button->SetEnabled(false);
    EXPECT_EQ(device.pressedButtons(), 0);
    EXPECT_EQ(journal, (Lines{"pressed", "released", "enable changed"}));
    EXPECT_FALSE(button->ExactAreas[0]->raycastTarget);
    button->PressDown();
    EXPECT_EQ(device.pressedButtons(), 0);
    ScreenDevice::ResetCurrent();
}

TEST_F(ScreenButtonTest, TheViewShowsTransparentPressedNormalAndDisabled) {
    Device();
    UIScreenInputButton* button = MakeButton(ScreenInputDeviceButtons::Left);
    auto* image = button->ExactAreas[0];
    Host::Transform& rect = button->transform();
    EXPECT_EQ(image->color, Color(0.5f, 1, 1, 1));

    button->PressDown();
    EXPECT_EQ(image->color, Color(0.25f, 1, 1, 1));
    EXPECT_EQ(rect.localScale(), Host::Vector3(0.9f, 0.8f, 1));
    button->Transparent(true);
    EXPECT_EQ(image->color, Color::clear());
    // Leaving transparency brings back the look of the current state, here still pressed.
    button->Transparent(false);
    EXPECT_EQ(image->color, Color(0.25f, 1, 1, 1));
    EXPECT_EQ(rect.localScale(), Host::Vector3(0.9f, 0.8f, 1));

    button->PressUp();
    button->Transparent(true);
    button->Transparent(false);
    EXPECT_EQ(rect.localScale(), Host::Vector3(1, 1, 1));
    button->SetEnabled(false);
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 1, 1));
    ScreenDevice::ResetCurrent();
}

TEST_F(ScreenButtonTest, WithoutTheDeviceTheButtonLogsAndIgnoresPresses) {
    UIScreenInputButton* button = MakeButton(ScreenInputDeviceButtons::Right);
    const auto errors = Logs(Host::LogKind::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("ScreenDevice is null in UIScreenInputButton."), std::string::npos)
        << errors[0].message;
    journal.clear();
    button->PressDown();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScreenButtonTest, TheInputPartPressesExactHitsAndTheNearestButtonInAZone) {
    ScreenDevice& device = Device();
    // On the 800 x 600 screen, centred at (200, 300) and (600, 300).
    UIScreenInputButton* left = MakeButton(ScreenInputDeviceButtons::Left, {-200, 0});
    UIScreenInputButton* jump = MakeButton(ScreenInputDeviceButtons::Jump, {200, 0});
    MakeZone(*left);
    UIGameInputPart* part = MakePart(left, nullptr, jump);

    struct Case {
        std::vector<Vector2> touches;
        int bits;
    };
    // Left is bit 0, jump bit 3. The touch (500, 100) hits no button, only the zone: it is 100
    // across and 200 down from jump's centre but 300 and 200 from left's, so jump is pressed
    // although left owns the zone. The empty row shows that each call replaces the earlier
    // presses.
    const Case cases[] = {
        {{{200, 300}}, 1 << 0},
        {{{600, 310}, {190, 290}}, (1 << 0) | (1 << 3)},
        {{{500, 100}}, 1 << 3},
        {{}, 0},
    };
    for (const Case& c : cases) {
        part->HitTest(c.touches);
        EXPECT_EQ(device.pressedButtons(), c.bits);
    }
    jump->SetEnabled(false);
    part->HitTest(std::vector<Vector2>{{500, 100}});
    EXPECT_EQ(device.pressedButtons(), 1 << 0) << "only an active button is the nearest";
    ScreenDevice::ResetCurrent();
}

TEST_F(ScreenButtonTest, AnExactHitAndANearerZonePointPressTwoButtonsAndATieGoesToTheEarlierButton) {
    ScreenDevice& device = Device();
    // Centred at (200, 300), (400, 300) and (600, 300); the zone covers the screen.
    UIScreenInputButton* left = MakeButton(ScreenInputDeviceButtons::Left, {-200, 0});
    UIScreenInputButton* right = MakeButton(ScreenInputDeviceButtons::Right, {0, 0});
    UIScreenInputButton* jump = MakeButton(ScreenInputDeviceButtons::Jump, {200, 0});
    MakeZone(*left);
    UIGameInputPart* part = MakePart(left, right, jump);
    // The order of this list settles ties, so the rows of the table depend on it.
    ASSERT_EQ(part->CheckingButtons(), (std::vector<UIScreenInputButton*>{left, right, jump}));

    struct Case {
        std::vector<Vector2> touches;
        int bits;
    };
    // Right is bit 1. (600, 300) is on jump itself, while (420, 100) is nearest to right. (300,
    // 100) is as far from left as from right, and left comes first; (500, 500) and (500, 100) lie
    // midway between right and jump, and right comes first. Two touches on one point still press
    // one button.
    const Case cases[] = {
        {{{600, 300}, {420, 100}}, (1 << 1) | (1 << 3)},
        {{{300, 100}}, 1 << 0},
        {{{500, 500}}, (1 << 1)},
        {{{500, 100}, {500, 100}}, (1 << 1)},
    };
    for (const Case& c : cases) {
        part->HitTest(c.touches);
        EXPECT_EQ(device.pressedButtons(), c.bits) << c.touches.size();
    }
    ScreenDevice::ResetCurrent();
}

TEST_F(ScreenButtonTest, AHeldTouchKeepsItsButtonPressedUntilTheFrameItEndsAndAllocatesNothingOnceWarm) {
    ScreenDevice& device = Device();
    UIScreenInputButton* jump = MakeButton(ScreenInputDeviceButtons::Jump, {200, 0});
    UIGameInputPart* part = MakePart(nullptr, nullptr, jump);
    engine.input().AddDevice<Host::Touchscreen>("Finger");
    journal.clear();
    journal.reserve(16);
    TouchFrame(600, 300, true);
    EXPECT_EQ(device.pressedButtons(), 1 << 3);
    // Two more frames before the counting starts, so that what the first frames of a touch
    // allocate is left out.
    RunFrames(2);
    const Bench::AllocationScope scope;
    RunFrames(10);
    EXPECT_EQ(scope.Count(), 0u) << "casting a held finger each frame";
    EXPECT_EQ(device.pressedButtons(), 1 << 3);
    TouchFrame(600, 300, false);
    EXPECT_EQ(device.pressedButtons(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"pressed", "released"}));
    EXPECT_EQ(part->CastPresses(), 1u);
    ScreenDevice::ResetCurrent();
}

TEST_F(ControlsTest, AStickReadsThePointerAsAFractionOfItsImageAtMostOneLong) {
    Host::SceneObject* object = Host::SceneObject::Create("Stick", &root->transform());
    Rect(object, {100, 100});
    object->AddComponent<Host::Image>();
    auto* knob = Host::SceneObject::Create("Knob", &object->transform())->AddComponent<Host::Image>();
    Rect(&knob->sceneObject(), {20, 20});
    auto* stick = object->AddComponent<UIStick>();
    stick->JoystickImage = knob;

    struct Case {
        Vector2 at;
        Host::Vector3 vector;
        UIStick::Sector sector;
    };
    // The offset from the image's centre at (400, 300) is divided by its size of 100, and the
    // screen's y goes into z. (60, 80) gives (0.6, 0.8), just one long; (120, 160) would give
    // (1.2, 1.6), length 2, and is scaled back to (0.6, 0.8).
    const Case cases[] = {
        {{60, 80}, {0.6f, 0, 0.8f}, UIStick::Sector::RightTop},
        {{120, 160}, {0.6f, 0, 0.8f}, UIStick::Sector::RightTop},
        {{-30, 0}, {-0.3f, 0, 0}, UIStick::Sector::Left},
        {{0.5f, -0.5f}, {0.005f, 0, -0.005f}, UIStick::Sector::Neutral},
    };
    for (const Case& c : cases) {
        data.position = Vector2{400, 300} + c.at;
        stick->OnPointerDown(data);
        EXPECT_NEAR(stick->InputVector().x, c.vector.x, 1e-5f);
        EXPECT_NEAR(stick->InputVector().z, c.vector.z, 1e-5f);
        EXPECT_EQ(stick->GetSector(), c.sector);
    }
    // The stick still holds the last row here, 0.005 and -0.005; axis 0 reads x and axis 2 reads
    // z.
    EXPECT_EQ(stick->GetAxisValue(0), 0.0f) << "0.01 or less reads as 0";
    EXPECT_EQ(stick->GetAxisValue(2), 0.0f);
    stick->OnPointerUp(data);
    EXPECT_EQ(stick->InputVector(), Host::Vector3());
    EXPECT_EQ(knob->rectTransform()->anchoredPosition, Vector2());
    data.position = {460, 300};
    stick->OnDrag(data);
    EXPECT_EQ(stick->InputVector(), Host::Vector3()) << "not held";

    struct SectorCase {
        Vector2 at;
        UIStick::Sector sector;
    };
    // An axis counts only beyond the limit of 0.15: -0.16 does, but 0.15 itself does not, so
    // (0.15, 0.9) is Top and not RightTop.
    for (const SectorCase& c : {SectorCase{{0.5f, -0.2f}, UIStick::Sector::RightBottom},
                                SectorCase{{0.1f, 0.1f}, UIStick::Sector::Neutral},
                                SectorCase{{-0.5f, 0.5f}, UIStick::Sector::LeftTop},
                                SectorCase{{-0.2f, -0.16f}, UIStick::Sector::LeftBottom},
                                SectorCase{{0.15f, 0.9f}, UIStick::Sector::Top}})
        EXPECT_EQ(UIStick::GetSector(0.15f, c.at), c.sector) << c.at.x << "," << c.at.y;
}

TEST_F(ControlsTest, TheSimpleStickMovesSidewaysAndDownAndAsksForActionsPastTheDeadZone) {
    Host::SceneObject* object = Host::SceneObject::Create("Stick", &root->transform());
    auto* stick = object->AddComponent<UIStickSimple>();
    stick->handle = Rect(Host::SceneObject::Create("Handle", &object->transform()), {40, 40});
    struct Case {
        Vector2 delta;
        Vector2 handle;
        InputAction result;
    };
    // The handle follows the delta, refuses to go up, and stops at 128 on each axis by itself, so
    // (300, -200) ends at (128, -128) and not on a circle. An action needs more than a quarter of
    // that way: 40 / 128 = 0.31 is enough.
    const Case cases[] = {
        {{0, 50}, {0, 0}, InputAction::None},
        {{-40, -40}, {-40, -40}, InputAction::MoveLeft | InputAction::Crouch},
        {{300, -200}, {128, -128}, InputAction::MoveRight | InputAction::Crouch},
    };
    for (const Case& c : cases) {
        stick->handle->anchoredPosition = {};
        data.delta = c.delta;
        stick->OnDrag(data);
        EXPECT_EQ(stick->handle->anchoredPosition, c.handle);
        EXPECT_EQ(stick->Result(), c.result);
    }
    stick->handle->anchoredPosition = {};
    // 32 / 128 = 0.25 is the edge of the dead zone, which still asks for nothing though Pos
    // already reports it.
    data.delta = {32, 0};
    stick->OnDrag(data);
    EXPECT_EQ(stick->Result(), InputAction::None) << "exactly the dead zone is nothing";
    EXPECT_EQ(stick->Pos(), Vector2(0.25f, 0));
    stick->OnPointerUp(data);
    EXPECT_EQ(stick->handle->anchoredPosition, Vector2());
    EXPECT_EQ(stick->Result(), InputAction::None);
    EXPECT_EQ(stick->Pos(), Vector2(0.25f, 0)) << "the position keeps its last value";
}

} // namespace

namespace {

TEST_F(ControlsTest, ThePanelsCursorCoversTheSelectedControlTenUnitsLarger) {
    auto* panel = Host::SceneObject::Create("Panel", &root->transform())->AddComponent<UIPanel>();
    Host::SceneObject* cursorTemplate = Host::SceneObject::Create("Cursor");
    cursorTemplate->SetActive(false);
    panel->SelectionCursorTemplate = cursorTemplate;
    Host::SceneObject* list = Host::SceneObject::Create("List", &panel->transform());
    auto* first = Make<UIButton>("First", &list->transform());
    auto* second = Make<UIButton>("Second", &list->transform());
    Host::RectTransform* rect = second->RectTransform();
    // The pivot is the top left corner, so the position has to move as the cursor grows; with a
    // centred pivot it would stay the same.
    rect->pivot = {0, 1};
    rect->anchoredPosition = {30, -40};
    std::vector<UIControl*> told;
    panel->OnSelectionChanged.Add([&](UIControl* c) { told.push_back(c); });

    // The selection is reported even while no cursor is shown, so told ends with both controls.
    panel->ManualSelect(first);
    EXPECT_EQ(panel->SelectionCursor(), nullptr) << "no cursor while it is not shown";
    panel->SetSelectionCursorActive(true);
    panel->ManualSelect(second);
    Host::SceneObject* cursor = panel->SelectionCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->activeSelf());
    EXPECT_EQ(cursor->transform().parent(), &list->transform());
    // The last child is drawn over its siblings, so the controls in the list do not cover the
    // cursor.
    EXPECT_EQ(cursor->transform().GetSiblingIndex(), list->transform().childCount() - 1);
    const auto* placed = cursor->GetComponent<Host::RectTransform>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->pivot, Vector2(0, 1));
    // Ten units more in each size are five on each side: from the corner (30, -40) the cursor
    // starts 5 further left and 5 higher, at (25, -35), and is 110 x 60.
    EXPECT_EQ(placed->anchoredPosition, Vector2(25, -35));
    EXPECT_EQ(placed->width(), 110);
    EXPECT_EQ(placed->height(), 60);
    EXPECT_EQ(told, (std::vector<UIControl*>{first, second}));

    panel->ManualSelect(nullptr);
    EXPECT_EQ(panel->SelectionCursor(), nullptr);
}

} // namespace
