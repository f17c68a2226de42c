/*
 * Drives the key rebinding panels and the touch layout editor on a started application, through
 * their own controls and through simulated device input. The base fixture supplies object
 * builders, clicks, frame stepping and keyboard events. Two derived fixtures wire a panel by hand
 * while its object is inactive: the rebinding one shows it at once, the touch one leaves that to
 * each test. Tests then follow a change from the control to the label or item, and on to the
 * user's stored settings. The last test runs the panels of the application's own interface root
 * instead.
 */
#include "support/ShellFixture.h"

#include "game/core/camera/CameraController.h"
#include "game/core/definitions/ScreenInputDefaults.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputProvider.h"
#include "game/core/storage/Control.h"
#include "game/core/storage/UserKeyboardInfo.h"
#include "game/core/storage/UserTouchInfo.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UITickerEffect.h"
#include "game/core/ui/inputsetup/LikeConsoleTextFormatter.h"
#include "game/core/ui/inputsetup/UIButtonsInputSetupPanel.h"
#include "game/core/ui/inputsetup/UIButtonsInputSetupPanel_ActionLabel.h"
#include "game/core/ui/inputsetup/UIEditFieldIconController.h"
#include "game/core/ui/inputsetup/UIKeyboardInputSetupProcessPopup.h"
#include "game/core/ui/inputsetup/UIScreenInputSetupItem.h"
#include "game/core/ui/inputsetup/UIScreenInputSetupPanel.h"
#include "host/core/SceneObject.h"
#include "host/input/InputActionAsset.h"
#include "host/input/InputBinding.h"
#include "host/input/InputControl.h"
#include "host/input/InputDevice.h"
#include "host/input/InputSystem.h"
#include "host/input/InputSystemAction.h"
#include "host/input/Keyboard.h"
#include "host/input/RebindingOperation.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ShellTests {
namespace {

using Core::Input::InputAction;
using namespace Core::UI;

class InputSetupTest : public ShellTest {
protected:
    // The application is started before the body of a derived fixture's constructor runs, so
    // RebindPanelTest can already call Interface() there.
    InputSetupTest() : application(StartApplication()) {}

    UIController& Interface() { return *application.UIController(); }
    // The object comes with a RectTransform, so callers fetch that one with GetComponent when they
    // need other anchors or another pivot, and do not add their own. A null parent makes it a
    // root.
    Host::SceneObject* Object(const std::string& name, Host::Transform* parent, Host::Vector2 size = {100, 40}) {
        Host::SceneObject* object = Host::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<Host::RectTransform>();
        rect->sizeDelta = size;
        return object;
    }
    UIButton* Button(const std::string& name, Host::Transform* parent) {
        return Object(name, parent)->AddComponent<UIButton>();
    }
    // Calls the control's press and release directly with no event data. No pointer position or
    // hit test is involved, so an active overlay cannot take the click away from a label.
    static void Click(UIControl* control) {
        control->ManualPressDown(nullptr);
        control->ManualPressUp(nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The frame about to run takes the events queued so far, so the next Queue has to
            // start from the device's real state again and not from this remembered one.
            mPending.clear();
            engine->loop().RunFrame();
        }
    }
    // Converts at 60 frames a second and rounds to the nearest frame: 0.2 gives 12 frames, 0.3
    // gives 18.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // An event carries the state of the whole device, not of one key. The current state is
    // therefore copied, one control is written into the copy, and the copy is queued.
    void Queue(Host::Key key, bool pressed) {
        Host::InputControl& control = Host::Keyboard::current()->key(key);
        Host::InputDevice& device = control.device();
        std::vector<std::uint8_t> state(device.state().begin(), device.state().end());
        // A second key queued before the next frame builds on the first one's event. Starting from
        // the device's state again would send the first key as not pressed.
        if (const auto it = mPending.find(&device); it != mPending.end()) state = it->second;
        control.WriteValueInto(state, pressed ? 1.0f : 0.0f);
        mPending[&device] = state;
        engine->input().QueueStateEvent(device, state);
    }
    // Raises the input manager's event itself, so neither a device nor an enabled input action is
    // needed for the listeners to hear it.
    static void Started(InputAction actions) {
        ApplicationController::Instance()->InputManager()->OnInputActionStarted.Raise(actions);
    }
    // The name must be one the asset holds, because the result is dereferenced at once.
    Host::InputSystemAction& Action(const std::string& name) {
        return *application.InputProvider()->InputAsset->FindAction(name);
    }

