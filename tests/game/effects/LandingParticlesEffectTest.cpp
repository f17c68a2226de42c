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

} // namespace
} // namespace EffectsTests
