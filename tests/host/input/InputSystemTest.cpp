/*
 * Checks the input system from path text to device state: parsing control paths, finding controls,
 * adding and removing devices, matching layouts and applying queued events. Tests that change a
 * device queue a state event and then run a frame or an update, since the device keeps its old
 * state until then. Applying input can also change which device of a kind is current, which later
 * reads through current() show. The last tests cover the order of hooks and events within one
 * update, the clock used and what happens when a hook throws.
 */
#include "host/input/InputSystem.h"
#include "host/input/Gamepad.h"
#include "host/input/InputControlPath.h"
#include "host/input/Key.h"
#include "host/input/Keyboard.h"
#include "host/input/Mouse.h"
#include "host/input/Pointer.h"
#include "host/input/Touchscreen.h"
#include "host/time/Time.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Host::InputControl;
using Host::InputDevice;
using Host::InputSystem;
using Host::Key;

class InputSystemTest : public HostTests::HostTest {
protected:
    InputSystem& input() { return engine.input(); }

    // Keeps the order FindControls returns, so comparing with a list checks the order of the
    // matches as well as their paths.
    std::vector<std::string> Found(const std::string& path) {
        std::vector<std::string> paths;
        for (const InputControl* control : input().FindControls(path)) paths.push_back(control->path());
        return paths;
    }

    // Queues the device's state with the controls set, for the next update.
    void Set(InputDevice& device, std::initializer_list<std::pair<const char*, float>> values) {
        // Starting from the device's present state keeps controls not named here as they are. Two
        // calls for one device before an update both start from that same applied state, so the
        // second event would put back what the first had changed.
        std::vector<std::uint8_t> state(device.state().begin(), device.state().end());
        // Each path must name a control the device has, because the result is used at once.
        for (const auto& [path, value] : values)
            device.TryGetChildControl(path)->WriteValueInto(state, value);
        input().QueueStateEvent(device, state);
    }
};

// A device of the test's own: a 4-byte state in the format "TEST" with one button.
class TestDevice : public InputDevice, public Host::IInputUpdateCallbackReceiver {
public:
    // Events carry this code too: queueing one for the device with another format throws.
    static constexpr std::uint32_t Format = Host::FourCC('T', 'E', 'S', 'T');
    TestDevice() : InputDevice("TestDevice", Format, 4) {
        InputControl::Setup button;
        button.name = "trigger";
        AddControl(std::move(button));
    }
    // The journal stays null on devices made from a registered layout, so those can be updated
    // without recording anything.
    void OnUpdate() override {
        if (journal != nullptr) journal->push_back("device " + name());
    }
    // Borrowed, not owned: the vector must outlive the last update this device takes part in.
    std::vector<std::string>* journal = nullptr;
};

TEST(InputControlPathTest, ReadsPathsAndRefusesWhatItCannotRead) {
    using Kind = Host::InputControlPath::Component::Kind;
    using Component = Host::InputControlPath::Component;
    EXPECT_EQ(Host::InputControlPath::Parse("<Keyboard>/space"),
              (std::vector<Component>{{Kind::Layout, "Keyboard"}, {Kind::Name, "space"}}));
    EXPECT_EQ(Host::InputControlPath::Parse("/Mouse1/*"),
              (std::vector<Component>{{Kind::Name, "Mouse1"}, {Kind::Wildcard, ""}}));
    EXPECT_EQ(Host::InputControlPath::Parse("<Gamepad>/<Button>"),
              (std::vector<Component>{{Kind::Layout, "Gamepad"}, {Kind::Layout, "Button"}}));
    // An empty path is readable and has no components, unlike a lone slash, which is refused below
    // for the empty component after it.
    EXPECT_TRUE(Host::InputControlPath::Parse("").empty());

    // The last two rows mark the length limit: the prefix has 11 characters, so 245 more make 256,
    // which is accepted, and 246 make 257, which is not. The row with the zero character passes
    // its length, 13, because a string built from the bare literal would end before that
    // character.
    const struct {
        std::string path;
        bool readable;
    } cases[] = {
        {"<Gamepad>", true},
        {"Keyboard/space", true},
        {"*/press", true},
        {"<Gamepad>/leftStick/left", true},
        {"<Keyboard", false},
        {"<>/a", false},
        {"<Key board>/a", false},
        {"<Keyboard>//a", false},
        {"<Keyboard>/", false},
        {"/", false},
        {"<Keyboard>/sp ace", false},
        {"<Keyboard>/a*", false},
        {"<Keyboard>/<a", false},
        {std::string("<Keyboard>/\0a", 13), false},
        {"<Keyboard>/" + std::string(246, 'a'), false},
        {"<Keyboard>/" + std::string(245, 'a'), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Host::InputControlPath::IsReadable(c.path), c.readable) << c.path;
        // The two entry points must agree: what IsReadable turns down, Parse throws on.
        if (!c.readable) {
            EXPECT_THROW(Host::InputControlPath::Parse(c.path), std::invalid_argument) << c.path;
        }
    }
}

