/*
 * Checks the two recorders of debug drawing, one for the flat overlay and one for shapes in the
 * scene. Both hold a current colour and matrix that are copied into each draw when it is made, so
 * later changes leave earlier draws alone. Each is a shared instance reached through Current(), so
 * the tests call Reset() to keep state from leaking between them.
 */
#include "host/debug/Overlay.h"
#include "host/debug/DebugLines.h"
#include "host/debug/OverlayTexture.h"
#include "host/debug/SceneOverlay.h"

#include <gtest/gtest.h>

namespace HostTests {
namespace {

using Host::Matrix4x4;
using Host::Overlay;
using Host::Vector3;

class OverlayTest : public ::testing::Test {
protected:
    OverlayTest() { Overlay::Reset(); }
    ~OverlayTest() override { Overlay::Reset(); }

    static void ExpectMaps(const Matrix4x4& m, const Vector3& from, const Vector3& to) {
        const Vector3 p = m.MultiplyPoint(from);
        EXPECT_NEAR(p.x, to.x, 1e-4f);
        EXPECT_NEAR(p.y, to.y, 1e-4f);
        EXPECT_NEAR(p.z, to.z, 1e-4f);
    }

    // Bound before the constructor body calls Reset(), and used again after later resets, so
    // Reset() has to clear the instance in place and not replace it.
    Overlay& overlay = Overlay::Current();
};

TEST_F(OverlayTest, ScaleAndTurnKeepTheirPivot) {
    overlay.ScaleAroundPivot({2, 3}, {10, 10});
    ExpectMaps(overlay.matrix(), {10, 10, 0}, {10, 10, 0});
    // The offset from the pivot is (1, 1), scaled to (2, 3), which gives (12, 13).
    ExpectMaps(overlay.matrix(), {11, 11, 0}, {12, 13, 0});

    overlay.SetMatrix(Matrix4x4::identity());
    overlay.RotateAroundPivot(90, {5, 5});
    ExpectMaps(overlay.matrix(), {5, 5, 0}, {5, 5, 0});
    // The offset (1, 0) turns by 90 degrees into (0, 1), so the point lands on (5, 6).
    ExpectMaps(overlay.matrix(), {6, 5, 0}, {5, 6, 0});
}

TEST_F(OverlayTest, NewTransformsApplyAfterTheCurrentMatrix) {
    overlay.SetMatrix(Matrix4x4::Translate({10, 0, 0}));
    overlay.ScaleAroundPivot({2, 2}, {0, 0});
    // Moved first, then scaled: (1 + 10) * 2 = 22. The other order would give 1 * 2 + 10 = 12.
    ExpectMaps(overlay.matrix(), {1, 0, 0}, {22, 0, 0});
}

TEST_F(OverlayTest, DrawsKeepTheStateOfTheirCallAndResetClearsAll) {
    const Host::OverlayTexture texture(1, 1, Host::Color::white());
    overlay.SetColor({1, 0, 0, 1});
    overlay.SetMatrix(Matrix4x4::Translate({1, 2, 0}));
    overlay.DrawTexture({0, 0, 4, 1}, texture);
    overlay.SetColor({0, 1, 0, 1});
    overlay.SetCurrentEvent(Host::OverlayEvent{Host::OverlayEventType::ExecuteCommand, "SoftDelete"});

    ASSERT_EQ(overlay.draws().size(), 1u);
    // The draw refers to the texture by address, so the texture has to live as long as the
    // recorded draws are used.
    EXPECT_EQ(overlay.draws()[0].texture, &texture);
    EXPECT_EQ(overlay.draws()[0].color, Host::Color(1, 0, 0, 1));
    EXPECT_EQ(overlay.draws()[0].matrix, Matrix4x4::Translate({1, 2, 0}));
    EXPECT_EQ(overlay.currentEvent()->commandName, "SoftDelete");

    Overlay::Reset();
    EXPECT_TRUE(overlay.draws().empty());
    EXPECT_EQ(overlay.currentEvent(), nullptr);
    EXPECT_EQ(overlay.matrix(), Matrix4x4::identity());
    EXPECT_EQ(overlay.color(), Host::Color::white());
}

TEST(SceneOverlay, ShapesKeepTheColourAndMatrixOfTheirCall) {
    // There is no fixture here, so the test clears the shared instance itself before counting
    // shapes.
    Host::SceneOverlay::Reset();
    Host::SceneOverlay& overlay = Host::SceneOverlay::Current();
    overlay.SetColor({0, 0, 1, 1});
    overlay.DrawLine({0, 0, 0}, {1, 0, 0});
    overlay.SetMatrix(Matrix4x4::Scale({2, 2, 2}));
    overlay.SetColor({1, 1, 0, 1});
    overlay.DrawWireCube({1, 1, 1}, {2, 2, 2});

    ASSERT_EQ(overlay.shapes().size(), 2u);
    EXPECT_EQ(overlay.shapes()[0].kind, Host::SceneOverlayShape::Kind::Line);
    EXPECT_EQ(overlay.shapes()[0].color, Host::Color(0, 0, 1, 1));
    EXPECT_EQ(overlay.shapes()[0].matrix, Matrix4x4::identity());
    EXPECT_EQ(overlay.shapes()[1].kind, Host::SceneOverlayShape::Kind::WireCube);
    EXPECT_EQ(overlay.shapes()[1].color, Host::Color(1, 1, 0, 1));
    EXPECT_EQ(overlay.shapes()[1].matrix, Matrix4x4::Scale({2, 2, 2}));
    Host::SceneOverlay::Reset();
    EXPECT_TRUE(overlay.shapes().empty());
}

} // namespace
} // namespace HostTests
