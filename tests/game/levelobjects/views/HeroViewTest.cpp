#include "support/HeroFixture.h"

#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/animation/Animation.h"
#include "host/core/Lifecycle.h"
#include "host/core/Quaternion.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/time/Time.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace HeroTests {
namespace {

using Nodus::Bounds2f;

// The view spans the viewport's corners projected to the observer's depth offset; a camera 10 in front of
// the play plane shows it at 10, an offset of -10 looks behind the camera.
TEST_F(HeroTest, TheViewShowsTheCamerasAreaAtTheObserversDepthAndNoneWhenInverted) {
    const float halfHeight = 10.0f * std::tan(std::numbers::pi_v<float> / 6.0f);
    const float halfWidth = halfHeight * 16.0f / 9.0f;
    struct Case {
        const char* name;
        bool camera;
        Host::Vector3 position;
        float depthOffset;
        bool orthographic;
        std::optional<Bounds2f> area;
    };
    const Case cases[] = {
        {"no camera", false, {}, 10.0f, false, std::nullopt},
        {"in front of the hero",
         true,
         {12.0f, 6.0f, -10.0f},
         10.0f,
         false,
         Bounds2f(12.0f - halfWidth, 6.0f - halfHeight, 12.0f + halfWidth, 6.0f + halfHeight)},
        {"behind the camera", true, {12.0f, 6.0f, -10.0f}, -10.0f, false, std::nullopt},
        {"orthographic, behind the camera",
         true,
         {12.0f, 6.0f, 10.0f},
         -10.0f,
         true,
         Bounds2f(12.0f - 5.0f * 16.0f / 9.0f, 1.0f, 12.0f + 5.0f * 16.0f / 9.0f, 11.0f)},
    };
    Host::Camera* const original = cameras->Camera;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Up();
        if (c.camera)
            UseCamera(c.position).orthographic = c.orthographic;
        else
            cameras->Camera = nullptr;
        level->CameraPart()->Observer->OverrideFocus({}, c.depthOffset, false);
        const std::optional<Bounds2f> area = hero->View->CalculateAreaOfVisibility();
        ASSERT_EQ(area.has_value(), c.area.has_value());
        if (area) {
            EXPECT_NEAR(area->MinX, c.area->MinX, 1e-4f);
            EXPECT_NEAR(area->MinY, c.area->MinY, 1e-4f);
            EXPECT_NEAR(area->MaxX, c.area->MaxX, 1e-4f);
            EXPECT_NEAR(area->MaxY, c.area->MaxY, 1e-4f);
        }
        TearDownLevel();
        for (Host::Camera* camera : cameras->sceneObject().GetComponentsInChildren<Host::Camera>())
            if (camera != original) Host::Destroy(&camera->sceneObject());
        cameras->Camera = original;
        RunFrames(1);
    }
}

using Assets::Scripts::LevelObjects::Views::HeroView;

// The figure's steps on a transform of their own, run by a component beside it.
class FigureStepsTest : public HeroTest {
protected:
    FigureStepsTest() {
        figure = Host::SceneObject::Create("Figure");
        runner = figure->AddComponent<Host::Animation>();
    }
    Host::Transform& Figure() const { return figure->transform(); }
    // Degrees between the figure's rotation and a turn about the vertical.
    float Off(float yDegrees) const {
        return Host::Quaternion::Angle(Figure().rotation(), Host::Quaternion::AngleAxis(yDegrees, Host::Vector3::up()));
    }

    Host::SceneObject* figure = nullptr;
    Host::SceneComponent* runner = nullptr;
};

// Facing a point turns the figure's right side toward it in the horizontal plane; a point straight above gives
// no direction and keeps the facing.
TEST_F(FigureStepsTest, InstantRotatateFacesThePointInTheHorizontalPlane) {
    struct Case {
        const char* name;
        Host::Vector3 point;
        float yDegrees;
    };
    const Case cases[] = {
        {"ahead", {3.0f, 2.0f, 0.0f}, 0.0f},
        {"behind", {-3.0f, -1.0f, 0.0f}, 180.0f},
        {"into the depth", {0.0f, 5.0f, 2.0f}, -90.0f},
        {"straight above: kept", {0.0f, 4.0f, 0.0f}, -90.0f},
    };
    for (const Case& c : cases) {
        HeroView::InstantRotatate(Figure(), c.point);
        EXPECT_LT(Off(c.yDegrees), 1e-2f) << c.name;
    }
}

// A half turn takes half a second of fixed ticks, half-way at a quarter second; one the figure needs not
// turn ends at once.
TEST_F(FigureStepsTest, FakeRotationTurnsOverTheTurnTimeTickByTick) {
    engine.loop().SetFrameLength(1.0f / 64.0f);
    Host::RoutineHandle turn = runner->StartRoutine(HeroView::FakeRotation(Figure(), {-2.0f, 0.0f, 0.0f}));
    RunFrames(16);
    EXPECT_NEAR(Off(90.0f), 0.0f, 1.0f);
    RunFrames(18);
    EXPECT_FALSE(runner->IsRoutineRunning(turn));
    EXPECT_LT(Off(180.0f), 1e-2f);
    turn = runner->StartRoutine(HeroView::FakeRotation(Figure(), {-5.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(runner->IsRoutineRunning(turn)) << "already facing it";
}

// Frames of 0.4 s over a walk of 1 s place the figure at 0 %, 40 % and 80 % of the way; it ends short of the
// destination, turned toward it after the first 30 % of the time.
TEST_F(FigureStepsTest, FakeEnterTheDoorStepsPerFrameAndEndsShort) {
    engine.time().SetMaximumDeltaTime(0.5f);
    engine.loop().SetFrameLength(0.4f);
    const Host::RoutineHandle walk =
        runner->StartRoutine(HeroView::FakeEnterTheDoor(Figure(), {0.0f, 0.0f, 10.0f}, 1.0f));
    EXPECT_FLOAT_EQ(Figure().position().z, 0.0f);
    RunFrames(1);
    EXPECT_NEAR(Figure().position().z, 4.0f, 1e-4f);
    EXPECT_LT(Off(-90.0f), 1e-2f);
    RunFrames(1);
    EXPECT_NEAR(Figure().position().z, 8.0f, 1e-4f);
    RunFrames(2);
    EXPECT_FALSE(runner->IsRoutineRunning(walk));
    EXPECT_NEAR(Figure().position().z, 8.0f, 1e-4f);
}

// A walk of no time, or less, ends at once at the destination, facing it.
TEST_F(FigureStepsTest, FakeEnterTheDoorOfNoTimeEndsAtOnceAtItsEndPose) {
    for (const float time : {0.0f, -1.0f}) {
        Figure().SetPosition({0.0f, 0.0f, 0.0f});
        Figure().SetRotation(Host::Quaternion::identity());
        const Host::RoutineHandle walk =
            runner->StartRoutine(HeroView::FakeEnterTheDoor(Figure(), {0.0f, 0.0f, 10.0f}, time));
        EXPECT_FALSE(runner->IsRoutineRunning(walk)) << time;
        EXPECT_NEAR(Figure().position().z, 10.0f, 1e-4f) << time;
        EXPECT_LT(Off(-90.0f), 1e-2f) << time;
    }
}

} // namespace
} // namespace HeroTests
