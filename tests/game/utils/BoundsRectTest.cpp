/*
 * Checks the default box of BoundsRect, its conversion to an integer box, and its fields when they
 * are set by name through the engine. The conversion rounds minimums down and maximums up, so the
 * result covers the float box as long as the edges are ordered and fit the integer range.
 */
#include "game/utils/BoundsRect.h"

#include "game/common/classes/ClassTable.h"
#include "support/HostFixture.h"
#include "host/content/ClassTable.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Assets::Scripts::Utils {
namespace {

TEST(BoundsRect, DefaultsToTheUnitBoxOnTheOrigin) {
    const BoundsRect rect;
    EXPECT_EQ(rect.Width(), 1.0f);
    EXPECT_EQ(rect.Height(), 1.0f);
    const Nodus::Bounds2f box = rect;
    EXPECT_EQ(box.MinX, -0.5f);
    EXPECT_EQ(box.MaxX, 0.5f);
    EXPECT_EQ(box.MinY, -0.5f);
    EXPECT_EQ(box.MaxY, 0.5f);
    EXPECT_EQ(static_cast<Nodus::Bounds2i>(rect), Nodus::Bounds2i(-1, -1, 1, 1));
}

TEST(BoundsRect, IntegerBoxCoversTheFloatBox) {
    struct Case {
        float minX, maxX, minY, maxY;
        // Ordered min x, min y, max x, max y, whereas the floats above pair the edges by axis:
        // -2.5, -1, 3, 3.01 becomes {-3, 3, -1, 4}.
        Nodus::Bounds2i expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.2f, 0.8f, 0.2f, 0.8f, {0, 0, 1, 1}},
        {-2.5f, -1, 3, 3.01f, {-3, 3, -1, 4}},
        // Nothing keeps the minimum below the maximum.
        {1.5f, -1.5f, 0, 0, {1, 0, -1, 0}},
        {nan,
         1e20f,
         -1e20f,
         0,
         {0, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0}},
    };
    for (const Case& c : cases) {
        BoundsRect rect;
        rect.SetMinX(c.minX);
        rect.SetMaxX(c.maxX);
        rect.SetMinY(c.minY);
        rect.SetMaxY(c.maxY);
        EXPECT_EQ(static_cast<Nodus::Bounds2i>(rect), c.expected) << c.minX << " " << c.maxX;
    }
}

class BoundsRectContentTest : public HostTests::HostTest {};

TEST_F(BoundsRectContentTest, FieldsAreSetByName) {
    // Built over the same class registry that SetField and GetField use below, so the names
    // declared here can be found there.
    Assets::Scripts::ClassTable table(engine.classes());
    BoundsRect::Declare(table);
    auto* rect = Host::SceneObject::Create("Door")->AddComponent<BoundsRect>();
    engine.classes().SetField(*rect, "mMinX", 0.0);
    engine.classes().SetField(*rect, "mMaxX", 2.0);
    engine.classes().SetField(*rect, "mMaxY", 3.0);
    EXPECT_EQ(rect->Width(), 2.0f);
    // mMinY was not set and keeps its default of -0.5, so the height is 3 - (-0.5) = 3.5.
    EXPECT_EQ(rect->Height(), 3.5f);
    EXPECT_EQ(engine.classes().GetField(*rect, "mMinY"), nlohmann::json(-0.5));
}

} // namespace
} // namespace Assets::Scripts::Utils
