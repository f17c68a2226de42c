/*
 * Checks input actions from simulated device state up to the callbacks. The fixture gathers
 * control changes into device state events, queues them and runs a frame; the engine then updates
 * the bound actions, and a Journal subscribed to an action notes each phase it hears along with
 * the control behind it. Further tests cover overrides, lookup and display text of bindings,
 * listeners that throw or disable the action, and action assets read from JSON content, with both
 * good and broken descriptions.
 */
#include "host/content/Resources.h"
#include "host/input/Gamepad.h"
#include "host/input/InputActionAsset.h"
#include "host/input/InputActionMap.h"
#include "host/input/InputSystem.h"
#include "host/input/InputSystemAction.h"
#include "host/input/Keyboard.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Host::InputActionPhase;
using Host::InputBinding;
using Host::InputCallbackContext;
using Host::InputControl;
using Host::InputSystemAction;

// What the callbacks of one action heard: "started space", "performed space", "canceled w".
class Journal {
public:
    // The handlers capture this and are never taken off the action, so a Journal must stay at its
    // address and outlive the last callback. The tests disable the action while the Journal still
    // exists, so a cancel caused by that is heard by a live object.
    explicit Journal(InputSystemAction& action) {
        action.started.Add(
            [this](const InputCallbackContext& c) { Note("started", c, InputActionPhase::Started); });
        action.performed.Add(
            [this](const InputCallbackContext& c) { Note("performed", c, InputActionPhase::Performed); });
        action.canceled.Add(
            [this](const InputCallbackContext& c) { Note("canceled", c, InputActionPhase::Canceled); });
    }
    // Hands over the entries and leaves the list empty, so each check sees only what was heard
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(mEntries, {}); }
    double lastTime = -1.0;

private:
    void Note(const char* what, const InputCallbackContext& context, InputActionPhase expected) {
        EXPECT_EQ(context.phase, expected);
        // The action has to be in its new phase before the listeners are called, not only the
        // context that is passed to them.
        EXPECT_EQ(context.action.phase(), expected);
        // The name is that of the control itself without its parents, so leftStick/right is noted
        // as "right". A context without a control gives "none".
        mEntries.push_back(std::string(what) + " " + (context.control ? context.control->name() : "none"));
        lastTime = context.time;
    }
    std::vector<std::string> mEntries;
};

class InputActionTest : public HostTests::TempContentTest {
protected:
    Host::InputSystem& input() { return engine.input(); }
    // The result is dereferenced unchecked, so the device must exist and have a control of that
    // name. The same holds for Pad.
    InputControl& Key(const char* name) { return *Host::Keyboard::current()->TryGetChildControl(name); }
    InputControl& Pad(const char* name) { return *Host::Gamepad::current()->TryGetChildControl(name); }

    // Changes of one device up to the next frame go into one event.
    void Queue(InputControl& control, float value) {
        Host::InputDevice& device = control.device();
        // A change of device sends off the event gathered so far, because the buffer holds the
        // state of one device only.
        if (mPendingDevice != &device) {
            Flush();
            // An event carries the whole state of a device, so it starts from the current one.
            // From an empty buffer, every other control that is held would read as released.
            mPending.assign(device.state().begin(), device.state().end());
            mPendingDevice = &device;
        }
        control.WriteValueInto(mPending, value);
    }
    void Frame() {
        // Must come before the frame, or the gathered changes would wait for a later one.
        Flush();
        RunFrames(1);
    }
    void Set(InputControl& control, float value) {
        Queue(control, value);
        Frame();
    }

    static InputBinding Binding(std::string path, std::string groups = "Keyboard") {
        InputBinding binding;
        binding.path = std::move(path);
        binding.groups = std::move(groups);
        return binding;
    }

private:
    void Flush() {
        if (mPendingDevice != nullptr) input().QueueStateEvent(*mPendingDevice, mPending);
        // Makes the next Queue copy the device state afresh, even for the same device.
        mPendingDevice = nullptr;
    }

    Host::InputDevice* mPendingDevice = nullptr;
    std::vector<std::uint8_t> mPending;
};