    ApplicationController& application;
    // The state last queued for each device since the last frame; Frames empties it.
    std::map<Host::InputDevice*, std::vector<std::uint8_t>> mPending;
};

// A keyboard panel with two labels, index 0 for Jump and index 1 for MoveLeft, already shown when
// a test begins. The order matters, as a completed capture moves the selection on to the following
// label.
class RebindPanelTest : public InputSetupTest {
protected:
    RebindPanelTest() {
        Host::SceneObject* object = Object("KeyboardSetup", nullptr, {800, 600});
        // Keeps the panel and its labels from waking while they are only half wired. Show comes
        // last, once the buttons and the label list are set.
        object->SetActive(false);
        panel = object->AddComponent<UIKeyboardInputSetupPanel>();
        panel->CloseBtn = Button("Close", &object->transform());
        panel->ResetSetupBtn = Button("Reset", &object->transform());
        panel->CancelBindingOverlay = Button("Overlay", &object->transform());
        for (const char* action : {"Game/Jump", "Game/MoveLeft"}) labels.push_back(Label(action, &object->transform()));
        panel->ActionLabels = labels;
        Interface().Show(panel);
    }
    UIButtonsInputSetupPanel_ActionLabel* Label(const std::string& action, Host::Transform* parent) {
        UIButton* button = Button(action, parent);
        auto* label = button->sceneObject().AddComponent<UIButtonsInputSetupPanel_ActionLabel>();
        // A label has to be disabled by the time it wakes. Turning it off here is early enough
        // because the panel's object is still inactive; AnActionLabelEnabledWhenMadeFails shows
        // what happens on an active one.
        label->SetEnabled(false);
        label->ActionRef = action;
        label->Button = button;
        // The text sits on a child of the button, so it can be moved without the button, as the
        // ticker test does.
        label->Label = Object(action + " text", &button->transform())->AddComponent<Host::Text>();
        return label;
    }
    std::string Text(int label) const { return labels[static_cast<std::size_t>(label)]->Label->text; }
    bool Overlay() const { return panel->CancelBindingOverlay->sceneObject().activeSelf(); }

    UIKeyboardInputSetupPanel* panel = nullptr;
    std::vector<UIButtonsInputSetupPanel_ActionLabel*> labels;
};

// A label lists the bindings of its action that belong to the panel's group, joined by commas.
// Labels are enabled just for the time of their capture, so enabled() also tells whether one is
// idle.
TEST_F(RebindPanelTest, LabelsShowTheBindingsOfTheScreensGroupAndStartIdle) {
    EXPECT_EQ(Text(0), "Space, W");
    EXPECT_EQ(Text(1), "A, Left Arrow");
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(panel->IsCapturing());
    EXPECT_FALSE(labels[0]->enabled());
}

// Esc has two meanings here, depending on the capture: the first press ends it and leaves the
// screen up, the second finds the panel idle and closes it.
TEST_F(RebindPanelTest, ACaptureBlinksAndEscCancelsOnlyTheCapture) {
    Click(labels[0]->Button);
    EXPECT_TRUE(panel->IsCapturing());
    EXPECT_TRUE(Overlay());
    EXPECT_TRUE(panel->FreezeSelection);
    EXPECT_EQ(panel->Selected(), labels[0]->Button);
    EXPECT_FALSE(Action("Game/Jump").enabled()) << "the capture cannot trigger it";
    // The counts add up, so the checks fall at frames 6, 18 and 36, which is 0.1, 0.3 and 0.6
    // seconds into the capture. The text must have gone from the question mark to the underscore
    // and back by then.
    const struct {
        int Frames;
        const char* Text;
    } blink[] = {{6, "?"}, {12, "_"}, {18, "?"}};
    for (const auto& step : blink) {
        Frames(step.Frames);
        EXPECT_EQ(Text(0), step.Text) << "after " << labels[0]->mTimer << " s";
    }

    Started(InputAction::Esc);
    EXPECT_FALSE(panel->IsCapturing());
    EXPECT_EQ(Interface().Top(), panel) << "the screen stays";
    // The blinking placeholder has to give way to the binding text again, and the action disabled
    // for the capture must come back on.
    EXPECT_EQ(Text(0), "Space, W");
    EXPECT_FALSE(labels[0]->enabled());
    EXPECT_FALSE(panel->FreezeSelection);
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(Action("Game/Jump").enabled());

    Started(InputAction::Esc);
    EXPECT_NE(Interface().Top(), panel) << "idle, Esc closes it";
}

// Follows a capture from the key event to the label, the user's store and the next selection, then
// undoes it with Reset.
TEST_F(RebindPanelTest, ACompletedCaptureIsStoredAndTheSelectionMovesOn) {
    Click(labels[0]->Button);
    Queue(Host::Key::J, true);
    // The press gets a frame of its own before the release is queued, so the capture sees the key
    // go down.
    Frames(1);
    Queue(Host::Key::J, false);
    // A rebinding waits 0.05 seconds after a match before it completes, as checked in
    // PerformInteractiveRebindingFailsThreeWays. That is three frames, so these 12 leave enough
    // time.
    Seconds(0.2f);
    EXPECT_FALSE(panel->IsCapturing());
    // The provider keeps one active binding of the group: the new one.
    EXPECT_EQ(Text(0), "J");
    // The store is asked as well as the label, since a label could show the new key without
    // anything having been saved.
    const std::optional<Core::Storage::Button> stored = application.UserKeyboardInfo()->Find(InputAction::Jump);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Path(), "<Keyboard>/j");
    EXPECT_EQ(panel->Selected(), labels[1]->Button);

