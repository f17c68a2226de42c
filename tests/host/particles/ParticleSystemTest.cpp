/*
 * Runs particle systems through engine frames and direct Simulate calls, then compares their
 * clock, particle count and single particles with values worked out by hand. The fixture's Add
 * returns a stopped system; a test sets its fields and then drives it with Play, Emit, Simulate or
 * SetParticles. In frames, time passes as the set frame length times the frames run, so the
 * expected counts hang on both and on the rate of 10 and duration of 2 s that Add gives. The
 * content test instead writes JSON to disk and checks what the loader makes of it.
 */
#include "support/HostFixture.h"

#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/SceneObject.h"

#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/render/Mesh.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <limits>

namespace HostTests {
namespace {

class ParticleSystemTest : public HostTest {
protected:
    // A stopped system: playOnAwake is off before it wakes.
    Host::ParticleSystem& Add(const char* name, Host::SceneObject* parent = nullptr) {
        Host::SceneObject* object =
            Host::SceneObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        // The object must be inactive before the component joins it. On an active object the
        // system would wake inside AddComponent and start playing, since playOnAwake is switched
        // off only afterwards.
        object->SetActive(false);
        auto* system = object->AddComponent<Host::ParticleSystem>();
        system->playOnAwake = false;
        system->emissionRate = 10.0f;
        system->duration = 2.0f;
        // Particles that outlive the test: counts show what was emitted.
        system->startLifetime = 1.0e30f;
        object->SetActive(true);
        return *system;
    }
};

TEST_F(ParticleSystemTest, APlayingSystemEmitsAtItsRateOnTheScaledTimeAndLoops) {
    Host::ParticleSystem& system = Add("Sparks");
    engine.loop().SetFrameLength(0.25f);
    RunFrames(2);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);

    system.Play();
    RunFrames(4);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_FLOAT_EQ(system.time(), 1.0f);
    EXPECT_EQ(system.particleCount(), 10);

    // Nine playing frames are 2.25 s in all. The clock wraps at the duration, 2.25 - 2 = 0.25,
    // while emission runs on across the wrap: 22.5 particles are due and the 22 whole ones exist.
    RunFrames(5);
    EXPECT_FLOAT_EQ(system.time(), 0.25f) << "a looping pass starts over";
    EXPECT_EQ(system.particleCount(), 22);