TEST_F(InputActionTest, AButtonIsPerformedByItsFirstPressAndCancelledWithItsLastRelease) {
    InputSystemAction jump("Jump");
    jump.AddBinding(Binding("<Keyboard>/space"));
    jump.AddBinding(Binding("<Keyboard>/w"));
    jump.AddBinding(Binding("<Gamepad>/buttonSouth", "GamepadJoystick"));
    Journal journal(jump);

    // The key stays down while the action is enabled below, and neither that nor its release is
    // heard.
    Set(Key("space"), 1.0f);
    EXPECT_TRUE(journal.Take().empty()) << "a disabled action hears nothing";

    jump.Enable();
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
    Set(Key("space"), 0.0f);
    Set(Key("w"), 1.0f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started w", "performed w"}));
    // The context carries the time of the device's event.
    EXPECT_DOUBLE_EQ(journal.lastTime, Key("w").device().lastUpdateTime());
    EXPECT_EQ(jump.activeControl(), &Key("w"));
    // A second control goes down before the first is let go, so the action is never without a
    // pressed control and neither change is reported.
    Set(Pad("buttonSouth"), 1.0f);
    Set(Key("w"), 0.0f);
    EXPECT_TRUE(journal.Take().empty()) << "the pad still holds it";
    EXPECT_TRUE(jump.IsPressed());
    Set(Pad("buttonSouth"), 0.0f);
    // The cancel names the control released last, not the one that started the action.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"canceled buttonSouth"}));
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);

    // Both in one event: one press and one release.
    Queue(Key("space"), 1.0f);
    Queue(Key("w"), 1.0f);
    Frame();
    Queue(Key("space"), 0.0f);
    Queue(Key("w"), 0.0f);
    Frame();
    // Two keys going down together give one start, and their common release gives one cancel. Both
    // are reported for space.
    EXPECT_EQ(journal.Take(),
              (std::vector<std::string>{"started space", "performed space", "canceled space"}));
    jump.Disable();
}

TEST_F(InputActionTest, DisablingOrResettingCancelsWhatIsInProgress) {
    InputSystemAction jump("Jump");
    jump.AddBinding(Binding("<Keyboard>/space"));
    Journal journal(jump);
    jump.Enable();
    Set(Key("space"), 1.0f);
    journal.Take();

    jump.Disable();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"canceled space"}));
    EXPECT_EQ(jump.phase(), InputActionPhase::Disabled);
    // Enabled with the key held: nothing until it is pressed again.
    jump.Enable();
    // This release belongs to a press made before the action was enabled, so it causes no cancel.
    Set(Key("space"), 0.0f);
    Set(Key("space"), 1.0f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started space", "performed space"}));

    // Unlike Disable, a reset leaves the action enabled and waiting. The key is still down, but
    // its later release is not reported, as the cancel was already sent.
    jump.Reset();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"canceled space"}));
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
    Set(Key("space"), 0.0f);
    EXPECT_TRUE(journal.Take().empty());
    jump.Reset();
    EXPECT_TRUE(journal.Take().empty()) << "nothing in progress";
    jump.Disable();
}

TEST_F(InputActionTest, ValueAndPassThroughActionsFollowEveryChange) {
    // Both actions are bound to the same control, so the two journals differ only by action type.
    InputSystemAction steer("Steer", Host::InputActionType::Value);
    steer.AddBinding(Binding("<Gamepad>/leftStick/right"));
    InputSystemAction watch("Watch", Host::InputActionType::PassThrough);
    watch.AddBinding(Binding("<Gamepad>/leftStick/right"));
    Journal steered(steer);
    Journal watched(watch);
    steer.Enable();
    watch.Enable();

    Set(Pad("leftStick/right"), 0.25f);
    Set(Pad("leftStick/right"), 0.5f);
    Set(Pad("leftStick/right"), 0.0f);
    // For a value action the first change from zero gives started and performed, the next one
    // performed, and the return to zero canceled.
    EXPECT_EQ(steered.Take(), (std::vector<std::string>{"started right", "performed right", "performed right",
                                                        "canceled right"}));
    // A pass-through action has no start or end: each of the three changes is performed, also the
    // one to zero.
    EXPECT_EQ(watched.Take(),
              (std::vector<std::string>{"performed right", "performed right", "performed right"}));
    steer.Disable();
    watch.Disable();
}