    // The last label hands the selection to the close button.
    Click(labels[1]->Button);
    Queue(Host::Key::K, true);
    Frames(1);
    Queue(Host::Key::K, false);
    Seconds(0.2f);
    EXPECT_EQ(Text(1), "K");
    EXPECT_EQ(panel->Selected(), panel->CloseBtn);

    // Reset must restore the texts and also remove the stored binding; after it, Find has nothing
    // for Jump, rather than an entry holding the default key.
    Click(panel->ResetSetupBtn);
    EXPECT_EQ(Text(0), "Space, W");
    EXPECT_EQ(Text(1), "A, Left Arrow");
    EXPECT_FALSE(application.UserKeyboardInfo()->Find(InputAction::Jump).has_value());
}

TEST_F(RebindPanelTest, ChoosingAnotherLabelEndsTheFirstCaptureWithoutStoring) {
    Click(labels[0]->Button);
    // At 18 frames the first label shows the underscore, as the blink test establishes. Finding
    // "Space, W" below thus proves that its text was put back and not merely left alone.
    Seconds(0.3f);
    Click(labels[1]->Button);
    EXPECT_TRUE(panel->IsCapturing());
    EXPECT_EQ(Text(0), "Space, W");
    EXPECT_FALSE(labels[0]->enabled());
    EXPECT_TRUE(labels[1]->enabled());
    // The running capture keeps its action disabled, so changing labels has to release Jump as
    // well as take MoveLeft.
    EXPECT_TRUE(Action("Game/Jump").enabled());
    EXPECT_FALSE(Action("Game/MoveLeft").enabled());
    // The overlay cancels too; hiding the screen as well.
    Click(panel->CancelBindingOverlay);
    EXPECT_FALSE(panel->IsCapturing());
    EXPECT_EQ(Text(1), "A, Left Arrow");
    EXPECT_FALSE(application.UserKeyboardInfo()->Find(InputAction::MoveLeft).has_value());
}

// The action exists in the asset but has nothing bound for the keyboard, so the click must leave
// the panel idle and say why in a warning.
TEST_F(RebindPanelTest, AnActionWithoutABindingOfTheGroupStartsNoCapture) {
    // Changed after the panel was shown, so the click itself has to look the action up from the
    // label's current reference.
    labels[1]->ActionRef = "Interface/TapOnScreen";
    Click(labels[1]->Button);
    EXPECT_FALSE(panel->IsCapturing());
    EXPECT_FALSE(Overlay());
    EXPECT_TRUE(Logged("The action 'Interface/TapOnScreen' has no binding in the group 'Keyboard' to rebind.",
                       Host::LogKind::Warning));
}