TEST_F(InputSystemTest, TheEngineHasTheStandardDevicesAndFindsControlsByPath) {
    std::vector<std::string> names;
    for (const InputDevice* device : input().devices()) names.push_back(device->name());
    // The order matters to other tests: the touch screen comes after the mouse, so it starts out
    // as the current pointer.
    EXPECT_EQ(names, (std::vector<std::string>{"Keyboard", "Mouse", "Gamepad", "Touchscreen"}));

    // Names match without regard to case, but the paths found have the control's own spelling. A
    // layout also matches what derives from it, so <Pointer> reaches both mouse and touch screen,
    // and <Axis> takes in the stick's halves. A star stands for one level. A path that names just
    // a device finds no controls, and an unknown layout gives an empty result.
    const struct {
        const char* path;
        std::vector<std::string> found;
    } cases[] = {
        {"<Keyboard>/space", {"/Keyboard/space"}},
        {"/keyboard/LEFTARROW", {"/Keyboard/leftArrow"}},
        {"<Pointer>/press", {"/Mouse/press", "/Touchscreen/press"}},
        {"<Mouse>/press", {"/Mouse/press"}},
        {"*/leftButton", {"/Mouse/leftButton"}},
        {"<Gamepad>/dpad/<Button>",
         {"/Gamepad/dpad/up", "/Gamepad/dpad/down", "/Gamepad/dpad/left", "/Gamepad/dpad/right"}},
        {"<Gamepad>/leftStick/<Axis>",
         {"/Gamepad/leftStick/x", "/Gamepad/leftStick/y", "/Gamepad/leftStick/up", "/Gamepad/leftStick/down",
          "/Gamepad/leftStick/left", "/Gamepad/leftStick/right"}},
        {"<Gamepad>/*/left", {"/Gamepad/dpad/left", "/Gamepad/leftStick/left", "/Gamepad/rightStick/left"}},
        {"<Keyboard>/nokey", {}},
        {"<Gamepad>", {}},
        {"<Joystick>/trigger", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Found(c.path), c.found) << c.path;
    // Finding nothing is no error, but a path that cannot be parsed is.
    EXPECT_THROW(input().FindControls("<Keyboard>//space"), std::invalid_argument);
}

TEST_F(InputSystemTest, KeysHaveCodesAndNamesAndTheKeyboardTellsWhichAreHeld) {
    const struct {
        Key key;
        const char* name;
        const char* display;
    } cases[] = {{Key::Space, "space", "Space"},
                 {Key::A, "a", "A"},
                 {Key::Digit0, "digit0", "0"},
                 {Key::LeftArrow, "leftArrow", "Left Arrow"},
                 {Key::NumpadEnter, "numpadEnter", "Numpad Enter"},
                 {Key::F12, "f12", "F12"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Host::KeyName(c.key), c.name);
        EXPECT_EQ(Host::KeyDisplayName(c.key), c.display);
        EXPECT_EQ(Host::KeyFromName(c.name), c.key);
        EXPECT_EQ(Host::Keyboard::current()->key(c.key).displayName(), c.display);
    }
    // Looking a key up by name ignores case, though KeyName returns one fixed spelling.
    EXPECT_EQ(Host::KeyFromName("LeftArrow"), Key::LeftArrow);
    // The keyboard's anyKey control stands for no single key, so it has no code.
    EXPECT_FALSE(Host::KeyFromName("anyKey").has_value());
    EXPECT_EQ(Host::KeyName(Key::None), "");
    // Codes outside the table get an empty name, as None does; asking the keyboard for the control
    // of None throws instead.
    EXPECT_EQ(Host::KeyName(static_cast<Key>(Host::KeyCount)), "");
    EXPECT_THROW(Host::Keyboard::current()->key(Key::None), std::out_of_range);

    Host::Keyboard& keyboard = *Host::Keyboard::current();
    EXPECT_FALSE(keyboard.anyKeyIsPressed());
    // One key alone could not show that several are held in the same state, so two are set in a
    // single event.
    Set(keyboard, {{"f12", 1.0f}, {"a", 1.0f}});
    EXPECT_FALSE(keyboard.IsPressed(Key::F12)) << "an event waits for the update";
    RunFrames(1);
    EXPECT_TRUE(keyboard.IsPressed(Key::F12));
    EXPECT_TRUE(keyboard.IsPressed(Key::A));
    EXPECT_FALSE(keyboard.IsPressed(Key::B));
    EXPECT_TRUE(keyboard.anyKeyIsPressed());
    // Asking the keyboard by code and asking the key's own control must give the same answer for
    // every key, held or not.
    for (const Host::KeyInfo& info : Host::AllKeys())
        EXPECT_EQ(keyboard.IsPressed(info.key), keyboard.key(info.key).IsPressed()) << info.name;
    Set(keyboard, {{"f12", 0.0f}, {"a", 0.0f}});
    RunFrames(1);
    EXPECT_FALSE(keyboard.anyKeyIsPressed());
}

TEST_F(InputSystemTest, GamepadSticksReadAsAxesAndAsHalves) {
    Host::Gamepad& pad = *Host::Gamepad::current();
    // The left half shares its storage with the x axis: writing 0.75 to it stores -0.75 on x.
    // Reading back, left gives 0.75 and right gives 0, because a half reports nothing for the
    // opposite direction.
    Set(pad, {{"leftStick/left", 0.75f}, {"rightTrigger", 0.6f}, {"dpad/up", 1.0f}});
    RunFrames(1);
    EXPECT_FLOAT_EQ(pad.TryGetChildControl("leftStick/x")->ReadValue(), -0.75f);
    EXPECT_FLOAT_EQ(pad.TryGetChildControl("leftStick/left")->ReadValue(), 0.75f);
    EXPECT_FLOAT_EQ(pad.TryGetChildControl("leftStick/right")->ReadValue(), 0.0f);
    // The stick as a whole reads without a sign: 0.75 for x at -0.75 and y at 0.
    EXPECT_FLOAT_EQ(pad.TryGetChildControl("leftStick")->ReadValue(), 0.75f);
    EXPECT_TRUE(pad.TryGetChildControl("rightTrigger")->IsPressed());
    // The d-pad counts as pressed as soon as one of its directions is.
    EXPECT_TRUE(pad.TryGetChildControl("dpad")->IsPressed());
    EXPECT_FALSE(pad.TryGetChildControl("dpad/down")->IsPressed());
    // Bit 10 falls in the second byte, as bit 10 - 8 = 2 there, and 1 << 2 is 0x04.
    EXPECT_EQ(pad.state()[1], 0x04) << "dpad/up is bit 10 of the mask";
    std::vector<std::uint8_t> state(Host::Gamepad::StateSize);
    // One number cannot say where a stick points, so only its axes and halves can be written.
    EXPECT_THROW(pad.TryGetChildControl("leftStick")->WriteValueInto(state, 1.0f), std::logic_error);
}

// The current device of each kind is kept between reads: every change of the list or of its order must show
// in the next read of every kind, and a change of one kind's order must leave the others as they were.
TEST_F(InputSystemTest, TheCurrentDeviceOfEachKindFollowsEveryChange) {
    Host::Mouse& mouse = *Host::Mouse::current();
    Host::Touchscreen& touch = *Host::Touchscreen::current();
    Host::Keyboard& first = *Host::Keyboard::current();
    ASSERT_EQ(Host::Pointer::current(), &touch);
    // The mouse and the touch screen are never removed here, so their own current device must stay
    // the same through every step, even when the shared Pointer kind moves from one to the other.
    const auto expect = [&](const InputDevice* keyboard, const InputDevice* pointer, const char* when) {
        SCOPED_TRACE(when);
        // Twice: the second read comes from what the first kept.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(Host::Keyboard::current(), keyboard);
            EXPECT_EQ(Host::Pointer::current(), pointer);
            EXPECT_EQ(Host::Mouse::current(), &mouse);
            EXPECT_EQ(Host::Touchscreen::current(), &touch);
        }
    };
    Set(mouse, {{"leftButton", 1.0f}});
    RunFrames(1);
    expect(&first, &mouse, "input on the mouse");
    // Adding a device makes it current for its kind without any input, and leaves the pointer
    // alone.
    Host::Keyboard& second = input().AddDevice<Host::Keyboard>();
    expect(&second, &mouse, "a keyboard added");
    Set(first, {{"space", 1.0f}});
    RunFrames(1);
    expect(&first, &mouse, "input on the first keyboard");
    Set(touch, {{"press", 1.0f}});
    RunFrames(1);
    expect(&first, &touch, "input on the touch screen");
    // Removing the current keyboard hands its place to the one that remains; once that goes too,
    // current() is null.
    input().RemoveDevice(first);
    expect(&second, &touch, "the first keyboard removed");
    input().RemoveDevice(second);
    expect(nullptr, &touch, "no keyboard left");
}