    engine.time().SetTimeScale(0.0f);
    RunFrames(4);
    EXPECT_EQ(system.particleCount(), 22) << "paused time emits nothing";
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsAtItsEndAndKeepsItsParticles) {
    Host::ParticleSystem& system = Add("Puff");
    system.looping = false;
    system.maxParticles = 15;
    system.Play(false);
    engine.loop().SetFrameLength(0.5f);
    // Six frames of 0.5 s cover 3 s, past the 2 s duration. The clock stays at 2 instead of
    // wrapping, and the 20 particles due by then are cut to 15.
    RunFrames(6);

    EXPECT_FALSE(system.isPlaying());
    EXPECT_FLOAT_EQ(system.time(), 2.0f);
    EXPECT_EQ(system.particleCount(), 15) << "never more than maxParticles";
    system.Emit(5);
    EXPECT_EQ(system.particleCount(), 15);
    system.Clear();
    system.Emit(3);
    EXPECT_EQ(system.particleCount(), 3);
    system.Stop();
    EXPECT_EQ(system.particleCount(), 3) << "stopping keeps what was made";
}

// Simulate moves a system by a given time without running frames. Its second argument takes the
// children along, its third restarts the pass first.
TEST_F(ParticleSystemTest, SimulateAdvancesTheSubtreeFromItsStart) {
    Host::ParticleSystem& root = Add("Fire");
    Host::ParticleSystem& child = Add("Embers", &root.sceneObject());
    child.emissionRate = 4.0f;
    // These 7 are there to be lost: had the restart kept them, the root would hold 17 rather than
    // 10 after 1 s.
    root.Emit(7);
    root.Play();
    EXPECT_TRUE(child.isPlaying()) << "playing takes the children along";

    root.Simulate(root.duration / 2.0f, true, true);

    EXPECT_FLOAT_EQ(root.time(), 1.0f);
    EXPECT_EQ(root.particleCount(), 10) << "restarted: the earlier particles are gone";
    EXPECT_FLOAT_EQ(child.time(), 1.0f);
    EXPECT_EQ(child.particleCount(), 4);

    // No restart this time, so the count grows from 10. The call must return even for 1e30 s, and
    // the count ends at 1000, the limit in force when the test sets no maxParticles.
    root.Simulate(1.0e30f, false, false);
    EXPECT_FLOAT_EQ(child.time(), 1.0f) << "without children only the system itself";
    EXPECT_EQ(root.particleCount(), 1000);
    root.Simulate(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(root.time(), 0.0f) << "restarted, and an endless time is refused";
}

// The object is active when the component is added, so the system wakes and plays within
// AddComponent; no frame runs before the check.
TEST_F(ParticleSystemTest, ASystemPlaysOnAwakeAndItsRendererIsARenderer) {
    Host::SceneObject* object = Host::SceneObject::Create("Smoke");
    auto* system = object->AddComponent<Host::ParticleSystem>();
    auto* renderer = object->AddComponent<Host::ParticleSystemRenderer>();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(object->GetComponent<Host::Renderer>(), renderer);
}

// Each particle carries its start values, moves along the system's forward at its speed and dies when its
// lifetime has run out, also after the system stopped; ranges draw within their ends.
TEST_F(ParticleSystemTest, ParticlesStartWithTheMainValuesMoveAndDieByAge) {
    Host::ParticleSystem& system = Add("Dust");
    system.startLifetime = 1.0f;
    system.startSpeed = 2.0f;
    system.startSize = Host::MinMaxCurve(0.5f, 1.5f);
    system.startColor = Host::MinMaxGradient(Host::Color(1.0f, 0.0f, 0.0f, 1.0f));
    engine.loop().SetFrameLength(0.25f);
    system.Emit(4);
    ASSERT_EQ(system.particleCount(), 4);
    for (const Host::Particle& particle : system.particles()) {
        EXPECT_FLOAT_EQ(particle.remainingLifetime, 1.0f);
        EXPECT_FLOAT_EQ(particle.startLifetime, 1.0f);
        EXPECT_GE(particle.startSize3D.x, 0.5f);
        EXPECT_LE(particle.startSize3D.x, 1.5f);
        // A range is drawn once per particle and used for both axes; separate draws would almost
        // surely make x and y differ.
        EXPECT_EQ(particle.startSize3D.y, particle.startSize3D.x);
        EXPECT_EQ(particle.startColor, Host::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
    EXPECT_FALSE(system.isPlaying()) << "Emit does not play";
    // Two frames are 0.5 s: the lifetime falls from 1 to 0.5, and speed 2 carries the particle 2 *
    // 0.5 = 1 along z, which is forward for an object that is not turned.
    RunFrames(2);
    ASSERT_EQ(system.particleCount(), 4) << "they age while the system is stopped";
    EXPECT_FLOAT_EQ(system.particles()[0].remainingLifetime, 0.5f);
    EXPECT_FLOAT_EQ(system.particles()[0].position.z, 1.0f);
    EXPECT_FLOAT_EQ(system.particles()[0].position.x, 0.0f);
    // With 1 s gone the remaining lifetime is exactly 0, and that already counts as dead.
    RunFrames(2);
    EXPECT_EQ(system.particleCount(), 0) << "a lifetime run out";

    system.startLifetime = 0.0f;
    system.Emit(3);
    EXPECT_EQ(system.particleCount(), 0) << "no lifetime: no particle";
}

// A stopped system with nothing left skips its frames; every way particles come back to it must bring its
// frames back, so that they age and die: set, emitted with values, left by a stop, and emitted again after the
// system had gone empty.
TEST_F(ParticleSystemTest, ParticlesAgeHoweverAStoppedSystemCameByThem) {
    const struct {
        const char* Way;
        void (*Give)(Host::ParticleSystem&);
    } ways[] = {
        {"set", [](Host::ParticleSystem& s) {
             Host::Particle particle;
             particle.remainingLifetime = 1.0f;
             particle.startLifetime = 1.0f;
             const Host::Particle two[] = {particle, particle};
             s.SetParticles(two);
         }},
        {"emitted with values", [](Host::ParticleSystem& s) {
             Host::ParticleEmitParams params;
             params.startLifetime = 1.0f;
             s.Emit(params, 2);
         }},
        {"left by a stop", [](Host::ParticleSystem& s) {
             s.emissionRate = 8.0f;
             s.Play(false);
             s.Simulate(0.25f, false, false);
             s.Stop(false);
         }},
    };
    engine.loop().SetFrameLength(0.25f);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        Host::ParticleSystem& system = Add("Dust");
        system.startLifetime = 1.0f;
        // One frame with no particles lets the system go idle before the first particles arrive.
        RunFrames(1);
        for (int round = 0; round < 2; ++round) {
            way.Give(system);
            ASSERT_FALSE(system.isPlaying());
            ASSERT_EQ(system.particleCount(), 2) << "round " << round;
            // The starting value is read rather than assumed to be 1, because particles made by
            // the rate can already have aged within the simulated 0.25 s.
            const float before = system.particles()[0].remainingLifetime;
            RunFrames(1);
            ASSERT_EQ(system.particleCount(), 2) << "round " << round;
            EXPECT_FLOAT_EQ(system.particles()[0].remainingLifetime, before - 0.25f) << "round " << round;
            RunFrames(4);
            EXPECT_EQ(system.particleCount(), 0) << "round " << round;
            // An empty frame makes the system idle again, so the second round tests waking it
            // after it has run dry.
            RunFrames(1);
        }
    }
}

// The rate's particles spread their ages over the frame, so a long run keeps only those still alive.
TEST_F(ParticleSystemTest, ARunLongerThanTheLifetimeKeepsOnlyTheLivingOnes) {
    Host::ParticleSystem& system = Add("Smoke");
    system.startLifetime = 1.5f;
    system.Play(false);
    // 100 particles are emitted over 10 s, in five passes of 2 s. Simulate must age them as it
    // goes, so that just those from the last 1.5 s remain.
    system.Simulate(10.0f, false, true);
    EXPECT_EQ(system.particleCount(), 15) << "rate 10 times a lifetime of 1.5 s";
}

// Timed entries emit their count as the pass reaches their time, again every pass of a looping system;
// emission switched off stops the rate and the entries, not Emit.
TEST_F(ParticleSystemTest, TimedEntriesEmitTheirCountsAndEmissionCanBeSwitchedOff) {
    Host::ParticleSystem& system = Add("Burst");
    system.emissionRate = 0.0f;
    system.bursts = {{0.0f, Host::MinMaxCurve(6.0f)}, {1.0f, Host::MinMaxCurve(4.0f)}};
    engine.loop().SetFrameLength(0.25f);
    system.Play(false);
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 6) << "the entry at 0 in the first frame";
    // The clock reaches exactly 1.0 here and the entry at 1 s has not fired yet: a frame takes in
    // its start time but not its end time. The entry fires in the next frame, from 1.0 to 1.25.
    RunFrames(3);
    EXPECT_EQ(system.particleCount(), 6);
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 10);
    RunFrames(3);
    EXPECT_EQ(system.particleCount(), 10);
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 16) << "the next pass starts with the first entry again";

