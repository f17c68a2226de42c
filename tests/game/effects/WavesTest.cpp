/*
 * Checks the water wave simulation at two levels. Plain tests build a wave by hand and step it
 * over a grid of wall normals, while fixture tests put the component on a scene object and read
 * its height table, wall normals, material texture and debug buttons. Grids are flat arrays of
 * size by size cells, addressed through one helper that must match the order the component uses.
 * Expected numbers are worked out from the step length, so changing a speed, step or start
 * position means working out the results again.
 */
#include "EffectsFixture.h"

#include "game/effects/surface/Waves.h"
#include "host/core/Engine.h"
#include "host/debug/DebugGui.h"
#include "host/render/Material.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::Waves;

// The first coordinate is the major index, so cells that differ by one in y are adjacent in
// memory. With a size of 128, Cell(9, 30) is 9 * 128 + 30 = 1182.
std::size_t Cell(int x, int y) {
    return static_cast<std::size_t>(x) * Waves::size + static_cast<std::size_t>(y);
}

class WavesTest : public EffectsTest {
protected:
    // The object stays inactive while the component is added and its fields are set, so its
    // start-up code finds the material and mask in place when the object is activated. A null mask
    // stands for a pool without walls.
    Waves& Make(Host::Texture2D* mask) {
        Host::SceneObject* object = Host::SceneObject::Create("Pool");
        object->SetActive(false);
        auto* waves = object->AddComponent<Waves>();
        waves->mat = &material;
        waves->texMask = mask;
        object->SetActive(true);
        return *waves;
    }

    Host::Material material;
};

TEST(WaveTest, APointLeavingTheGridReversesThatComponentAndOneAtExactlyTheEdgeKeepsItsVelocity) {
    struct Case {
        const char* name;
        Host::Vector2 position, velocity, after, velocityAfter;
    };
    // With a step of 0.5, the first point would reach 128.25 and the second -0.25, so they stay
    // put and turn round. The third reaches exactly 128, which does not count as outside: it moves
    // by 0.5 twice and ends at 128.5 with its velocity unchanged.
    const Case cases[] = {
        {"out on the right", {127.75f, 64.0f}, {1.0f, 0.0f}, {127.75f, 64.0f}, {-1.0f, 0.0f}},
        {"out at the bottom", {64.0f, 0.25f}, {0.0f, -1.0f}, {64.0f, 0.25f}, {0.0f, 1.0f}},
        {"at exactly 128", {127.5f, 64.0f}, {1.0f, 0.0f}, {128.5f, 64.0f}, {1.0f, 0.0f}},
        {"inside, no wall", {10.0f, 10.0f}, {1.0f, 1.0f}, {10.5f, 10.5f}, {1.0f, 1.0f}},
    };
    const Waves::Normals walls(static_cast<std::size_t>(Waves::size) * Waves::size);
    for (const Case& c : cases) {
        Waves::Wave wave(1, c.position, 1.0f, 2.0f);
        wave.speed[0] = c.velocity;
        wave.Step(walls, 0.5f);
        EXPECT_EQ(wave.verts[0].x, c.after.x) << c.name;
        EXPECT_EQ(wave.verts[0].y, c.after.y) << c.name;
        EXPECT_EQ(wave.speed[0].x, c.velocityAfter.x) << c.name;
        EXPECT_EQ(wave.speed[0].y, c.velocityAfter.y) << c.name;
    }
}