TEST_F(InputSystemTest, DevicesAreAddedRemovedFoundAndMadeCurrent) {
    std::vector<std::string> changes;
    input().onDeviceChange.Add([&](InputDevice& device, Host::InputDeviceChange change) {
        changes.push_back(device.name() + (change == Host::InputDeviceChange::Added ? " added" : " removed"));
    });
    Host::Keyboard& first = *Host::Keyboard::current();
    Host::Keyboard& second = input().AddDevice<Host::Keyboard>();
    // The name Keyboard is taken, so the new device gets a number after it. Names must differ for
    // GetDevice to tell the two apart.
    EXPECT_EQ(second.name(), "Keyboard1");
    EXPECT_NE(second.deviceId(), first.deviceId());
    EXPECT_EQ(Host::Keyboard::current(), &second);
    EXPECT_EQ(input().GetDevice("KEYBOARD1"), &second);
    EXPECT_EQ(input().GetDeviceById(first.deviceId()), &first);

    // Input on a device makes it current; an event that changes nothing does not.
    input().QueueStateEvent(first, first.state());
    RunFrames(1);
    EXPECT_EQ(Host::Keyboard::current(), &second);
    // Unlike the event before, this one alters the state, so the first keyboard becomes current
    // again.
    Set(first, {{"space", 1.0f}});
    RunFrames(1);
    EXPECT_EQ(Host::Keyboard::current(), &first);
    EXPECT_EQ(Host::Pointer::current(), Host::Touchscreen::current())
        << "the touch screen came after the mouse";

    input().RemoveDevice(first);
    // Removing a device twice does nothing the second time: the list of changes below holds a
    // single removal.
    input().RemoveDevice(first);
    // A removed device can still be read here, although the system no longer finds it by name.
    EXPECT_FALSE(first.added());
    EXPECT_EQ(Host::Keyboard::current(), &second);
    EXPECT_EQ(input().GetDevice("Keyboard"), nullptr);
    // Refused when queued, rather than dropped silently at the next update.
    EXPECT_THROW(input().QueueStateEvent(first, first.state()), std::invalid_argument);
    EXPECT_EQ(changes, (std::vector<std::string>{"Keyboard1 added", "Keyboard removed"}));
    EXPECT_THROW(input().AddDevice("Joystick", "Stick"), std::invalid_argument);
    // A path component cannot hold a space, so a device with such a name could not be reached by
    // path.
    EXPECT_THROW(input().AddDevice(std::make_unique<TestDevice>(), "two words"), std::invalid_argument);
}