    system.Clear();
    system.emissionEnabled = false;
    system.emissionRate = 10.0f;
    // These four frames go from 0.25 to 1.25 s in the pass. With emission on they would bring 10
    // particles from the rate and 4 from the entry at 1 s.
    RunFrames(4);
    EXPECT_EQ(system.particleCount(), 0);
    system.Emit(2);
    EXPECT_EQ(system.particleCount(), 2);
}

// Particles read out, changed and written back are what the system then holds; dead ones and those over
// maxParticles are dropped, and the size over lifetime scales the start size by age.
TEST_F(ParticleSystemTest, ParticlesAreReadAndWrittenBackAndSizedOverTheirLifetime) {
    Host::ParticleSystem& system = Add("Lattice");
    system.maxParticles = 3;
    system.Emit(3);
    std::vector<Host::Particle> read(5);
    ASSERT_EQ(system.GetParticles(read), 3);
    read[0].position = {0.5f, 0.25f, 0.75f};
    read[0].remainingLifetime = 2.0f;
    read[0].startLifetime = 4.0f;
    read[0].rotation3D = {0.0f, 90.0f, 0.0f};
    // Entry 1 is dead and is skipped, so entries 0, 2 and 3 fill the three places and entry 4
    // finds none. Index 2 below is therefore entry 3, with its lifetime of 1; entry 2 still has
    // 1e30.
    read[1].remainingLifetime = 0.0f;
    read[3].remainingLifetime = 1.0f;
    read[4].remainingLifetime = 1.0f;
    system.SetParticles(read);
    ASSERT_EQ(system.particleCount(), 3) << "the dead one dropped, the rest up to maxParticles";
    EXPECT_EQ(system.particles()[2].remainingLifetime, 1.0f);
    EXPECT_EQ(system.particles()[0].position, Host::Vector3(0.5f, 0.25f, 0.75f));
    EXPECT_EQ(system.particles()[0].rotation3D.y, 90.0f);

    read[0].startSize3D = {2.0f, 2.0f, 2.0f};
    EXPECT_EQ(system.GetCurrentSize3D(read[0]).x, 2.0f) << "off: the start size";
    // Entry 0 has 2 s left of 4, half its life. The default curve gives 0.5 there, and 0.5 * 2 =
    // 1.
    system.sizeOverLifetimeEnabled = true;
    EXPECT_FLOAT_EQ(system.GetCurrentSize3D(read[0]).x, 1.0f) << "the default curve at half its lifetime";
}

