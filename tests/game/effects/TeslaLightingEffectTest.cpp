/*
 * Runs lightning attacks frame by frame and checks when bolts show and hide, where their points
 * lie and how particles are laid along them. Each test prepares the effect, starts an attack with
 * Execute and then advances the engine's loop, since bolts and particles change as frames run.
 * Timings and shapes are partly random, so many checks use ranges, while a test that needs exact
 * geometry sets the random ranges to zero first.
 */
#include "EffectsFixture.h"

#include "game/effects/TeslaLightingEffect.h"
#include "host/core/Transform.h"
#include "host/engine/Loop.h"
#include "host/particles/ParticleSystem.h"

#include <cmath>
#include <string>
#include <vector>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::TeslaLightingEffect;
using Bolt = TeslaLightingEffect::LightInstance;
using Host::Vector3;

// A power of two, so multiples of it are exact in a float and a frame's time can be compared with
// EXPECT_EQ.
constexpr float Frame = 1.0f / 64.0f;

// A lightning of three bolts from a coil at the origin to a target 5 to the right, run at 64 frames a second.
class TeslaLightingTest : public EffectsTest {
protected:
    TeslaLightingTest() {
        engine.loop().SetFrameLength(Frame);
        Host::SceneObject* object = Host::SceneObject::Create("Lightning");
        system = object->AddComponent<Host::ParticleSystem>();
        system->playOnAwake = false;
        lightning = object->AddComponent<TeslaLightingEffect>();
        lightning->Target = system;
        start = &Host::SceneObject::Create("Coil")->transform();
        end = &Host::SceneObject::Create("Target")->transform();
        end->SetPosition({5.0f, 0.0f, 0.0f});
        // Entry i is the emitter of bolt i, relative to the start transform.
        offsets = {{0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.0f}, {-0.5f, 1.0f, 0.0f}};
    }

    // Left to each test to call, so that settings such as the amplitude ranges can be changed
    // before it.
    void Prepare() { lightning->Initialize(*lightning, 3); }

    // Gives a reference, so a test that holds on to it sees the bolt as it is after each later
    // frame.
    const Bolt& BoltAt(int i) const { return lightning->Bolts()[static_cast<std::size_t>(i)]; }

    static float Distance(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b); }

    Host::ParticleSystem* system = nullptr;
    TeslaLightingEffect* lightning = nullptr;
    Host::Transform* start = nullptr;
    Host::Transform* end = nullptr;
    std::vector<Vector3> offsets;
};