TEST_F(InputSystemTest, LayoutsAreRegisteredWithMatchersAndDeriveFromOthers) {
    input().RegisterLayout<TestDevice>("TestDevice", Host::InputDeviceMatcher().WithInterface("Test"));
    // Both matchers accept a description with interface Test and product Special; the one that
    // asks for more wins. Without a product only the plain layout matches. Matching ignores case.
    input().RegisterLayout<TestDevice>(
        "SpecialTest", Host::InputDeviceMatcher().WithInterface("Test").WithProduct("Special"), "TestDevice");
    EXPECT_EQ(input().TryFindMatchingLayout({.interfaceName = "test"}), "TestDevice");
    EXPECT_EQ(input().TryFindMatchingLayout({.interfaceName = "Test", .product = "special"}), "SpecialTest");
    EXPECT_EQ(input().TryFindMatchingLayout({.interfaceName = "Other"}), "");
    // A description no layout matches gives null, while an unknown layout name given directly
    // throws.
    EXPECT_EQ(input().AddDevice(Host::InputDeviceDescription{.interfaceName = "Other"}), nullptr);
    InputDevice* made = input().AddDevice(Host::InputDeviceDescription{.interfaceName = "Test"});
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<TestDevice*>(made), nullptr);

    EXPECT_TRUE(input().IsLayoutOrBase("SpecialTest", "TestDevice"));
    EXPECT_TRUE(input().IsLayoutOrBase("Touchscreen", "Pointer"));
    EXPECT_FALSE(input().IsLayoutOrBase("Pointer", "Touchscreen"));
    // The relation runs one way: a key is an axis, but an axis is not a button.
    EXPECT_TRUE(InputSystem::IsControlLayoutA("Key", "Axis"));
    EXPECT_FALSE(InputSystem::IsControlLayoutA("Axis", "Button"));
    EXPECT_FALSE(InputSystem::IsControlLayoutA("Stick", "Button"));
    // Controls can be looked up on a layout by name, without going through a device. An unknown
    // control or an unknown layout gives null.
    ASSERT_NE(input().FindLayoutControl("Gamepad", "dpad/left"), nullptr);
    EXPECT_EQ(input().FindLayoutControl("Gamepad", "dpad/left")->displayName(), "D-Pad Left");
    EXPECT_EQ(input().FindLayoutControl("Gamepad", "dpad/middle"), nullptr);
    EXPECT_EQ(input().FindLayoutControl("Joystick", "trigger"), nullptr);
}

