/*
 * Checks key codes: their numbers and names, and how GetKey and AnyKey read them from the current
 * keyboard and gamepad. The tests press or release one control at a time through Set, which queues
 * the device's whole state and runs a frame, so the result can be read right after it.
 */
#include "support/HostFixture.h"

#include "host/input/Gamepad.h"
#include "host/input/InputControl.h"
#include "host/input/InputSystem.h"
#include "host/input/KeyCode.h"
#include "host/input/Keyboard.h"

#include <algorithm>
#include <vector>

namespace HostTests {
namespace {

class KeyCodeTest : public HostTest {
protected:
    void Set(Host::InputControl& control, bool pressed) {
        Host::InputDevice& device = control.device();
        // Copying the present state leaves the device's other controls as they were.
        std::vector<std::uint8_t> state(device.state().begin(), device.state().end());
        control.WriteValueInto(state, pressed ? 1.0f : 0.0f);
        engine.input().QueueStateEvent(device, state);
        RunFrames(1);
    }
};

TEST_F(KeyCodeTest, CodesAreAscendingWithTheirNames) {
    const auto codes = Host::AllKeyCodes();
    // An empty list would pass the sort check without proving anything.
    ASSERT_FALSE(codes.empty());
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end(),
                               [](const Host::KeyCodeInfo& a, const Host::KeyCodeInfo& b) { return a.code < b.code; }));
    const struct {
        Host::KeyCode Code;
        int Value;
        std::string_view Name;
    } cases[] = {{Host::KeyCode::Backspace, 8, "Backspace"}, {Host::KeyCode::Escape, 27, "Escape"},
                 {Host::KeyCode::A, 97, "A"},              {Host::KeyCode::LeftArrow, 276, "LeftArrow"},
                 {Host::KeyCode::Menu, 319, "Menu"},       {Host::KeyCode::Mouse0, 323, "Mouse0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.Code), c.Value) << c.Name;
        EXPECT_EQ(Host::KeyCodeName(c.Code), c.Name);
    }
    // 200 lies between the codes of named keys but belongs to none, so the name is empty.
    EXPECT_EQ(Host::KeyCodeName(static_cast<Host::KeyCode>(200)), "");
}

TEST_F(KeyCodeTest, HeldKeysAndButtonsAreReadFromTheCurrentDevices) {
    EXPECT_FALSE(Host::AnyKey());
    Set(Host::Keyboard::current()->key(Host::Key::LeftArrow), true);
    EXPECT_TRUE(Host::GetKey(Host::KeyCode::LeftArrow));
    EXPECT_FALSE(Host::GetKey(Host::KeyCode::RightArrow));
    EXPECT_TRUE(Host::AnyKey());
    // The key must be let go first; otherwise AnyKey would be true below whatever the pad did.
    Set(Host::Keyboard::current()->key(Host::Key::LeftArrow), false);
    EXPECT_FALSE(Host::AnyKey());
    // A pad button is no key of the keyboard, but still something held.
    Set(*Host::Gamepad::current()->TryGetChildControl("buttonWest"), true);
    EXPECT_TRUE(Host::GetKey(Host::KeyCode::JoystickButton2));
    EXPECT_TRUE(Host::AnyKey());
}

} // namespace
} // namespace HostTests