// Bolt 0 shows from the first frame, each other one within the first half; each lives 0.4 to 0.5 of the
// attack, and the effect switches itself off once they are all gone. Several attacks cover the draws.
TEST_F(TeslaLightingTest, BoltsShowWithinTheFirstHalfAndLiveTheirShareOfTheAttack) {
    Prepare();
    // Three bolts of seven segments each, with one particle to a segment.
    EXPECT_EQ(static_cast<int>(lightning->Particles().size()), 21);
    EXPECT_FALSE(system->emissionEnabled);
    for (int attack = 0; attack < 6; ++attack) {
        SCOPED_TRACE(attack);
        // The effect has switched itself off by the end of the previous round, so a new attack has
        // to wake it again.
        lightning->Execute(1.0f, start, offsets, end);
        // -1 means not seen yet; a real time is at least one frame.
        std::vector<float> shownAt(3, -1.0f), hiddenAt(3, -1.0f);
        // 80 frames are 1.25 s, while the latest bolt may start at 0.5 s and live 0.5 s, which
        // leaves a quarter of a second to spare.
        for (int frame = 1; frame <= 80; ++frame) {
            RunFrames(1);
            for (int i = 0; i < 3; ++i) {
                const Bolt::State state = BoltAt(i).CurrentState();
                if (state == Bolt::State::Show && shownAt[i] < 0.0f) shownAt[i] = frame * Frame;
                // Hide counts only once the bolt has been seen showing in this attack, so a bolt
                // still waiting for its turn is not taken for a finished one.
                if (state == Bolt::State::Hide && shownAt[i] >= 0.0f && hiddenAt[i] < 0.0f) hiddenAt[i] = frame * Frame;
            }
        }
        EXPECT_EQ(shownAt[0], Frame) << "bolt 0 from the first frame";
        for (int i = 0; i < 3; ++i) {
            ASSERT_GE(shownAt[i], 0.0f) << i;
            ASSERT_GE(hiddenAt[i], 0.0f) << i;
            EXPECT_LE(BoltAt(i).ActivationTime(), 0.5f) << i;
            // States are sampled once a frame, so a change may be seen up to a frame after its
            // exact time; the bounds below allow for this too.
            EXPECT_LE(shownAt[i], 0.5f + Frame) << i;
            EXPECT_GE(BoltAt(i).Lifetime(), 0.4f) << i;
            EXPECT_LE(BoltAt(i).Lifetime(), 0.5f) << i;
            EXPECT_GE(hiddenAt[i] - shownAt[i], 0.4f - 2.0f * Frame) << i;
            EXPECT_LE(hiddenAt[i] - shownAt[i], 0.5f + Frame) << i;
        }
        EXPECT_EQ(lightning->ShownInLastAttack(), 3);
        EXPECT_FALSE(lightning->enabled()) << "idle after the attack";
        EXPECT_EQ(system->particleCount(), 0) << "the hidden bolts' particles are gone";
    }
    EXPECT_EQ(lightning->Attacks(), 6);
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

// A shown bolt runs from its emitter to the target: its segments' particles sit between its points, stretched
// to their length, and its ends follow a target that moves.
TEST_F(TeslaLightingTest, ABoltRunsFromItsEmitterToAMovingTarget) {
    start->SetPosition({1.0f, 2.0f, 0.0f});
    Prepare();
    lightning->Execute(1.0f, start, offsets, end);
    RunFrames(2);
    const Bolt& bolt = BoltAt(0);
    ASSERT_EQ(bolt.CurrentState(), Bolt::State::Show);
    // The start at (1, 2, 0) plus the first offset (0, 1, 0).
    EXPECT_LT(Distance(bolt.FrameStartPoint(), Vector3(1.0f, 3.0f, 0.0f)), 1e-5f);
    // The end may stray from the target by up to 0.2, so only its distance is bounded.
    EXPECT_LE(Distance(bolt.FrameEndPoint(), end->position()), 0.2f + 1e-5f);
    EXPECT_LT(Distance(bolt.GetPoint(0), bolt.FrameStartPoint()), 1e-4f);
    EXPECT_LT(Distance(bolt.GetPoint(7), bolt.FrameEndPoint()), 1e-4f) << "the bolt's x axis runs along it";
    // Bolt 0 owns the first particles of the shared list, and segment k joins points k and k + 1.
    for (int k = 0; k < Bolt::PartsNum; ++k) {
        const Host::Particle& particle = lightning->Particles()[static_cast<std::size_t>(k)];
        const Vector3 p = bolt.GetPoint(k), q = bolt.GetPoint(k + 1);
        EXPECT_LT(Distance(particle.position, (p + q) * 0.5f), 1e-4f) << k;
        EXPECT_NEAR(particle.startSize3D.y, Distance(p, q), 1e-4f) << k;
        EXPECT_GT(particle.remainingLifetime, 0.0f) << k;
    }

    const Vector3 before = bolt.FrameEndPoint();
    end->SetPosition({5.0f, 3.0f, 0.0f});
    RunFrames(1);
    // The end moves by exactly the target's 3 units, so its random offset is kept from frame to
    // frame and not drawn anew.
    EXPECT_LT(Distance(bolt.FrameEndPoint(), before + Vector3(0.0f, 3.0f, 0.0f)), 1e-5f);
    EXPECT_LT(Distance(bolt.GetPoint(7), bolt.FrameEndPoint()), 1e-4f);
}

// The ends never drift; of the inner points the middle one (4) drifts fastest and point 1 not at all.
TEST_F(TeslaLightingTest, TheMiddlePointDriftsFastestAndTheEndsStay) {
    Prepare();
    lightning->Execute(1.0f, start, offsets, end);
    const Bolt& bolt = BoltAt(0);
    // A copy, taken before the first frame, to measure the drift against.
    const auto points = bolt.Points();
    // About 0.16 s, well below the shortest lifetime of 0.4 s, so the bolt is still showing.
    RunFrames(10);
    std::vector<float> drift;
    for (std::size_t k = 0; k < points.size(); ++k) drift.push_back(Distance(points[k], bolt.Points()[k]));
    EXPECT_EQ(drift[0], 0.0f);
    EXPECT_EQ(drift[7], 0.0f);
    EXPECT_EQ(drift[1], 0.0f);
    for (std::size_t k = 2; k < 7; ++k) {
        EXPECT_GT(drift[k], 0.0f) << k;
        if (k != 4) {
            EXPECT_LT(drift[k], drift[4]) << k;
        }
    }
    // Points 3 and 5 lie equally far from point 4; by the same symmetry point 1 pairs with the
    // fixed end 7, which is why it stays too.
    EXPECT_NEAR(drift[3], drift[5], 1e-6f) << "the weights are symmetric about point 4";
    for (std::size_t k = 1; k < 7; ++k) {
        EXPECT_GE(points[k].y, 0.1f) << k;
        EXPECT_LE(points[k].y, 0.2f) << k;
        // Points are kept in the bolt's own space, where its length is 1: point 4, for example,
        // starts at x = 4/7.
        EXPECT_FLOAT_EQ(points[k].x, static_cast<float>(k) / 7.0f) << k;
    }
}

// A segment that shrinks under 0.01 keeps the rotation it had.
TEST_F(TeslaLightingTest, ASegmentTooShortToTurnKeepsItsRotation) {
    // With no amplitude, drift or end offset the bolt is a straight line, so its segments' lengths
    // depend on the two ends alone. These must be set before Prepare.
    lightning->LightPointsAmplitudeRange = {0.0f, 0.0f};
    lightning->LightSpeedAmplitudeRange = {0.0f, 0.0f};
    lightning->EndPointDistanceRandom = 0.0f;
    end->SetPosition({2.0f, 3.0f, 0.0f});
    Prepare();
    lightning->Execute(1.0f, start, offsets, end);
    RunFrames(2);
    const Host::Particle& segment = lightning->Particles()[0];
    const Vector3 turned = segment.rotation3D;
    EXPECT_GT(Distance(turned, Vector3::zero()), 1.0f) << "a slanting bolt is turned";
    // This is the emitter's own place, the origin plus (0, 1, 0), so the bolt shrinks to no length
    // and has no direction to turn to.
    end->SetPosition({0.0f, 1.0f, 0.0f});
    RunFrames(1);
    EXPECT_LT(segment.startSize3D.y, 0.01f);
    // Compared exactly, because the rotation is left untouched and not computed again.
    EXPECT_EQ(segment.rotation3D, turned);
    EXPECT_LT(Distance(segment.position, Vector3(0.0f, 1.0f, 0.0f)), 1e-5f) << "it still moves";
}

// Fewer offsets than bolts is said, and the bolts without one start at the start transform itself.
TEST_F(TeslaLightingTest, BoltsWithoutAnOffsetStartAtTheStartTransform) {
    Prepare();
    start->SetPosition({2.0f, 0.0f, 0.0f});
    const std::vector<Vector3> two(offsets.begin(), offsets.begin() + 2);
    lightning->Execute(1.0f, start, two, end);
    const auto errors = Logs(Host::LogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "emittersLocalOffsets count '2' not equal then MaxLights: '3'");
    // 40 frames are 0.625 s, past the latest start at 0.5 s, so bolt 2 has had its turn whatever
    // was drawn.
    RunFrames(40);
    ASSERT_NE(BoltAt(2).CurrentState(), Bolt::State::Wait);
    // Bolt 1 still has its offset: (2, 0, 0) plus (0.5, 1, 0).
    EXPECT_LT(Distance(BoltAt(1).FrameStartPoint(), Vector3(2.5f, 1.0f, 0.0f)), 1e-5f);
    EXPECT_LT(Distance(BoltAt(2).FrameStartPoint(), Vector3(2.0f, 0.0f, 0.0f)), 1e-5f);
}

} // namespace
} // namespace EffectsTests