// Setting a label's text again, even to the same words, would restart its ticker. UpdateLabels has
// to compare first and leave an equal text alone.
TEST_F(RebindPanelTest, AnUnchangedTextIsNotSetAgainSoItsTickerKeepsScrolling) {
    UIButtonsInputSetupPanel_ActionLabel& label = *labels[0];
    // The frame is 30 wide while the text's object was made 100 wide, which gives the ticker
    // something to scroll.
    Host::SceneObject* frame = Object("Frame", &label.sceneObject().transform(), {30, 40});
    // Inactive until the ticker knows its viewport, its target and its text; it starts when the
    // frame is activated below.
    frame->SetActive(false);
    auto* ticker = frame->AddComponent<UITickerEffect>();
    ticker->ViewportRect = frame->GetComponent<Host::RectTransform>();
    ticker->TargetTransform = label.Label->sceneObject().GetComponent<Host::RectTransform>();
    ticker->Target = label.Label;
    label.TickerEffect = ticker;
    frame->SetActive(true);
    Seconds(0.2f);
    const float scrolled = ticker->TargetTransform->anchoredPosition.x;
    // Without this the comparison below would prove nothing: a text that never moved stays at 0
    // whether or not it is set again.
    ASSERT_LT(scrolled, 0.0f);
    panel->UpdateLabels();
    // Exact equality is right here, since no frame runs between the two readings and only a reset
    // could move the text.
    EXPECT_EQ(ticker->TargetTransform->anchoredPosition.x, scrolled);
    EXPECT_TRUE(ticker->IsAnimating());
}

// The object is active, so the component wakes inside AddComponent while still enabled. The
// failure arrives as a logged exception, not as one thrown to the caller.
TEST_F(InputSetupTest, AnActionLabelEnabledWhenMadeFails) {
    Host::SceneObject* object = Object("Label", nullptr);
    object->AddComponent<UIButtonsInputSetupPanel_ActionLabel>();
    EXPECT_TRUE(Logged("by default this component must be disabled.", Host::LogKind::Exception));
}

// Covers the three refusals, a null action, an index past the bindings and the composite itself,
// then what an accepted rebinding is set up with.
TEST_F(InputSetupTest, PerformInteractiveRebindingFailsThreeWays) {
    EXPECT_THROW(UIButtonsInputSetupPanel::PerformInteractiveRebinding(nullptr), Nodus::ArgumentNullException);
    Host::InputSystemAction& jump = Action("Game/Jump");
    // A plain try block is used because the message matters too. ADD_FAILURE catches the case
    // where nothing is thrown, which would otherwise pass unnoticed.
    try {
        UIButtonsInputSetupPanel::PerformInteractiveRebinding(&jump, 9);
        ADD_FAILURE() << "no failure";
    } catch (const Nodus::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Binding index 9 is out of range for action 'Game/Jump' with 4 bindings "
                               "(Parameter 'bindings')");
    }
    // One action serves both cases: index 0 is the composite, which cannot be rebound, and index 1
    // is its "up" part, which can.
    Host::InputSystemAction move("Move", Host::InputActionType::Value);
    move.AddBinding({.name = "WASD", .path = "Dpad", .isComposite = true});
    move.AddBinding({.name = "up", .path = "<Keyboard>/w", .groups = "Keyboard", .isPartOfComposite = true});
    try {
        UIButtonsInputSetupPanel::PerformInteractiveRebinding(&move, 0);
        ADD_FAILURE() << "no failure";
    } catch (const Nodus::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cannot perform rebinding on composite binding 'Dpad' of 'Move'");
    }
    // A part of a composite takes the part's control type; no target, no restriction.
    const auto part = UIButtonsInputSetupPanel::PerformInteractiveRebinding(&move, 1);
    EXPECT_EQ(part->expectedControlType(), "Button");
    EXPECT_EQ(part->targetBinding(), 1);
    // Leaving the index out is allowed and gives a target of -1, so no group is known and no
    // device is required.
    const auto none = UIButtonsInputSetupPanel::PerformInteractiveRebinding(&jump);
    EXPECT_EQ(none->targetBinding(), -1);
    EXPECT_TRUE(none->controlsHavingToMatchPaths().empty());
    EXPECT_EQ(none->matchWait(), 0.05);
    // The group's scheme names its devices.
    const auto keyboard = UIButtonsInputSetupPanel::PerformInteractiveRebinding(&jump, 0);
    // The scheme behind the Keyboard group lists the mouse too, so a capture for a keyboard
    // binding also accepts mouse controls. The paths are copied into a vector so the whole list,
    // order included, is compared at once.
    EXPECT_EQ(std::vector<std::string>(keyboard->controlsHavingToMatchPaths().begin(),
                                       keyboard->controlsHavingToMatchPaths().end()),
              (std::vector<std::string>{"<Keyboard>", "<Mouse>"}));
}

