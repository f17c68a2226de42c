#include "../../effects/EffectsFixture.h"

#include "game/levelobjects/models/bullets/LaserRayModel.h"
#include "game/levelobjects/views/LaserViews.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Renderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace LaserViewsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
using Segment = Assets::Scripts::LevelObjects::Models::Bullets::LaserRaySegment;
using State = Views::LaserRayView::BeamPartState;

// A ray view without a ray, fed its segments by hand, on a part template of a beam, a flash and the hide
// particles; the beam is 0.2 wide at every intensity.
class LaserRayViewTest : public EffectsTests::EffectsTest {
protected:
    LaserRayViewTest() {
        engine.loop().SetFrameLength(0.25f);
        view = &Load<Views::LaserRayView>(R"([
          {"name": "Laser", "layer": 9, "components": [
            {"type": "LaserRayView", "fields": {"PartTemplate": {"object": "Part", "component": "LaserRayPart"}}}]},
          {"name": "Part", "active": false, "components": [
            {"type": "LaserRayPart", "fields": {
              "Beam": {"object": "Part/Beam", "component": "MeshRenderer"},
              "Flash": {"object": "Part/Flash", "component": "MeshRenderer"},
              "HideEffect": {"object": "Part/Hide", "component": "ParticleSystem"}}}],
           "children": [
            {"name": "Beam", "components": [{"type": "MeshRenderer"}]},
            {"name": "Flash", "components": [{"type": "MeshRenderer"}]},
            {"name": "Hide", "components": [{"type": "ParticleSystem", "fields": {"playOnAwake": false}}]}]}
        ])");
        view->BeamWidth = Host::AnimationCurve({{0.0f, 0.2f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.0f, 0.0f}});
    }

    static Segment Along(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}, 1.0f}; }

    Views::LaserRayPart& Instance(int position) { return *view->PartInUse(position).Instance(); }

    Views::LaserRayView* view = nullptr;
};

// Three segments, then one: the last two parts are hidden and pooled in that step, the first keeps its
// instance and moves to the new segment; three again takes the two pooled instances back, none made anew.
TEST_F(LaserRayViewTest, FewerSegmentsPoolTheLastPartsAtOnce) {
    const std::vector<Segment> three{Along(0, 0, 2, 0), Along(2, 0, 2, 2), Along(2, 2, 0, 2)};
    view->MatchSegments(three);
    ASSERT_EQ(view->PartsInUse(), 3);
    Views::LaserRayPart* first = view->PartInUse(0).Instance();
    Views::LaserRayPart* second = view->PartInUse(1).Instance();
    EXPECT_EQ(second->sceneObject().layer(), 9) << "made in the layer of the view";
    EXPECT_EQ(second->Beam->sceneObject().layer(), 9);
    view->MatchSegments(std::vector<Segment>{Along(0, 4, 4, 4)});
    EXPECT_EQ(view->PartsInUse(), 1);
    EXPECT_EQ(view->Pooled(), 2);
    EXPECT_EQ(view->PartInUse(0).Instance(), first);
    EXPECT_FALSE(second->sceneObject().activeSelf());
    const Host::Vector3 middle = first->transform().position();
    EXPECT_NEAR(middle.x, 2.0f, 1e-5f);
    EXPECT_NEAR(middle.y, 4.0f, 1e-5f);
    view->MatchSegments(three);
    EXPECT_EQ(view->PartsInUse(), 3);
    EXPECT_EQ(view->Pooled(), 0);
    EXPECT_TRUE(second->sceneObject().activeSelf());
}

// The beam's shader values while the laser turns on and off.
TEST_F(LaserRayViewTest, BeamAndSpiralFollowTheIntensityByDirection) {
    view->MatchSegments(std::vector<Segment>{Along(0, 0, 1, 0)});
    struct Case {
        bool turnOn;
        float intensity;
        float beam;
        float spiral;
    };
    const Case cases[] = {{false, 0.75f, 0.5f, 1.0f}, {false, 0.25f, 0.0f, 0.5f}, {true, 0.75f, 0.75f, 0.5f},
                          {true, 0.5f, 0.5f, 0.0f},   {false, 1.0f, 1.0f, 1.0f},  {true, 0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.turnOn ? "on " : "off ") << c.intensity);
        Instance(0).UpdateBeam(c.turnOn, c.intensity);
        EXPECT_FLOAT_EQ(Instance(0).Beam->propertyBlock().GetFloat("_Beam"), c.beam);
        EXPECT_FLOAT_EQ(Instance(0).Beam->propertyBlock().GetFloat("_Spiral"), c.spiral);
        EXPECT_FLOAT_EQ(Instance(0).Flash->propertyBlock().GetFloat("_Intensity"), c.beam);
    }
}