// A maxParticles or count beyond all reason neither hangs nor takes unbounded memory.
TEST_F(ParticleSystemTest, AnEmissionWithParametersSetsEachParticlesPoseAndLifetime) {
    Host::ParticleSystem& system = Add("Ball");
    system.startSpeed = 0.0f;
    system.maxParticles = 4;
    Host::ParticleEmitParams params;
    params.position = Host::Vector3(1.0f, 2.0f, 0.25f);
    params.rotation3D = Host::Vector3(120.0f, 90.0f, 0.0f);
    params.startLifetime = 0.4f;
    system.Emit(params, 3);
    ASSERT_EQ(system.particleCount(), 3);
    for (const Host::Particle& particle : system.particles()) {
        EXPECT_FLOAT_EQ(particle.position.x, 1.0f);
        EXPECT_FLOAT_EQ(particle.position.z, 0.25f);
        EXPECT_FLOAT_EQ(particle.rotation3D.x, 120.0f);
        EXPECT_FLOAT_EQ(particle.rotation3D.y, 90.0f);
        EXPECT_FLOAT_EQ(particle.startLifetime, 0.4f);
        EXPECT_FLOAT_EQ(particle.remainingLifetime, 0.4f);
    }
    system.Emit(Host::ParticleEmitParams{}, 3);
    EXPECT_EQ(system.particleCount(), 4) << "no more than maxParticles";
    EXPECT_FLOAT_EQ(system.particles()[3].startLifetime, 1.0e30f) << "what is not set is the main module's";

    system.Clear();
    params.startLifetime = 0.0f;
    system.Emit(params, 2);
    EXPECT_EQ(system.particleCount(), 0) << "a particle without lifetime is never made";

    // They age as the others do: 0.4 s of life is gone after two frames of 0.25 s.
    params.startLifetime = 0.4f;
    system.Emit(params, 2);
    engine.loop().SetFrameLength(0.25f);
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 2);
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, HugeCountsAreBoundedByTheHost) {
    Host::ParticleSystem& system = Add("Flood");
    system.maxParticles = std::numeric_limits<int>::max();
    // 3e9 is above the largest 32-bit int, 2147483647. Converting such a float to int is undefined
    // in C++, so the count has to be limited while it is still a float.
    system.bursts = {{0.0f, Host::MinMaxCurve(3.0e9f)}};
    system.Emit(std::numeric_limits<int>::max());
    EXPECT_EQ(system.particleCount(), 100000);
    // Emptying the system lets the second check see the burst path; the full 100000 from Emit
    // would hide it.
    system.Clear();
    system.Play(false);
    RunFrames(1);
    EXPECT_EQ(system.particleCount(), 100000);
}