TEST_F(InputActionTest, OverridesReplaceTheAuthoredPathAndAnEmptyOneBindsNothing) {
    InputSystemAction jump("Jump");
    jump.AddBinding(Binding("<Keyboard>/space"));
    jump.AddBinding(Binding("<Keyboard>/w"));
    Journal journal(jump);
    jump.Enable();
    // One control for each binding, resolved from the authored paths. The same count is expected
    // again once the overrides are gone.
    ASSERT_EQ(jump.controls().size(), 2u);

    jump.ApplyBindingOverride(0, "<Keyboard>/j");
    jump.ApplyBindingOverride(1, "");
    EXPECT_EQ(jump.bindings()[0].effectivePath(), "<Keyboard>/j");
    // An override is kept beside the authored path and does not overwrite it, which is what makes
    // its removal possible.
    EXPECT_EQ(jump.bindings()[0].path, "<Keyboard>/space");
    EXPECT_EQ(jump.bindings()[1].effectivePath(), "");
    EXPECT_TRUE(jump.bindings()[1].hasOverride());
    // Neither authored key triggers the action any more, as controls are resolved from the
    // effective path.
    Set(Key("space"), 1.0f);
    Set(Key("w"), 1.0f);
    EXPECT_TRUE(journal.Take().empty());
    Set(Key("j"), 1.0f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started j", "performed j"}));
    Set(Key("j"), 0.0f);

    // The closing bracket is missing. The path has to be checked before anything is stored, so
    // that the earlier override survives the exception.
    EXPECT_THROW(jump.ApplyBindingOverride(0, "<Keyboard/j"), std::invalid_argument);
    EXPECT_EQ(jump.bindings()[0].effectivePath(), "<Keyboard>/j") << "a refused path changes nothing";
    // There are two bindings, so 2 is the first index out of range.
    EXPECT_THROW(jump.ApplyBindingOverride(2, "<Keyboard>/k"), std::out_of_range);
    jump.RemoveBindingOverride(0);
    EXPECT_FALSE(jump.bindings()[0].hasOverride());
    jump.RemoveAllBindingOverrides();
    EXPECT_EQ(jump.controls().size(), 2u);
    jump.Disable();
}

TEST_F(InputActionTest, BindingsAreFoundByControlAndByGroupAndPath) {
    InputSystemAction move("Move");
    move.AddBinding(Binding("<Keyboard>/a"));
    move.AddBinding(Binding("<Gamepad>/dpad/left", "GamepadJoystick;Other"));
    // The same path as binding 0 but in another group, so a lookup by control and one by group and
    // path give different answers.
    move.AddBinding(Binding("<Keyboard>/a", "Other"));
    move.AddBinding(Binding("*/press", "II"));

    // Bindings 0 and 2 both match this key; the lower index is returned.
    EXPECT_EQ(move.GetBindingIndexForControl(Key("a")), 0);
    EXPECT_EQ(move.GetBindingIndexForControl(Pad("dpad/left")), 1);
    EXPECT_EQ(move.GetBindingIndexForControl(Key("b")), -1);
    EXPECT_EQ(move.GetBindingIndex("Other", "<Keyboard>/a"), 2);
    // Groups are separated by semicolons and compared as whole names. GamepadJoystick is found in
    // "GamepadJoystick;Other", while Gamepad, only the beginning of that name, is not.
    EXPECT_EQ(move.GetBindingIndex("GamepadJoystick", "<Gamepad>/dpad/left"), 1);
    EXPECT_EQ(move.GetBindingIndex("Gamepad", "<Gamepad>/dpad/left"), -1);
    EXPECT_EQ(move.controls().size(), 4u) << "a, dpad/left and both presses, each once";

    // Devices added later are bound as they come, also while enabled.
    move.Enable();
    // The path names a kind of device and not one keyboard, so the new keyboard's key matches
    // binding 0 too.
    Host::Keyboard& second = input().AddDevice<Host::Keyboard>();
    EXPECT_EQ(move.GetBindingIndexForControl(second.key(Host::Key::A)), 0);
    input().RemoveDevice(second);
    // Removing the device takes its control out of the action again, back to the four counted
    // above.
    EXPECT_EQ(move.controls().size(), 4u);
    move.Disable();
}

TEST_F(InputActionTest, BindingsShowTheDisplayNamesOfTheirControls) {
    InputSystemAction move("Move");
    move.AddBinding(Binding("<Keyboard>/leftArrow"));
    move.AddBinding(Binding("/Keyboard/space"));
    move.AddBinding(Binding("<Gamepad>/dpad/left"));
    // No control has this name, so the display text falls back to the last part of the path.
    move.AddBinding(Binding("<Keyboard>/nokey"));
    // The two parts that follow belong to this composite. It has no control of its own and shows
    // the texts of its parts joined by a slash, "W/S".
    move.AddBinding({.name = "Dpad", .path = "Dpad", .isComposite = true});
    move.AddBinding({.name = "up", .path = "<Keyboard>/w", .isPartOfComposite = true});
    move.AddBinding({.name = "down", .path = "<Keyboard>/s", .isPartOfComposite = true});
    move.AddBinding(Binding("<Gamepad>"));
    move.AddBinding(Binding("<Keyboard>/a"));
    // Index 8 is the binding just added for the a key; display text follows the override and not
    // the authored path.
    move.ApplyBindingOverride(8, "");

    const std::vector<std::string> expected{"Left Arrow", "Space", "D-Pad Left", "nokey", "W/S",
                                            "W",          "S",     "Gamepad",    ""};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        EXPECT_EQ(move.GetBindingDisplayString(i), expected[static_cast<std::size_t>(i)]) << i;
    // Nine bindings were added, so 9 is one past the last.
    EXPECT_THROW(move.GetBindingDisplayString(9), std::out_of_range);
}

TEST_F(InputActionTest, BindingsThatCannotBeMadeAreRefused) {
    InputSystemAction move("Move");
    EXPECT_THROW(move.AddBinding(Binding("<Keyboard>/")), std::invalid_argument);
    // A part needs a composite before it in the list, and here the list is still empty.
    EXPECT_THROW(move.AddBinding({.name = "up", .path = "<Keyboard>/w", .isPartOfComposite = true}),
                 std::invalid_argument);
    EXPECT_THROW(move.AddBinding({.path = "", .isComposite = true}), std::invalid_argument);
    // Each refusal has to happen before the binding is stored, so none of the three attempts
    // leaves anything behind.
    EXPECT_TRUE(move.bindings().empty());
    EXPECT_THROW(InputSystemAction(""), std::invalid_argument);
}

TEST_F(InputActionTest, AListenerThatThrowsIsLoggedAndTheOthersStillHear) {
    InputSystemAction jump("Jump");
    jump.AddBinding(Binding("<Keyboard>/space"));
    // Added ahead of the Journal, so the "performed" entry below shows that the walk goes on past
    // the listener that threw.
    jump.performed.Add([](const InputCallbackContext&) { throw std::runtime_error("listener failed"); });
    Journal journal(jump);
    jump.Enable();
    Set(Key("space"), 1.0f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started space", "performed space"}));
    EXPECT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
    jump.Disable();
}

TEST_F(InputActionTest, AListenerMayDisableTheActionItHears) {
    InputSystemAction jump("Jump");
    jump.AddBinding(Binding("<Keyboard>/space"));
    Journal journal(jump);
    // Added after the Journal, which therefore hears the start before the action is disabled from
    // within the callback.
    jump.started.Add([&](const InputCallbackContext&) { jump.Disable(); });
    jump.Enable();
    Set(Key("space"), 1.0f);
    // The cancel takes the place of performed: once disabled, the action does not go on to its
    // next phase.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"started space", "canceled space"}));
    EXPECT_FALSE(jump.enabled());
}

TEST_F(InputActionTest, AnInputDescriptionComesFromContent) {
    // Both maps have an action called Jump, to tell a lookup by plain name from one with a map in
    // front. The bindings of Steer are one composite and its two parts, in that order.
    Write("input/Test.asset", R"({"type": "InputActionAsset", "fields": {
        "maps": [
          {"name": "Game", "actions": [
            {"name": "Jump", "bindings": [{"path": "<Keyboard>/space", "groups": "Keyboard"},
                                          {"path": "<Gamepad>/buttonSouth", "groups": "Pad"}]},
            {"name": "Steer", "type": "Value", "bindings": [
              {"name": "Axis", "path": "1DAxis", "composite": true},
              {"name": "negative", "path": "<Keyboard>/a", "groups": "Keyboard", "part": true},
              {"name": "positive", "path": "<Keyboard>/d", "groups": "Keyboard", "part": true}]}]},
          {"name": "Menu", "actions": [{"name": "Jump"}]}],
        "controlSchemes": [{"name": "Pad", "devices": [{"path": "<Gamepad>"}, {"path": "<Mouse>", "optional": true}]}]}})");
    // The content name leaves out the .asset extension of the file written above.
    auto* asset = engine.resources().Load<Host::InputActionAsset>("input/Test");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->actionMaps().size(), 2u);
    // A plain name found in more than one map gives the action of the earlier map.
    EXPECT_EQ(asset->FindAction("Jump"), asset->FindActionMap("Game")->FindAction("Jump"));
    EXPECT_EQ(asset->FindAction("Menu/Jump"), asset->FindActionMap("Menu")->actions()[0]);
    // Steer exists, but only in Game; a name with a map in front is looked up in that map alone.
    EXPECT_EQ(asset->FindAction("Menu/Steer"), nullptr);
    EXPECT_EQ(asset->FindActionMap("Menu")->asset(), asset);
    const InputSystemAction& steer = *asset->FindAction("Steer");
    EXPECT_EQ(steer.type(), Host::InputActionType::Value);
    ASSERT_EQ(steer.bindings().size(), 3u);
    EXPECT_TRUE(steer.bindings()[0].isComposite);
    EXPECT_TRUE(steer.bindings()[2].isPartOfComposite);
    // A binding read from content gets the name of its action, which the JSON does not repeat
    // inside the binding.
    EXPECT_EQ(steer.bindings()[2].action, "Steer");
    ASSERT_NE(asset->FindControlScheme("Pad"), nullptr);
    // The JSON gives no group for the scheme, so the scheme's own name is used.
    EXPECT_EQ(asset->FindControlScheme("Pad")->bindingGroup, "Pad");
    // A device is required unless it is marked optional, so the first entry, which says nothing,
    // reads as false.
    EXPECT_EQ(asset->FindControlScheme("Pad")->deviceRequirements,
              (std::vector<Host::InputDeviceRequirement>{{"<Gamepad>", false}, {"<Mouse>", true}}));

    asset->Enable();
    EXPECT_TRUE(asset->enabled());
    asset->FindActionMap("Game")->Disable();
    // The asset counts as enabled while at least one of its maps is.
    EXPECT_TRUE(asset->enabled()) << "the other map is on";
    asset->Disable();
    EXPECT_FALSE(asset->enabled());
}