TEST_F(InputSystemTest, AnUpdateRunsItsHooksThenAppliesTheEventsQueuedBeforeIt) {
    std::vector<std::string> journal;
    // AddDevice takes ownership and returns the same object, so the cast back to TestDevice holds.
    auto& device = static_cast<TestDevice&>(input().AddDevice(std::make_unique<TestDevice>()));
    device.journal = &journal;
    input().onBeforeUpdate.Add([&] { journal.push_back("before update"); });
    input().onEvent.Add([&](const Host::InputEventView& event) {
        journal.push_back("event " + event.device.name() + " at " + std::to_string(event.time));
        // Queued while applying: waits for the next update.
        if (journal.size() < 4) input().QueueStateEvent(event.device, std::vector<std::uint8_t>{0, 0, 0, 0});
    });
    // Six bytes for a four-byte state, stamped 0.25: earlier than the update at 0.5, so the checks
    // can tell the event's time from the update's.
    input().QueueStateEvent(device, TestDevice::Format, std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}, 0.25);
    EXPECT_THROW(input().QueueStateEvent(device, Host::Keyboard::Format, std::vector<std::uint8_t>{1}, 0.25),
                 std::invalid_argument);

    input().Update(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"before update", "device TestDevice",
                                                 "event TestDevice at 0.250000"}));
    EXPECT_EQ(device.state()[3], 4) << "bytes beyond the state are dropped";
    EXPECT_EQ(device.lastUpdateTime(), 0.25);
    // This is the event the hook queued: the journal had three entries then, below its limit of
    // four. It was not applied in the same update, or the state would now be zeros.
    EXPECT_EQ(input().queuedEventCount(), 1u);

    // A shorter event changes the bytes it holds only.
    journal.clear();
    // The journal was cleared, so it again reaches three entries at the event and the hook queues
    // four more zeros, stamped 0.75. The next update applies those first and then the single 9,
    // giving 9, 0, 0, 0. By then the journal is past four entries and nothing more is queued.
    input().Update(0.75);
    input().QueueStateEvent(device, std::vector<std::uint8_t>{9});
    input().Update(1.0);
    EXPECT_EQ(device.lastUpdateTime(), 0.75) << "stamped with the input time it was queued at";
    EXPECT_EQ(std::vector<std::uint8_t>(device.state().begin(), device.state().end()),
              (std::vector<std::uint8_t>{9, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(input().currentTime(), 1.0);
}

TEST_F(InputSystemTest, TheFrameLoopUpdatesInputAtTheFramesUnscaledTime) {
    // Starts below zero so that a hook that never ran would fail the checks.
    double seen = -1.0;
    input().onBeforeUpdate.Add([&] { seen = input().currentTime(); });
    // Scaled time stands still at scale 0, so input time can only advance if it follows the
    // unscaled clock.
    engine.time().SetTimeScale(0.0f);
    RunFrames(2);
    EXPECT_DOUBLE_EQ(seen, engine.time().unscaledTimeAsDouble());
    EXPECT_GT(seen, 0.0);
}

TEST_F(InputSystemTest, AHookThatThrowsIsLoggedAndTheUpdateGoesOn) {
    input().onBeforeUpdate.Add([] { throw std::runtime_error("hook failed"); });
    int later = 0;
    // Added after the throwing hook, so it counts only if the update carries on with the remaining
    // hooks. The key press then shows that the events are applied too.
    input().onBeforeUpdate.Add([&] { ++later; });
    Set(*Host::Keyboard::current(), {{"space", 1.0f}});
    RunFrames(1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(Host::Keyboard::current()->IsPressed(Key::Space));
    // An assertion that stops the test here, since the next line reads the first entry.
    ASSERT_EQ(Logs(Host::LogKind::Exception).size(), 1u);
    EXPECT_EQ(Logs(Host::LogKind::Exception)[0].message, "hook failed");
}

} // namespace
