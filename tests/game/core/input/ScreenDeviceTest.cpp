/*
 * Drives a ScreenDevice through the host's input system and checks the events it queues. Button
 * presses change a mask in the device, each frame sends that mask as a state event, and the
 * fixture's listener records the events of the device under test. The tests then compare the
 * recorded bytes, time and format, or the effect on a bound action. Presses have to be followed by
 * a frame before anything can be seen outside the device.
 */
#include "game/core/input/ScreenDevice.h"
#include "game/core/input/ScreenInputState.h"
#include "host/input/InputSystem.h"
#include "host/input/InputSystemAction.h"
#include "host/time/Time.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Assets::Scripts::Core::Input::ScreenDevice;
using Assets::Scripts::Core::Input::ScreenInputDeviceButtons;
using Assets::Scripts::Core::Input::ScreenInputState;
using Buttons = ScreenInputDeviceButtons;

struct SeenEvent {
    std::uint32_t format;
    double time;
    std::vector<std::uint8_t> bytes;
};

class ScreenDeviceTest : public HostTests::HostTest {
protected:
    ScreenDeviceTest() {
        // The listener is attached before a device exists. While the pointer is null no event
        // matches, and later the pointer filters out other devices. The bytes are copied, so a
        // record does not depend on the view once the call is over.
        engine.input().onEvent.Add([this](const Host::InputEventView& event) {
            if (&event.device == device)
                seen.push_back({event.format, event.time, {event.bytes.begin(), event.bytes.end()}});
        });
    }
    // The current device is class-wide state, so it is reset here to keep one test's device from
    // showing up in the next.
    ~ScreenDeviceTest() override { ScreenDevice::ResetCurrent(); }

    ScreenDevice& Add() {
        device = &engine.input().AddDevice<ScreenDevice>("ScreenDevice");
        return *device;
    }

    ScreenDevice* device = nullptr;
    std::vector<SeenEvent> seen;
};

TEST_F(ScreenDeviceTest, TheStateIsTheMaskAsSixteenLittleEndianBitsInTheFormatScIn) {
    EXPECT_EQ(ScreenInputState::Format, 0x5363496Eu);
    EXPECT_EQ(Host::FourCCText(ScreenInputState::Format), "ScIn");
    ScreenDevice& screen = Add();
    EXPECT_EQ(screen.stateFormat(), 0x5363496Eu);

    screen.PressDown(Buttons::Left);
    screen.PressDown(Buttons::Jump);
    RunFrames(1);
    // The mask carries over between frames: 0x09 loses bit 0 and becomes 0x08, then gains bits 1
    // and 5, which gives 0x2A. Jump is not pressed again and still shows.
    screen.PressUp(Buttons::Left);
    screen.PressDown(Buttons::Right);
    screen.PressDown(Buttons::Action2);
    RunFrames(1);

    ASSERT_EQ(seen.size(), 2u);
    // Two buttons in one event: bits 0 and 3, then bits 1, 3 and 5.
    EXPECT_EQ(seen[0].format, 0x5363496Eu);
    EXPECT_EQ(seen[0].bytes, (std::vector<std::uint8_t>{0x09, 0x00}));
    EXPECT_EQ(seen[1].bytes, (std::vector<std::uint8_t>{0x2A, 0x00}));
    EXPECT_EQ(seen[1].time, engine.time().unscaledTimeAsDouble()) << "stamped with the input time";
    EXPECT_EQ(screen.state()[0], 0x2A);
}