// A touch editor with three items: Jump and Shot have default places, Use has none and is known
// just from the user's store. The panel is wired but not shown, so a test can choose when it reads
// the store.
class TouchEditorTest : public InputSetupTest {
protected:
    TouchEditorTest() {
        Host::SceneObject* object = Object("ScreenSetup", nullptr, {800, 600});
        object->SetActive(false);
        panel = object->AddComponent<UIScreenInputSetupPanel>();
        // The panel is given a pointer to this member, so the defaults have to live as long as the
        // fixture does.
        defaults.Controls = {{InputAction::Jump, {100, 100}}, {InputAction::Shot, {300, 100}}};
        panel->Defaults = &defaults;
        panel->CloseBtn = Button("Close", &object->transform());
        panel->ApplyBtn = Button("Apply", &object->transform());
        panel->ResetBtn = Button("Reset", &object->transform());
        panel->ScaleSlider = Object("Scale", &object->transform())->AddComponent<Host::Slider>();
        area = Object("Area", &object->transform(), {600, 300});
        // With the pivot in its lower left corner the area begins at the screen's centre and
        // extends 600 by 300 from there.
        area->GetComponent<Host::RectTransform>()->pivot = {0, 0};
        for (const InputAction action : {InputAction::Jump, InputAction::Shot, InputAction::Use}) {
            Host::SceneObject* itemObject = Object("Item", &area->transform(), {35, 35});
            auto* rect = itemObject->GetComponent<Host::RectTransform>();
            // Anchored to the area's lower left corner, so an item's position counts from that
            // corner and can be compared directly with the defaults and the stored places.
            rect->anchorMin = rect->anchorMax = {0, 0};
            auto* item = itemObject->AddComponent<UIScreenInputSetupItem>();
            item->Action = action;
            item->Transform = rect;
            panel->Controls.push_back(item);
        }
        // Where a third control was left by an earlier layout.
        application.UserTouchInfo()->Change(std::vector<Core::Storage::AreaPosition>{{InputAction::Use, {500, 250}}}, {});
        // The counters start and the listeners are added after the stored place was seeded, so
        // that first change is not counted as a write of the panel's.
        writes = 0;
        application.UserTouchInfo()->OnChanged.Add([this] { ++writes; });
        application.UserTouchInfo()->OnScaleChanged.Add([this] { ++scaleChanges; });
    }
    UIScreenInputSetupItem& Item(int i) { return *panel->Controls[static_cast<std::size_t>(i)]; }

    Core::ScreenInputDefaults defaults;
    UIScreenInputSetupPanel* panel = nullptr;
    Host::SceneObject* area = nullptr;
    int writes = 0;
    int scaleChanges = 0;
};

