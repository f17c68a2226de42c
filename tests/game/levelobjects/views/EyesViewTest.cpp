#include "../../effects/EffectsFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "game/levelobjects/views/EyesView.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace EyesViewTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
using Assets::Scripts::LevelObjects::Models::Mobs::LookState;

constexpr Host::Vector3 Back{0.0f, 0.0f, -1.0f};

// Degrees between back and where a turn points the eye's forward.
float FromBack(const Host::Quaternion& turn) {
    return Host::Vector3::Angle(turn * Host::Vector3::forward(), Back);
}

// A target at these degrees from back, in the plane of back and the view's right.
Host::Vector3 AtDegrees(float degrees) {
    const float radians = degrees * 0.017453292f;
    return {std::sin(radians), 0.0f, -std::cos(radians)};
}

// The eyes' turns by where the target lies: eyes up to about 30 degrees, balls halfway to it, each held by
// its limit through a blend from back.
TEST(EyesLookTest, EyesAndBallsTurnPartWayToTheTargetWithinTheirLimits) {
    struct Case {
        const char* name;
        std::optional<Host::Vector3> target;
        float eye;
        float ball;
    };
    const Case cases[] = {
        {"no target", std::nullopt, 0.0f, 0.0f},
        {"behind the view, along back", Back * 3.0f, 0.0f, 0.0f},
        {"beside", AtDegrees(90.0f), 26.565f, 45.0f},
        {"at 140 degrees", AtDegrees(140.0f) * 2.0f, 27.511f, 70.0f * 65.0f / 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::Quaternion eye, ball;
        Views::EyesView::LookRotations(c.target ? &*c.target : nullptr, eye, ball);
        EXPECT_NEAR(FromBack(eye), c.eye, 0.01f);
        EXPECT_NEAR(FromBack(ball), c.ball, 0.01f);
    }
}

// A target straight ahead leaves the ball direction zero: the balls keep the view's rotation, the eyes look
// back.
TEST(EyesLookTest, ATargetStraightAheadLeavesTheBallsUnturned) {
    Host::Quaternion eye, ball;
    const Host::Vector3 ahead{0.0f, 0.0f, 2.0f};
    Views::EyesView::LookRotations(&ahead, eye, ball);
    EXPECT_EQ(ball, Host::Quaternion::identity());
    EXPECT_NEAR(FromBack(eye), 0.0f, 1e-4f);
}

// Eyes without a level: an angry look finds no hero and they keep looking back, each eye and ball turned by
// the view's own rotation first; every look plays its clip from the table.
class EyesViewTest : public EffectsTests::EffectsTest {
protected:
    EyesViewTest() {
        for (const char* clip : {"eyes_idle", "eyes_close", "eyes_angry", "eyes_lost", "eyes_stun"})
            Write(std::string("clips/") + clip + ".asset", R"({"type": "AnimationClip", "fields": {"length": 1.0}})");
        view = &Load<Views::EyesView>(R"([
          {"name": "Eyes", "rotation": [0, 0, 90], "components": [
            {"type": "EyesModel"},
            {"type": "Animation", "fields": {"clips": [{"asset": "clips/eyes_idle"}, {"asset": "clips/eyes_close"},
              {"asset": "clips/eyes_angry"}, {"asset": "clips/eyes_lost"}, {"asset": "clips/eyes_stun"}]}},
            {"type": "EyesView", "fields": {
              "Model": {"object": "Eyes", "component": "EyesModel"},
              "Animation": {"object": "Eyes", "component": "Animation"},
              "EyeInfos": [{"Eye": {"object": "Eyes/Left"}, "EyeBall": {"object": "Eyes/Left/Ball"}}]}}],
           "children": [{"name": "Left", "children": [{"name": "Ball"}]}]}
        ])");
    }

    Views::EyesView* view = nullptr;
};

TEST_F(EyesViewTest, EachLookPlaysItsClipAndNoHeroLeavesTheEyesLookingBack) {
    view->OnManagedEnable();
    const struct {
        LookState look;
        const char* clip;
    } cases[] = {{LookState::Opening, "eyes_idle"},     {LookState::Closed, "eyes_close"},
                 {LookState::Idle, "eyes_idle"},        {LookState::Angry, "eyes_angry"},
                 {LookState::Searching, "eyes_lost"},   {LookState::LoseControl, "eyes_stun"},
                 {LookState::RegainControl, "eyes_idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        view->Model->OnLookChanged.Raise(c.look);
        ASSERT_NE(view->Animation->playingClip(), nullptr);
        EXPECT_EQ(view->Animation->playingClip()->name(), c.clip);
    }
    view->Model->OnLookChanged.Raise(LookState::Angry);
    EXPECT_FALSE(view->HasTarget()) << "a level without a hero";
    std::string className, values;
    ASSERT_TRUE(Assets::Scripts::DevTools::ViewRecords::Describe(*view, className, values));
    EXPECT_EQ(className + ": " + values, "EyesView: look Angry, clip eyes_angry, target none");
    RunFrames(1);
    const Host::Quaternion expected = view->transform().rotation() * Host::Quaternion::LookRotation(Back);
    const Host::Transform& eye = *view->EyeInfos[0].Eye;
    const Host::Vector3 looks = eye.rotation() * Host::Vector3::forward();
    const Host::Vector3 wanted = expected * Host::Vector3::forward();
    EXPECT_NEAR(Host::Vector3::Distance(looks, wanted), 0.0f, 1e-5f);
    EXPECT_NEAR(Host::Vector3::Distance(view->EyeInfos[0].EyeBall->rotation() * Host::Vector3::up(),
                                        expected * Host::Vector3::up()),
                0.0f, 1e-5f);
    view->OnManagedDisable();
    view->Model->OnLookChanged.Raise(LookState::Closed);
    EXPECT_EQ(view->Animation->playingClip()->name(), "eyes_angry") << "no longer following its eyes";
}

} // namespace
} // namespace EyesViewTests