TEST_F(ScreenDeviceTest, TheMaskIsASetOfTheSixteenBitsOfTheState) {
    ScreenDevice& screen = Add();
    screen.PressDown(Buttons::Jump);
    // Two presses and one release leave zero, so the mask keeps a bit per button and not a count
    // of presses.
    screen.PressDown(Buttons::Jump);
    screen.PressUp(Buttons::Jump);
    EXPECT_EQ(screen.pressedButtons(), 0);

    // An authored number beyond the state's bits sets nothing, and releases nothing.
    screen.PressDown(static_cast<Buttons>(15));
    // Several of these would land on a real bit if the shift count wrapped at 32: 32 would become
    // bit 0 and 47 bit 15. The range has to be checked before shifting.
    for (const std::int32_t number : {16, 17, 31, 32, 47, -1}) {
        screen.PressDown(static_cast<Buttons>(number));
        EXPECT_EQ(screen.pressedButtons(), 0x8000) << number;
    }
    screen.PressDown(Buttons::Right);
    // Wrapped at 32, these numbers would be 1, 15 and 15, exactly the two bits held here, so a
    // release without a range check would clear one of them.
    for (const std::int32_t number : {33, 47, -17}) screen.PressUp(static_cast<Buttons>(number));
    EXPECT_EQ(screen.pressedButtons(), 0x8002);
    screen.PressUp(Buttons::Right);
    RunFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    // The mask 0x8000 is sent low byte first, so the high bit ends up in the second byte.
    EXPECT_EQ(seen[0].bytes, (std::vector<std::uint8_t>{0x00, 0x80}));
}

TEST_F(ScreenDeviceTest, ItSendsOnlyFromBeingMadeCurrentUntilItIsRemoved) {
    // A device never added is never current, and queues nothing.
    ScreenDevice loose;
    loose.PressDown(Buttons::Left);
    loose.OnUpdate();
    EXPECT_FALSE(loose.active());
    EXPECT_EQ(engine.input().queuedEventCount(), 0u);

    ScreenDevice& screen = Add();
    EXPECT_TRUE(screen.active()) << "the host makes a device current when it is added";
    EXPECT_EQ(ScreenDevice::current(), &screen);
    // While current it sends every update, changed or not.
    RunFrames(3);
    EXPECT_EQ(seen.size(), 3u);

    // Added directly and not through Add(), so the fixture goes on recording the first device
    // while the second one becomes current.
    ScreenDevice& other = engine.input().AddDevice<ScreenDevice>("ScreenDevice");
    EXPECT_EQ(other.name(), "ScreenDevice1");
    EXPECT_EQ(ScreenDevice::current(), &other);

    engine.input().RemoveDevice(screen);
    screen.PressDown(Buttons::Jump);
    seen.clear();
    RunFrames(2);
    EXPECT_FALSE(screen.active());
    // The second device is still current during these frames, but its events are filtered out, so
    // an empty list speaks for the removed device alone.
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ScreenDevice::current(), &other) << "only the removed device forgets itself";
    engine.input().RemoveDevice(other);
    EXPECT_EQ(ScreenDevice::current(), nullptr);
}

TEST_F(ScreenDeviceTest, ItsButtonsDriveActionsLikeKeys) {
    ScreenDevice& screen = Add();
    ASSERT_NE(screen.TryGetChildControl("action1"), nullptr);
    EXPECT_EQ(screen.TryGetChildControl("action1")->displayName(), "action1 UI button");
    EXPECT_EQ(screen.TryGetChildControl("down")->layout(), "Key");

    Host::InputSystemAction jump("Jump");
    jump.AddBinding({.path = "<ScreenDevice>/jump", .groups = "II"});
    jump.Enable();
    int performed = 0;
    int canceled = 0;
    jump.performed.Add([&](const Host::InputCallbackContext&) { ++performed; });
    jump.canceled.Add([&](const Host::InputCallbackContext&) { ++canceled; });

    screen.PressDown(Buttons::Jump);
    EXPECT_EQ(performed, 0) << "the system sees a press at its next update";
    // The device sends its state in both frames with the button held. The action must still
    // perform once, since the second event brings no change.
    RunFrames(2);
    screen.PressUp(Buttons::Jump);
    RunFrames(1);
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(canceled, 1);
    // The handlers refer to local counters, so the action is disabled before those leave scope.
    jump.Disable();
}

} // namespace
