#include "host/physics/Physics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace HostPhysicsTests {
namespace {

using Host::Vector3;

TEST(Physics, GravityPullsDownAtTheEarthsRate) {
    EXPECT_EQ(Host::Physics::gravity, Vector3(0.0f, -9.81f, 0.0f));
}

// Draws that land outside the sphere are drawn again; the ones inside come back as they were drawn, the
// surface included.
TEST(Physics, APointInTheUnitSphereRedrawsThoseOutside) {
    struct Case {
        const char* name;
        std::vector<float> draws;
        Vector3 point;
        std::size_t used;
    };
    const Case cases[] = {
        {"the centre", {0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}, 3},
        {"on the surface", {1.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f}, 3},
        {"a corner, then inside", {1.0f, 1.0f, 0.0f, 0.25f, 0.75f, 0.5f}, {-0.5f, 0.5f, 0.0f}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t next = 0;
        const Vector3 point = Host::InsideUnitSphere([&] { return c.draws[next++ % c.draws.size()]; });
        EXPECT_EQ(point, c.point);
        EXPECT_EQ(next, c.used);
    }
}

// A source that never lands inside gives the centre instead of hanging; a spread of real draws stays inside
// and reaches every octant.
TEST(Physics, APointInTheUnitSphereNeverHangsAndFillsTheSphere) {
    int draws = 0;
    EXPECT_EQ(Host::InsideUnitSphere([&] {
                  ++draws;
                  return 1.0f;
              }),
              Vector3::zero());
    EXPECT_EQ(draws, 64 * 3);

    std::uint32_t state = 12345u;
    const auto uniform = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    bool octants[8] = {};
    for (int i = 0; i < 400; ++i) {
        const Vector3 point = Host::InsideUnitSphere(uniform);
        ASSERT_LE(point.sqrMagnitude(), 1.0f);
        octants[(point.x > 0 ? 1 : 0) + (point.y > 0 ? 2 : 0) + (point.z > 0 ? 4 : 0)] = true;
    }
    for (bool seen : octants) EXPECT_TRUE(seen);
}

} // namespace
} // namespace HostPhysicsTests
