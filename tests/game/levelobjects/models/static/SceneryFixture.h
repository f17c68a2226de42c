#pragma once

#include "support/LevelFixture.h"

#include "game/utils/BoundsRect.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/physics/PxBody.h"

#include <gtest/gtest.h>

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Static {}

namespace SceneryTests {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
namespace Static = Assets::Scripts::LevelObjects::Models::Static;
using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxBody;
using Nodus::Physics::PxLayer;

constexpr float StepTime = 1.0f / 64.0f;

inline void ExpectBox(const Bounds2f& actual, const Bounds2f& expected) {
    EXPECT_FLOAT_EQ(actual.MinX, expected.MinX);
    EXPECT_FLOAT_EQ(actual.MinY, expected.MinY);
    EXPECT_FLOAT_EQ(actual.MaxX, expected.MaxX);
    EXPECT_FLOAT_EQ(actual.MaxY, expected.MaxY);
}

// A level of scenery pieces placed by their local box at a position and depth, each with a view that notes
// its rebuilds under the piece's name.
class SceneryTest : public GameplayTests::LevelTest {
public:
    template <class T>
    T& Piece(const std::string& name, float x, float y, float depth = 0.0f,
             const Bounds2f& box = Bounds2f(-0.5f, -0.5f, 0.5f, 0.5f)) {
        T& model = Add<T>(name);
        model.Rect->SetMinX(box.MinX);
        model.Rect->SetMaxX(box.MaxX);
        model.Rect->SetMinY(box.MinY);
        model.Rect->SetMaxY(box.MaxY);
        model.transform().SetPosition({x, y, depth});
        model.sceneObject().template AddComponent<GameplayTests::TraceSecondary>()->Label = name;
        return model;
    }
};

} // namespace SceneryTests
