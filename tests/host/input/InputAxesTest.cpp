/*
 * Checks how named input axes turn held keys into values between -1 and 1. A test holds keys
 * through the fixture, lets frames run and reads the axis, smoothed through GetAxis or unsmoothed
 * through GetAxisRaw. Holding keys already takes one frame, so the first read after Hold shows one
 * step of movement.
 */
#include "support/HostFixture.h"

#include "host/input/InputAxes.h"
#include "host/input/InputControl.h"
#include "host/input/Keyboard.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace HostTests {
namespace {

class InputAxesTest : public HostTest {
protected:
    void Hold(const std::vector<Host::Key>& keys) { HoldKeys(keys); }
    float Axis(const char* name) { return Host::GetAxis(name); }
};

// At 60 frames a second an axis moves 3 per second: 0.05 a frame.
TEST_F(InputAxesTest, AnAxisRampsOutWhileItsKeyIsHeldAndFallsBackWhenLetGo) {
    Hold({Host::Key::D});
    EXPECT_NEAR(Axis("Horizontal"), 0.05f, 1e-5f);
    EXPECT_EQ(engine.axes().GetAxisRaw("Horizontal"), 1.0f);
    RunFrames(9);
    // Hold's own frame and these nine make ten steps: 10 * 0.05 = 0.5.
    EXPECT_NEAR(Axis("Horizontal"), 0.5f, 1e-4f);
    // Thirty steps would give 1.5, so the exact 1 shows the clamp.
    RunFrames(20);
    EXPECT_EQ(Axis("Horizontal"), 1.0f);
    Hold({});
    EXPECT_NEAR(Axis("Horizontal"), 0.95f, 1e-4f);
    RunFrames(25);
    EXPECT_EQ(Axis("Horizontal"), 0.0f);
}

TEST_F(InputAxesTest, EachAxisHearsItsOwnKeys) {
    const struct {
        Host::Key Key;
        float Horizontal, Vertical, Arrows;
    } cases[] = {{Host::Key::A, -1, 0, 0},        {Host::Key::D, 1, 0, 0},        {Host::Key::W, 0, 1, 0},
                 {Host::Key::S, 0, -1, 0},        {Host::Key::LeftArrow, -1, 0, -1}, {Host::Key::RightArrow, 1, 0, 1},
                 {Host::Key::UpArrow, 0, 1, 0},   {Host::Key::Space, 0, 0, 0}};
    for (const auto& c : cases) {
        Hold({c.Key});
        RunFrames(30);
        EXPECT_EQ(Axis("Horizontal"), c.Horizontal) << Host::KeyName(c.Key);
        EXPECT_EQ(Axis("Vertical"), c.Vertical) << Host::KeyName(c.Key);
        EXPECT_EQ(Axis("Arrows"), c.Arrows) << Host::KeyName(c.Key);
        Hold({});
        RunFrames(30);
    }
}

TEST_F(InputAxesTest, TurningOverSnapsToZeroAndBothSidesCancel) {
    Hold({Host::Key::RightArrow});
    RunFrames(9);
    ASSERT_NEAR(Axis("Arrows"), 0.5f, 1e-4f);
    Hold({Host::Key::LeftArrow});
    // With snap the axis drops from 0.5 to 0 before its first step left; without it, this frame
    // would read 0.45.
    EXPECT_NEAR(Axis("Arrows"), -0.05f, 1e-5f);
    Hold({Host::Key::LeftArrow, Host::Key::RightArrow});
    EXPECT_EQ(engine.axes().GetAxisRaw("Arrows"), 0.0f);
    // Opposite keys give a target of 0, and one step of 0.05 brings -0.05 back there.
    EXPECT_NEAR(Axis("Arrows"), 0.0f, 1e-6f);
}

TEST_F(InputAxesTest, AnUnknownAxisFails) {
    EXPECT_THROW(Axis("Jump"), std::invalid_argument);
    EXPECT_THROW(engine.axes().GetAxisRaw(""), std::invalid_argument);
    Host::InputAxes::Axis custom;
    custom.Name = "Jump";
    custom.Positive = {Host::Key::Space};
    custom.Snap = false;
    // Once set, the axis is found by the name that threw above.
    engine.axes().Set(custom);
    Hold({Host::Key::Space});
    EXPECT_NEAR(Axis("Jump"), 0.05f, 1e-5f);
}

} // namespace
} // namespace HostTests
