#include "support/HostFixture.h"

#include "host/particles/ParticleSystem.h"
#include "host/particles/ParticleSystemRenderer.h"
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
        object->SetActive(false);
        auto* system = object->AddComponent<Host::ParticleSystem>();
        system->playOnAwake = false;
        system->emissionRate = 10.0f;
        system->duration = 2.0f;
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

TEST_F(ParticleSystemTest, SimulateAdvancesTheSubtreeFromItsStart) {
    Host::ParticleSystem& root = Add("Fire");
    Host::ParticleSystem& child = Add("Embers", &root.sceneObject());
    child.emissionRate = 4.0f;
    root.Emit(7);
    root.Play();
    EXPECT_TRUE(child.isPlaying()) << "playing takes the children along";

    root.Simulate(root.duration / 2.0f, true, true);

    EXPECT_FLOAT_EQ(root.time(), 1.0f);
    EXPECT_EQ(root.particleCount(), 10) << "restarted: the earlier particles are gone";
    EXPECT_FLOAT_EQ(child.time(), 1.0f);
    EXPECT_EQ(child.particleCount(), 4);

    root.Simulate(1.0e30f, false, false);
    EXPECT_FLOAT_EQ(child.time(), 1.0f) << "without children only the system itself";
    EXPECT_EQ(root.particleCount(), 1000);
    root.Simulate(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(root.time(), 0.0f) << "restarted, and an endless time is refused";
}

TEST_F(ParticleSystemTest, ASystemPlaysOnAwakeAndItsRendererIsARenderer) {
    Host::SceneObject* object = Host::SceneObject::Create("Smoke");
    auto* system = object->AddComponent<Host::ParticleSystem>();
    auto* renderer = object->AddComponent<Host::ParticleSystemRenderer>();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(object->GetComponent<Host::Renderer>(), renderer);
}

} // namespace
} // namespace HostTests