TEST(WaveTest, OverAWallAPointIsReflectedAndMovedTwice) {
    struct Case {
        Host::Vector2 normal, velocity, velocityAfter;
    };
    // The wall normal's y is mirrored before the reflection.
    const Case cases[] = {
        {{2.0f, 0.0f}, {1.0f, 0.0f}, {-3.0f, 0.0f}},
        {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -3.0f}},
        {{0.0f, 1.0f}, {1.0f, 0.0f}, {3.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Waves::Normals walls(static_cast<std::size_t>(Waves::size) * Waves::size);
        walls[Cell(64, 64)] = c.normal;
        Waves::Wave wave(1, {64.25f, 64.25f}, 3.0f, 2.0f);
        wave.speed[0] = c.velocity;
        wave.Step(walls, 0.25f);
        EXPECT_FLOAT_EQ(wave.speed[0].x, c.velocityAfter.x);
        EXPECT_FLOAT_EQ(wave.speed[0].y, c.velocityAfter.y);
        // The first move uses the old velocity and the second the reflected one. In the first case
        // x goes 64.25 + 0.25 - 0.75 = 63.75.
        const Host::Vector2 moved{64.25f + c.velocity.x * 0.25f + c.velocityAfter.x * 0.25f,
                                  64.25f + c.velocity.y * 0.25f + c.velocityAfter.y * 0.25f};
        EXPECT_FLOAT_EQ(wave.verts[0].x, moved.x);
        EXPECT_FLOAT_EQ(wave.verts[0].y, moved.y);
    }
}

TEST(WaveTest, ARingStartsWithSpeedsRoundTheCircleAndItsHeightFallsLinearlyUntilItDies) {
    // Four points lie 90 degrees apart at speed 2. The height is 0.8 * (1 - elapsed / lifetime):
    // 0.6 after 0.25 and 0.2 after 0.75, and the last step passes the lifetime of 1.
    Waves::Wave wave(4, {50.0f, 50.0f}, 2.0f, 1.0f, 0.8f);
    ASSERT_EQ(wave.speed.size(), 4u);
    EXPECT_FLOAT_EQ(wave.speed[0].x, 2.0f);
    EXPECT_NEAR(wave.speed[1].y, 2.0f, 1e-5f);
    EXPECT_NEAR(wave.speed[2].x, -2.0f, 1e-5f);
    const Waves::Normals walls(static_cast<std::size_t>(Waves::size) * Waves::size);
    wave.Step(walls, 0.25f);
    EXPECT_FLOAT_EQ(wave.value, 0.6f);
    wave.Step(walls, 0.5f);
    EXPECT_FLOAT_EQ(wave.value, 0.2f);
    wave.Step(walls, 0.5f);
    EXPECT_TRUE(wave.isDead);
    EXPECT_EQ(wave.timer, 0.0f);
}

TEST_F(WavesTest, ALineSplitsItsHeightBetweenNeighboursAndCoincidingEndsDrawNothing) {
    Waves& waves = Make(nullptr);
    waves.valueFactor = 2.0f;
    Waves::Grid grid(static_cast<std::size_t>(Waves::size) * Waves::size, 0.0f);
    waves.DrawLine({5.0f, 5.0f}, {5.0f, 5.0f}, grid, 1.0f);
    EXPECT_TRUE(std::all_of(grid.begin(), grid.end(), [](float v) { return v == 0.0f; }));

    // The ends are given right to left, yet columns 10 to 13 are filled and 14 is left out. The
    // height is 0.5 * valueFactor = 1, and the fraction 0.25 of y goes to row 20 and the rest to
    // row 19.
    waves.DrawLine({14.0f, 20.25f}, {10.0f, 20.25f}, grid, 0.5f);
    for (int x = 10; x < 14; ++x) {
        EXPECT_FLOAT_EQ(grid[Cell(x, 20)], 0.25f) << x;
        EXPECT_FLOAT_EQ(grid[Cell(x, 19)], 0.75f) << x;
    }
    EXPECT_EQ(grid[Cell(14, 20)], 0.0f);

    // Steep: the first index is the line's x, 3.5 rounded to the even 4, so each step splits -0.5 / 1.5.
    Waves::Grid steep(grid.size(), 0.0f);
    waves.DrawLine({3.5f, 10.0f}, {3.5f, 12.0f}, steep, 1.0f);
    EXPECT_FLOAT_EQ(steep[Cell(4, 9)], 3.0f);
    // Two steps overlap here and their heights add up: -1 from the step at y 10 and 3 from the
    // step at y 11.
    EXPECT_FLOAT_EQ(steep[Cell(4, 10)], 2.0f);
    EXPECT_FLOAT_EQ(steep[Cell(4, 11)], -1.0f);
    EXPECT_FLOAT_EQ(steep[Cell(3, 10)], 0.0f);
}

TEST_F(WavesTest, WithoutWavesNothingDecaysAndTheMaterialKeepsItsPicture) {
    Waves& waves = Make(nullptr);
    // A height set by hand shows whether a step without waves touches the table.
    waves.table()[Cell(40, 40)] = 0.5f;
    waves.Step(0.1f);
    EXPECT_EQ(waves.table()[Cell(40, 40)], 0.5f);
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);

    waves.AddWave({64.0f, 64.0f});
    waves.Step(0.1f);
    const Host::Texture* picture = material.GetTexture("_MainTex");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture, waves.tex());
    EXPECT_GT(waves.peak(), 0.0f);
    for (int i = 0; i < Waves::size; ++i) {
        // The border stays at zero on both axes, and it is two cells wide on the high side.
        for (int edge : {0, 126, 127}) {
            ASSERT_EQ(waves.table()[Cell(edge, i)], 0.0f) << edge << ", " << i;
            ASSERT_EQ(waves.table()[Cell(i, edge)], 0.0f) << i << ", " << edge;
        }
    }
}