// The grid is 15 units wide. 22.5 is 1.5 cells and goes to 2, giving 30; 37.5 is 2.5 cells and
// also goes to 2, where rounding halves up would give 45. 7.4 and 7.6 lie on either side of half a
// cell.
TEST(GridSnapTest, RoundsToTheGridWithHalvesToTheEvenCell) {
    const struct {
        float In, Out;
    } cases[] = {{22.5f, 30.0f}, {37.5f, 30.0f}, {-22.5f, -30.0f}, {7.4f, 0.0f}, {7.6f, 15.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_EQ(GridDrag::Snap(c.In), c.Out) << c.In;
}

// Showing the panel reads defaults, store and scale, and switches the camera's mask. Closing it
// must put the mask back and write nothing.
TEST_F(TouchEditorTest, ShowLaysOutDefaultsUnderStoredPlacesAndDrawsTheGameWithoutInterface) {
    Interface().Show(panel);
    EXPECT_EQ(Item(0).Position(), (Host::Vector2{100, 100}));
    EXPECT_EQ(Item(1).Position(), (Host::Vector2{300, 100}));
    EXPECT_EQ(Item(2).Position(), (Host::Vector2{500, 250})) << "stored, without a default";
    EXPECT_EQ(application.CameraController()->CullingMask(), Core::CullingTypes::DrawAllWithoutUI);
    // The fixture never sets a range on the slider, so these limits come from the panel.
    EXPECT_EQ(panel->ScaleSlider->minValue(), 0.5f);
    EXPECT_EQ(panel->ScaleSlider->maxValue(), 1.5f);
    // Moving the slider scales the items at once as a preview, before anything is saved.
    panel->ScaleSlider->SetValue(1.25f);
    EXPECT_EQ(Item(0).LocalScale(), (Host::Vector2{1.25f, 1.25f}));
    EXPECT_EQ(scaleChanges, 0) << "the scale is stored only by Apply";
    Click(panel->CloseBtn);
    EXPECT_NE(Interface().Top(), panel);
    EXPECT_EQ(application.CameraController()->CullingMask(), Core::CullingTypes::DrawAll);
    EXPECT_EQ(writes, 0);
}

// A drag goes through three steps in this order: pointer to area position, clamp by half the
// item's size, snap to the grid. The session's start place decides whether HasChanges is true.
TEST_F(TouchEditorTest, ADragIsClampedToTheAreaThenSnapped) {
    Interface().Show(panel);
    UIScreenInputSetupItem& item = Item(0);
    item.RestartEditingSession(item.Position());
    EXPECT_FALSE(item.HasChanges());
    // The area's corner is at the screen's centre (400, 300); the item is grabbed at its middle.
    Host::PointerEventData data;
    data.position = {500, 400};
    item.OnPointerDown(data);
    // Subtracting the area's corner turns the first pointer into (122.5, 137.5), which snaps to
    // (120, 135). The last one becomes (-50, 7.4); both are clamped to 17.5, half of 35, and snap
    // to 15. Without the clamp, 7.4 would have snapped to 0.
    const struct {
        Host::Vector2 Pointer;
        Host::Vector2 Position;
    } drags[] = {
        {{522.5f, 437.5f}, {120, 135}},
        // Clamped to half the item inside the area first (582.5, 282.5), then snapped past the clamp.
        {{1400, 1300}, {585, 285}},
        {{350, 307.4f}, {15, 15}},
    };
    for (const auto& drag : drags) {
        data.position = drag.Pointer;
        item.OnDrag(data);
        EXPECT_EQ(item.Position(), drag.Position) << drag.Pointer.x << ", " << drag.Pointer.y;
    }
    EXPECT_TRUE(item.HasChanges());
    item.OnPointerUp(data);
    // The drags left the item at (15, 15). A new session must not carry that difference over, so
    // HasChanges has to be false again.
    item.RestartEditingSession({100, 100});
    EXPECT_FALSE(item.HasChanges());
}

TEST_F(TouchEditorTest, ApplyStoresWhatDiffersAndDropsWhatIsBackWithinOneUnit) {
    Interface().Show(panel);
    // Jump is 0.9 off on each axis, a straight distance of about 1.27, yet counts as back on its
    // default: the tolerance of one unit holds for each axis by itself. Shot is 15 off and has to
    // be stored.
    Item(0).SetPosition({100.9f, 99.1f});
    Item(1).SetPosition({315, 100});
    Item(2).SetPosition({45, 45});
    Click(panel->ApplyBtn);
    // Apply hands all positions over in a single change, so there is one notification although
    // three items were moved.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(scaleChanges, 0) << "the slider kept the stored scale";
    const Core::Storage::UserTouchInfo& store = *application.UserTouchInfo();
    EXPECT_FALSE(store.Find(InputAction::Jump).has_value());
    ASSERT_TRUE(store.Find(InputAction::Shot).has_value());
    EXPECT_EQ(store.Find(InputAction::Shot)->Position().X, 315.0f);
    EXPECT_EQ(store.Find(InputAction::Use)->Position().X, 500.0f) << "no default: never written";
    EXPECT_NE(Interface().Top(), panel);

    // Apply closed the panel, so it is shown again to test the scale by itself.
    Interface().Show(panel);
    panel->ScaleSlider->SetValue(0.75f);
    Click(panel->ApplyBtn);
    EXPECT_EQ(scaleChanges, 1);
    EXPECT_EQ(store.Scale(), 0.75f);
}

// Reset changes just what the screen shows. Closing afterwards drops it, so the place stored by
// the earlier Apply has to return at the next Show.
TEST_F(TouchEditorTest, ResetThenCloseStoresNothing) {
    Interface().Show(panel);
    Item(1).SetPosition({315, 100});
    Click(panel->ApplyBtn);
    Interface().Show(panel);
    panel->ScaleSlider->SetValue(1.5f);
    Click(panel->ResetBtn);
    // Back to the default, not to the stored 315 the panel opened with.
    EXPECT_EQ(Item(1).Position(), (Host::Vector2{300, 100}));
    EXPECT_EQ(panel->ScaleSlider->value(), 1.0f);
    EXPECT_EQ(Item(1).LocalScale(), (Host::Vector2{1, 1}));
    Click(panel->CloseBtn);
    // The one write is that of the first Apply; neither Reset nor Close added another.
    EXPECT_EQ(writes, 1);
    Interface().Show(panel);
    EXPECT_EQ(Item(1).Position(), (Host::Vector2{315, 100}));
}

} // namespace
} // namespace ShellTests