TEST_F(InputActionTest, AnInputDescriptionThatCannotBeReadFailsItsLoad) {
    // Each entry has a single mistake, so a load that succeeds points at one missing check. The
    // misspelt "actons" is deliberate: an unknown key has to fail and not be skipped. Names must
    // be unique within their own list only, as the test above has a Jump in two maps.
    const struct {
        const char* what;
        const char* fields;
    } cases[] = {
        {"an unknown key", R"({"maps": [{"name": "Game", "actons": []}]})"},
        {"a path that cannot be read", R"({"maps": [{"name": "Game", "actions": [{"name": "Jump",
            "bindings": [{"path": "<Keyboard>//space"}]}]}]})"},
        {"a part without a composite", R"({"maps": [{"name": "Game", "actions": [{"name": "Jump",
            "bindings": [{"name": "up", "path": "<Keyboard>/w", "part": true}]}]}]})"},
        {"an action twice",
         R"({"maps": [{"name": "Game", "actions": [{"name": "Jump"}, {"name": "Jump"}]}]})"},
        {"a map twice", R"({"maps": [{"name": "Game"}, {"name": "Game"}]})"},
        {"an unknown action type",
         R"({"maps": [{"name": "Game", "actions": [{"name": "Jump", "type": "Tap"}]}]})"},
        {"an action without a name", R"({"maps": [{"name": "Game", "actions": [{"type": "Button"}]}]})"},
        {"a scheme twice", R"({"controlSchemes": [{"name": "Pad"}, {"name": "Pad"}]})"},
        {"a device path that cannot be read",
         R"({"controlSchemes": [{"name": "Pad", "devices": [{"path": "<Gamepad"}]}]})"},
        {"a binding that is no object",
         R"({"maps": [{"name": "Game", "actions": [{"name": "Jump", "bindings": [3]}]}]})"},
    };
    int index = 0;
    for (const auto& c : cases) {
        // Every case gets a file of its own, input/Bad0, input/Bad1 and so on, so no load can be
        // answered by an earlier one.
        const std::string name = "input/Bad" + std::to_string(index++);
        // The cases hold only the fields object; the type and the closing brace are added around
        // it here.
        Write(name + ".asset", std::string(R"({"type": "InputActionAsset", "fields": )") + c.fields + "}");
        EXPECT_THROW(engine.resources().LoadAsset(name), std::runtime_error) << c.what;
    }
}

} // namespace
