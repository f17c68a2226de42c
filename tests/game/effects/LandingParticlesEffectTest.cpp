/*
 * Tests how an effect turns the vertical speed of a landing into particles: whether they play at
 * all, and how many the first burst gives. Effects are loaded from JSON templates, woken by hand
 * with ManagedAwake and then given speeds through Activate. One test loads a fresh effect for each
 * case; the other reuses a single effect, so it also shows that one landing does not change the
 * scale of the next.
 */
#include "EffectsFixture.h"

#include "game/effects/LandingParticlesEffect.h"
#include "host/particles/ParticleSystem.h"

#include <gtest/gtest.h>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::LandingParticlesEffect;

// Only the downward part of the landing speed counts, and it must pass the minimal speed to show: the
// particles play then, and the effect keeps the speed.
TEST_F(EffectsTest, ALandingShowsOnlyPastTheMinimalDownwardSpeed) {
    struct Case {
        const char* name;
        Nodus::Vector2f speed;
        bool shown;
    };
    // The size of Y decides and the bound is strict. Sideways speed does not help: {9, -1} is
    // about 9.06 long, yet its Y of 1 stays below 2.
    const Case cases[] = {
        {"exactly the minimal speed", {0.0f, -2.0f}, false},
        {"fast sideways, slow down", {9.0f, -1.0f}, false},
        {"just past it", {0.0f, -2.01f}, true},
        {"fast", {1.0f, -5.0f}, true},
        {"upward counts by its size", {0.0f, 10.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& effect = Load<LandingParticlesEffect>(
            R"([{"name": "Dust", "components": [{"type": "LandingDustEffect", "fields": {"Particles":
                 {"object": "Dust", "component": "ParticleSystem"}}},
                 {"type": "ParticleSystem", "fields": {"playOnAwake": false, "looping": false}}]}])");
        ASSERT_NE(effect.Particles, nullptr);
        EXPECT_FLOAT_EQ(effect.MinimalSpeed, 2.0f);
        effect.ManagedAwake();
        effect.Activate(c.speed);
        EXPECT_EQ(effect.Emissions(), c.shown ? 1 : 0);
        EXPECT_EQ(effect.Particles->isPlaying(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(effect.LastSpeed().Y, c.speed.Y);
        }
    }
}

// The first timed entry's authored count is the count at 5 downward: none at exactly 2, twice at 10; every
// landing counts as an activation, only those shown as a burst.
TEST_F(EffectsTest, ALandingEmitsItsAuthoredCountScaledByTheSpeedOverFive) {
    auto& effect = Load<LandingParticlesEffect>(
        R"([{"name": "Dust", "components": [{"type": "LandingDustEffect", "fields": {"Particles":
             {"object": "Dust", "component": "ParticleSystem"}}},
             {"type": "ParticleSystem", "fields": {"playOnAwake": false, "looping": false, "duration": 0.25,
              "emissionRate": 0, "bursts": [[0, 12], [0.1, 3]]}}]}])");
    effect.ManagedAwake();
    EXPECT_FLOAT_EQ(effect.AuthoredCount(), 12.0f);
    // A frame of 0.5 s outlasts the 0.25 s pass, so the bursts at 0 and 0.1 s both fire within one
    // RunFrames(1), and the system has already stopped when it is checked.
    engine.loop().SetFrameLength(0.5f);
    // The expected count is 12 * size / 5, so 7.5 gives 18. The order matters: scaled from the 24
    // of the case before instead of the authored 12, 7.5 would give 36.
    const struct {
        float speed;
        int particles;
    } cases[] = {{-2.0f, 0}, {-5.0f, 12}, {-10.0f, 24}, {-7.5f, 18}};
    int shown = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        // Particles left from the previous case could still be alive and would be added to this
        // one's total.
        effect.Particles->Clear();
        effect.Activate({0.0f, c.speed});
        RunFrames(1);
        if (c.particles > 0) {
            ++shown;
            EXPECT_FLOAT_EQ(effect.LastCount(), c.particles);
            EXPECT_EQ(effect.Particles->particleCount(), c.particles + 3) << "the later entry keeps its own count";
        } else {
            EXPECT_EQ(effect.Particles->particleCount(), 0);
        }
        EXPECT_FALSE(effect.Particles->isPlaying()) << "a pass that does not loop ends";
    }
    EXPECT_EQ(effect.Activations(), 4);
    EXPECT_EQ(effect.Emissions(), shown);
    EXPECT_FLOAT_EQ(effect.AuthoredCount(), 12.0f) << "the authored count is kept apart from the last";
}

} // namespace
} // namespace EffectsTests