TEST_F(WavesTest, OnlyAMaskOfTheGridsSizeGivesWalls) {
    Host::Texture2D small(64, 64);
    ClearLogs();
    Waves& without = Make(&small);
    EXPECT_TRUE(std::all_of(without.bounds().begin(), without.bounds().end(),
                            [](const Host::Vector2& n) { return n.x == 0.0f && n.y == 0.0f; }));
    EXPECT_EQ(Logs(Host::LogKind::Error).size(), 1u);
    EXPECT_EQ(material.GetTexture("_Mask"), &small);

    // A step up between columns 9 and 10 of an otherwise flat basin.
    Host::Texture2D mask(Waves::size, Waves::size);
    for (int y = 0; y < Waves::size; ++y)
        for (int x = 0; x < Waves::size; ++x) {
            const float h = x >= 10 ? 1.0f : 0.0f;
            mask.SetPixel(x, y, {h, h, h, 1.0f});
        }
    ClearLogs();
    Waves& with = Make(&mask);
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
    // The normal is the difference to the next cell, so the step of 1 appears only in column 9;
    // column 10 already compares 1 with 1.
    EXPECT_FLOAT_EQ(with.bounds()[Cell(9, 30)].x, 1.0f);
    EXPECT_FLOAT_EQ(with.bounds()[Cell(9, 30)].y, 0.0f);
    EXPECT_EQ(with.bounds()[Cell(10, 30)].x, 0.0f);
    EXPECT_EQ(with.bounds()[Cell(50, 30)].x, 0.0f);
}

TEST(HeightToNormalTest, EachPixelPacksItselfItsRightAndItsUpperNeighbour) {
    Host::Texture2D heights(2, 2);
    // Pixels run row by row from the lower left, so 0.4 is to the right of 0.2 and 0.6 is above
    // it.
    heights.SetPixels({{0.2f, 0.2f, 0.2f, 1}, {0.4f, 0.4f, 0.4f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.8f, 0.8f, 0.8f, 1}});
    const auto packed = Waves::HeightToNormal(heights);
    const Host::Color lowerLeft = packed->GetPixel(0, 0);
    EXPECT_NEAR(lowerLeft.r, 0.2f, 0.003f);
    EXPECT_NEAR(lowerLeft.g, 0.4f, 0.003f);
    EXPECT_NEAR(lowerLeft.b, 0.6f, 0.003f);
    const Host::Color upperRight = packed->GetPixel(1, 1);
    // The last column and row have no further neighbour, so the pixel's own height is used
    // instead.
    EXPECT_NEAR(upperRight.g, 0.8f, 0.003f);
    EXPECT_NEAR(upperRight.b, 0.8f, 0.003f);
    EXPECT_EQ(packed->applyCount(), 1);
}

TEST_F(WavesTest, TheDebugButtonsCoverTheGridInCellsOfSixteen) {
    Waves& waves = Make(nullptr);
    RunFrames(1);
    const auto& drawn = engine.gui().drawn();
    // 128 / 16 gives 8 buttons a side, each drawn 20 units wide, so index 9 is the second button
    // of the second row.
    ASSERT_EQ(drawn.size(), 64u);
    EXPECT_EQ(drawn[9].Area.x, 20.0f);
    EXPECT_EQ(drawn[9].Area.y, 20.0f);
    EXPECT_EQ(drawn[9].Area.width, 20.0f);
    EXPECT_TRUE(drawn[9].Label.empty());
    // The press falls in column 3 and row 1 and is handled in the next frame. The wave starts at
    // the centre of that cell, (56, 24) in grid units.
    engine.gui().PressAt(70.0f, 30.0f);
    RunFrames(1);
    ASSERT_EQ(waves.waves().size(), 1u);
    EXPECT_EQ(waves.added(), 1);
    EXPECT_FLOAT_EQ(waves.waves()[0].verts[0].x, 3.5f * 16.0f);
    EXPECT_FLOAT_EQ(waves.waves()[0].verts[0].y, 1.5f * 16.0f);
}

} // namespace
} // namespace EffectsTests