namespace ShellTests {
namespace {

// The screens as the interface root's template authors them.
TEST_F(InputSetupTest, TheInterfaceRootHoldsTheSetupScreensAndTheKeyPopup) {
    // The common part is asked for concrete panel types, so each cast is asserted before use: a
    // template holding another type fails here and not at a null pointer later.
    UICommonPart& common = *Interface().CommonPart;
    auto* keyboard = dynamic_cast<UIKeyboardInputSetupPanel*>(common.KeyboardInputSetupPanel);
    auto* joystick = dynamic_cast<UIJoystickInputSetupPanel*>(common.JoystickInputSetupPanel);
    auto* screen = dynamic_cast<UIScreenInputSetupPanel*>(common.ScreenInputSetupPanel);
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(joystick, nullptr);
    ASSERT_NE(screen, nullptr);

    Interface().Show(keyboard);
    // Asserted before indexing. Label 2 shows the same bindings as Game/Jump in RebindPanelTest.
    ASSERT_EQ(keyboard->ActionLabels.size(), 6u);
    EXPECT_EQ(keyboard->ActionLabels[2]->Label->text, "Space, W");
    Interface().Show(joystick);
    // The same position on the joystick panel shows the binding of that panel's own group.
    EXPECT_EQ(joystick->ActionLabels[2]->Label->text, "A");
    Click(joystick->ActionLabels[2]->Button);
    EXPECT_TRUE(joystick->IsCapturing());
    Click(joystick->CloseBtn);
    EXPECT_FALSE(joystick->IsCapturing()) << "hiding the screen ends the capture";

    Interface().Show(screen);
    EXPECT_EQ(screen->Controls.size(), 6u);
    // This place comes from the application's own defaults, not from those of TouchEditorTest.
    EXPECT_EQ(screen->Controls[0]->Position(), (Host::Vector2{150, 150}));
    EXPECT_EQ(application.CameraController()->CullingMask(), Core::CullingTypes::DrawAllWithoutUI);
    Click(screen->CloseBtn);

    // The argument includes inactive children, which is needed because the popup has not been
    // shown yet.
    auto* popup = common.sceneObject().GetComponentInChildren<UIKeyboardInputSetupProcessPopup>(true);
    ASSERT_NE(popup, nullptr);
    Interface().ShowPopup(popup);
    Frames(2);
    ASSERT_FALSE(popup->mTextFormatter.Lines().empty());
    EXPECT_EQ(popup->mTextFormatter.Lines()[0].Text, "-Press the key for the action:");
    // Exceptions raised while components wake end up in the log and do not stop the test, so the
    // log has to be checked explicitly.
    EXPECT_EQ(ExceptionsText(), "");
}

} // namespace
} // namespace ShellTests