using ParticleContentTest = TempContentTest;

// The main module's ranges, the timed entries and the shape read from content, and copies keep them; a
// timed entry of the wrong form is refused.
TEST_F(ParticleContentTest, TheModulesReadFromContentAndCopiesKeepThem) {
    Write("meshes/Tri.asset", R"({"type": "Mesh", "fields": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
        "triangles": [0, 1, 2]}})");
    // A single number is read as a constant and a pair as a range, for the count of a burst as
    // well. Each burst is a pair of time and count, and the mesh is named without its file
    // extension.
    Write("templates/Sparks.json", R"({"components": [{"type": "ParticleSystem", "fields": {
        "startLifetime": [0.5, 1.5], "startSpeed": 3, "startSize": 0.25,
        "startColor": {"min": [1, 0, 0, 1], "max": [0, 0, 1, 1]}, "emissionEnabled": false,
        "bursts": [[0, 12], [0.5, [2, 4]]], "shapeEnabled": false, "shapeType": 6, "shapeRadius": 0.3,
        "shapeMesh": {"asset": "meshes/Tri"}, "sizeOverLifetimeEnabled": true,
        "sizeOverLifetime": [[0, 1], [1, 0]]}}]})");
    Host::SceneObject* copy = Host::Instantiate(*engine.resources().LoadTemplate("Sparks"));
    const auto& system = *copy->GetComponent<Host::ParticleSystem>();
    EXPECT_EQ(system.startLifetime, Host::MinMaxCurve(0.5f, 1.5f));
    EXPECT_EQ(system.startSpeed.mode, Host::MinMaxCurve::Mode::Constant);
    EXPECT_EQ(system.startSpeed.constant, 3.0f);
    EXPECT_EQ(system.startSize.constant, 0.25f);
    EXPECT_EQ(system.startColor.mode, Host::MinMaxGradient::Mode::TwoColors);
    EXPECT_EQ(system.startColor.colorMax, Host::Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(system.emissionEnabled);
    ASSERT_EQ(system.bursts.size(), 2u);
    EXPECT_EQ(system.bursts[0].count.constant, 12.0f);
    EXPECT_EQ(system.bursts[1].time, 0.5f);
    EXPECT_EQ(system.bursts[1].count, Host::MinMaxCurve(2.0f, 4.0f));
    EXPECT_FALSE(system.shapeEnabled);
    EXPECT_EQ(system.shapeType, Host::ParticleSystemShapeType::Mesh);
    EXPECT_EQ(system.shapeRadius, 0.3f);
    EXPECT_EQ(system.shapeMesh, engine.resources().Load<Host::Mesh>("meshes/Tri"));
    EXPECT_TRUE(system.sizeOverLifetimeEnabled);
    EXPECT_EQ(system.sizeOverLifetime.Evaluate(1.0f), 0.0f);

    Write("templates/Bad.json",
          R"({"components": [{"type": "ParticleSystem", "fields": {"bursts": [[0, 1, 2]]}}]})");
    EXPECT_ANY_THROW(engine.resources().LoadTemplate("Bad"));
}

} // namespace
} // namespace HostTests
