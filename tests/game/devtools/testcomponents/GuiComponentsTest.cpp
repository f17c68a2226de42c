/*
 * Drives three small debug components through their on-screen buttons and checks what they log,
 * which material keywords they switch and which pixels they paint. In the button tests a press is
 * registered first and the next frame lets the component answer it, so results are read only after
 * that frame. Other cases bypass the buttons and call the calculation or drawing methods directly
 * with chosen inputs. The log is cleared between calculations so that each comparison sees one
 * run.
 */
#include "TestComponentsFixture.h"

#include "game/devtools/testcomponents/Debug_LightMap_Switcher.h"
#include "game/devtools/testcomponents/NoiseTexGen.h"
#include "game/devtools/testcomponents/Zad.h"
#include "host/debug/DebugGui.h"
#include "host/render/Material.h"
#include "host/render/Texture2D.h"

#include <memory>
#include <set>

namespace DevToolsTests {
namespace {

using Lines = std::vector<std::string>;

TEST_F(TestComponentsTest, ZadLogsTheCountOutStepByStepAndTheSurvivor) {
    auto* zad = Host::SceneObject::Create("Puzzle")->AddComponent<Assets::Scripts::DevTools::Zad>();
    RunFrames(1);
    engine.gui().Press("Calc");
    RunFrames(1);
    // Each value follows from the one before as (res + s) % i with s = 4: at i = 6 it is (0 + 4) %
    // 6 = 4, and at i = 7 it is (4 + 4) % 7 = 1.
    const Lines steps{"i: 1; res:0", "i: 2; res:0", "i: 3; res:1", "i: 4; res:1",
                      "i: 5; res:0", "i: 6; res:4", "i: 7; res:1"};
    Lines calc = steps;
    // Calc closes with the last remainder plus one, a place counted from 1: here 1 + 1 = 2.
    calc.push_back("2");
    EXPECT_EQ(LogLines(), calc);
    mLogs.clear();
    engine.gui().Press("CalcMy");
    RunFrames(1);
    // CalcMy stops one round earlier, so the line for i = 7 is dropped and the result is the bare
    // remainder of i = 6.
    Lines mine(steps.begin(), steps.end() - 1);
    mine.push_back("MyRes: 4");
    EXPECT_EQ(LogLines(), mine);
    // The buttons' places.
    ASSERT_EQ(engine.gui().drawn().size(), 2u);
    EXPECT_EQ(engine.gui().drawn()[0].Area, (Host::Rect{20, 20, 200, 20}));
    EXPECT_EQ(engine.gui().drawn()[1].Area, (Host::Rect{20, 40, 200, 20}));
    EXPECT_EQ(zad->n, 7);
    EXPECT_EQ(zad->s, 4);
}

TEST_F(TestComponentsTest, ZadsLastLinesForOtherCounts) {
    // For 5 and 2 the remainders run 0, 0, 2, 0, 2: Calc gives 2 + 1 = 3, while CalcMy stops after
    // four steps at 0. A negative S keeps the sign of the C++ remainder: 3 and -1 end at -2, so
    // Calc logs -1. Counts of 0 and 1 leave CalcMy no step to log.
    const struct {
        int N, S;
        const char* Calc;
        const char* CalcMy;
        std::size_t CalcMySteps;
    } cases[] = {{1, 4, "1", "MyRes: 0", 0}, {0, 3, "1", "MyRes: 0", 0}, {5, 2, "3", "MyRes: 0", 4},
                 {3, -1, "-1", "MyRes: -1", 2}, {2, 2147483647, "2", "MyRes: 0", 1}};
    for (const auto& c : cases) {
        Assets::Scripts::DevTools::Zad zad;
        zad.n = c.N;
        zad.s = c.S;
        mLogs.clear();
        zad.Calc();
        ASSERT_FALSE(LogLines().empty());
        EXPECT_EQ(LogLines().back(), c.Calc) << c.N << " " << c.S;
        mLogs.clear();
        zad.CalcMy();
        EXPECT_EQ(LogLines().back(), c.CalcMy) << c.N << " " << c.S;
        EXPECT_EQ(LogLines().size(), c.CalcMySteps + 1) << c.N << " " << c.S;
    }
}

TEST_F(TestComponentsTest, TheFirstLightMapSwitchTurnsTheKeywordOff) {
    Host::Material a;
    Host::Material b;
    a.EnableKeyword("_LIGHTMAP_ON");
    b.EnableKeyword("_LIGHTMAP_ON");
    b.EnableKeyword("_OTHER");
    auto* switcher =
        Host::SceneObject::Create("Switch")->AddComponent<Assets::Scripts::DevTools::Debug_LightMap_Switcher>();
    // The empty slot sits between the two materials, so b changes only if the loop goes on past a
    // null.
    switcher->mats = {&a, nullptr, &b};
    RunFrames(1);
    ASSERT_EQ(engine.gui().drawn().size(), 1u);
    EXPECT_EQ(engine.gui().drawn()[0].Area, (Host::Rect{200, 20, 200, 40}));
    EXPECT_EQ(engine.gui().drawn()[0].Label, "Switch LM");
    const bool expected[] = {false, true, false};
    for (const bool on : expected) {
        engine.gui().Press("Switch LM");
        RunFrames(1);
        EXPECT_EQ(a.IsKeywordEnabled("_LIGHTMAP_ON"), on);
        EXPECT_EQ(b.IsKeywordEnabled("_LIGHTMAP_ON"), on);
        // The flag runs opposite to the keyword: after the first press isOn is true and the
        // keyword is off.
        EXPECT_EQ(switcher->isOn, !on);
    }
    EXPECT_TRUE(b.IsKeywordEnabled("_OTHER"));
    EXPECT_TRUE(Problems().empty());
}

TEST_F(TestComponentsTest, NoiseDrawsSixteenDotsOnePerSixteenthOfTheWidth) {
    auto* noise = Host::SceneObject::Create("Noise")->AddComponent<Assets::Scripts::DevTools::NoiseTexGen>();
    RunFrames(1);
    EXPECT_EQ(noise->tex, nullptr);
    engine.gui().Press("draw");
    RunFrames(1);
    ASSERT_NE(noise->tex, nullptr);
    EXPECT_EQ(noise->tex->width(), 128);
    EXPECT_EQ(noise->tex->height(), 32);
    EXPECT_EQ(noise->tex->applyCount(), 1);
    ASSERT_EQ(noise->vals.size(), 16u);
    std::set<int> columns;
    // The whole texture is scanned, so a stray lit pixel fails too. Dots are 128 / 16 = 8 pixels
    // apart, hence x / 8 finds the value behind a column.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 128; ++x)
            if (noise->tex->GetPixel(x, y).r == 1.0f) {
                columns.insert(x);
                EXPECT_EQ(y, Assets::Scripts::DevTools::NoiseTexGen::RowOf(noise->vals[static_cast<std::size_t>(x / 8)], 32));
            }
    EXPECT_EQ(columns.size(), 16u);
    for (int x : columns) EXPECT_EQ(x % 8, 0) << x;
    for (float v : noise->vals) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    // Kept for comparing addresses only; it is not dereferenced after the second press replaces
    // the texture.
    const Host::Texture2D* first = noise->tex.get();
    engine.gui().Press("draw");
    RunFrames(1);
    EXPECT_NE(noise->tex.get(), first);
}

TEST_F(TestComponentsTest, ANoiseDotOfOneStaysOnTheTopRow) {
    using Assets::Scripts::DevTools::NoiseTexGen;
    // The row is value times size, rounded down and held at size - 1: 0.999 x 32 = 31.97 gives 31,
    // and 1.0 x 32 = 32 is pulled back to 31.
    const struct {
        float Value;
        int Size, Row;
    } cases[] = {{0.0f, 32, 0}, {0.5f, 32, 16}, {0.999f, 32, 31}, {1.0f, 32, 31}, {1.0f, 1, 0}, {0.03125f, 32, 1}};
    for (const auto& c : cases) EXPECT_EQ(NoiseTexGen::RowOf(c.Value, c.Size), c.Row) << c.Value << " " << c.Size;

    auto* noise = Host::SceneObject::Create("Noise")->AddComponent<NoiseTexGen>();
    noise->texSizeX = 16;
    noise->texSizeY = 4;
    const float values[] = {1.0f, 0.0f, 0.5f, 0.99f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.25f};
    noise->Draw(values);
    EXPECT_EQ(noise->tex->GetPixel(0, 3).r, 1.0f);
    EXPECT_EQ(noise->tex->GetPixel(0, 0).r, 0.0f);
    EXPECT_EQ(noise->tex->GetPixel(1, 0).r, 1.0f);
    EXPECT_EQ(noise->tex->GetPixel(2, 2).r, 1.0f);
    EXPECT_EQ(noise->tex->GetPixel(15, 1).r, 1.0f);
}

} // namespace
} // namespace DevToolsTests