// Turning off, the hide particles start below 0.4 and stop again from 0.4 on; turning on never starts them.
TEST_F(LaserRayViewTest, HideParticlesRunBelowTheThresholdWhileTurningOff) {
    view->MatchSegments(std::vector<Segment>{Along(0, 0, 1, 0)});
    const Host::ParticleSystem& hide = *Instance(0).HideEffect;
    Views::LaserRayView::BeamPart part = view->PartInUse(0);
    struct Case {
        bool turnOn;
        float intensity;
        bool playing;
    };
    const Case cases[] = {{true, 0.1f, false}, {false, 0.39f, true}, {false, 0.4f, false}, {false, 0.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intensity);
        part.UpdateIntensity(c.turnOn, c.intensity);
        EXPECT_EQ(hide.isPlaying(), c.playing);
    }
}

// A segment 2 long at width 0.2: the beam is scaled (0.1, 1, 0.1), its "_Scale" is 1, the flash sits at
// (-1, 0, 0.12) and the hide emitter's radius is 1; the part lies in the middle, turned along the segment.
TEST_F(LaserRayViewTest, APartIsPlacedAndScaledAlongItsSegment) {
    view->MatchSegments(std::vector<Segment>{Along(1, 1, 1, 3)});
    Views::LaserRayPart& part = Instance(0);
    const Host::Vector3 scale = part.Beam->transform().localScale();
    EXPECT_NEAR(scale.x, 0.1f, 1e-6f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-6f);
    EXPECT_NEAR(scale.z, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(part.Beam->propertyBlock().GetFloat("_Scale"), 1.0f);
    const Host::Vector3 flash = part.Flash->transform().localPosition();
    EXPECT_FLOAT_EQ(flash.x, -1.0f);
    EXPECT_FLOAT_EQ(flash.y, 0.0f);
    EXPECT_FLOAT_EQ(flash.z, 0.12f);
    EXPECT_FLOAT_EQ(part.HideEffect->shapeRadius, 1.0f);
    const Host::Vector3 middle = part.transform().position();
    EXPECT_NEAR(middle.x, 1.0f, 1e-5f);
    EXPECT_NEAR(middle.y, 2.0f, 1e-5f);
    // The part's own -X points at the segment's end, where the flash sits.
    const Host::Vector3 toEnd = part.transform().rotation() * Host::Vector3(-1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(toEnd.y, 1.0f, 1e-5f);
}

// A segment of no length leaves the part turned as it was, where a look along a zero vector would turn it.
TEST_F(LaserRayViewTest, ASegmentOfNoLengthKeepsThePartsRotation) {
    view->MatchSegments(std::vector<Segment>{Along(0, 0, 0, 2)});
    const Host::Quaternion turned = Instance(0).transform().rotation();
    view->MatchSegments(std::vector<Segment>{Along(3, 3, 3, 3)});
    EXPECT_EQ(Instance(0).transform().rotation(), turned);
    EXPECT_NEAR(Instance(0).transform().position().x, 3.0f, 1e-6f);
}

// After a stop the parts hide smoothly: still in use while their timers are below 1 s, gone in the first
// frame that finds 1 s reached (the fifth of 0.25 s), and pooled with their instances kept.
TEST_F(LaserRayViewTest, StoppedPartsGoInTheFirstFrameTheirTimersReachASecond) {
    view->MatchSegments(std::vector<Segment>{Along(0, 0, 1, 0), Along(1, 0, 1, 1)});
    view->OnStop();
    EXPECT_EQ(view->Hiding(), 2);
    for (int frame = 1; frame <= 4; ++frame) {
        RunFrames(1);
        ASSERT_EQ(view->PartsInUse(), 2) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(view->PartInUse(0).Timer(), 1.0f);
    RunFrames(1);
    EXPECT_EQ(view->PartsInUse(), 0);
    EXPECT_EQ(view->Pooled(), 2);
}

// Shooting again before a smooth hide ends: the hiding part matched to the new segment is Active again and
// takes the segment's place, instead of staying unseen until it is pooled.
TEST_F(LaserRayViewTest, AHidingPartMatchedToASegmentIsShownAgain) {
    view->MatchSegments(std::vector<Segment>{Along(0, 0, 2, 0)});
    view->OnStop();
    RunFrames(2);
    view->MatchSegments(std::vector<Segment>{Along(0, 5, 2, 5)});
    EXPECT_EQ(view->PartInUse(0).State(), State::Active);
    EXPECT_EQ(view->Hiding(), 0);
    EXPECT_NEAR(Instance(0).transform().position().y, 5.0f, 1e-5f);
    RunFrames(8);
    EXPECT_EQ(view->PartsInUse(), 1) << "an active part is not hidden by the frames";
}

// Disabling the view destroys the instances of the parts in use and gives them back to the pool.
TEST_F(LaserRayViewTest, DisablingDestroysThePartsInUse) {
    view->MatchSegments(std::vector<Segment>{Along(0, 0, 1, 0)});
    Host::Ref<Host::SceneObject> made(&Instance(0).sceneObject());
    view->OnManagedDisable();
    RunFrames(1);
    EXPECT_EQ(view->PartsInUse(), 0);
    EXPECT_EQ(made.get(), nullptr);
}

} // namespace
} // namespace LaserViewsTests
