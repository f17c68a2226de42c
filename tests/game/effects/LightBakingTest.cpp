/*
 * Tests effects that compute light and surface values on the CPU and hand them to materials,
 * property blocks, textures or the render settings. The fixture places lights in the scene and
 * builds a bake over a rectangle given by two corners; the bake finds the lights itself, as no
 * test passes them to it. Most expected values are worked out by hand from distances and ranges.
 * Directions are stored as colours, with each component v written as (v + 1) / 2, so 0.5 means
 * none.
 */
#include "EffectsFixture.h"

#include "game/effects/lighting/BakeLight.h"
#include "game/effects/surface/Boil.h"
#include "host/core/Lifecycle.h"
#include "host/core/Transform.h"
#include "host/render/Light.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::BakeLight;
using Assets::Scripts::Effects::BakeLightDirection;
using Assets::Scripts::Effects::Boil;
using Assets::Scripts::Effects::ConeMap;
using Assets::Scripts::Effects::LightingSettingsHolder;

class BakingTest : public EffectsTest {
protected:
    Host::Light& MakeLight(const Host::Vector3& at, float range, float intensity) {
        Host::SceneObject* object = Host::SceneObject::Create("Light");
        object->transform().SetPosition(at);
        auto* light = object->AddComponent<Host::Light>();
        light->range = range;
        light->intensity = intensity;
        // Three different channel strengths make a swapped or dropped channel visible in the
        // expected colours.
        light->color = {1.0f, 0.5f, 0.25f, 1.0f};
        return *light;
    }

    BakeLight& MakeBake(float unitsPerPixel, const Host::Vector3& lower, const Host::Vector3& upper) {
        Host::SceneObject* object = Host::SceneObject::Create("Bake");
        auto* corner0 = Host::SceneObject::Create("P0", &object->transform());
        auto* corner1 = Host::SceneObject::Create("P1", &object->transform());
        corner0->transform().SetPosition(lower);
        corner1->transform().SetPosition(upper);
        // The component is added to an inactive object so that its corners and texel size are in
        // place before it wakes. The corners are children of the object and are destroyed along
        // with it.
        object->SetActive(false);
        auto* bake = object->AddComponent<BakeLight>();
        bake->unitsPerPixel = unitsPerPixel;
        bake->pos0 = &corner0->transform();
        bake->pos1 = &corner1->transform();
        object->SetActive(true);
        return *bake;
    }
};

TEST_F(BakingTest, ATexelGetsColourBySquaredWeightAndADirectionThatIsAUnitOrNormalised) {
    struct Case {
        const char* name;
        Host::Vector3 light;
        float range, intensity;
        Host::Color colour;
        Host::Color direction;
    };
    const float z = std::sqrt(0.75f);
    // At half the range the weight is 0.5 times the intensity, and colour grows by its square:
    // intensity 1 gives 0.25, intensity 4 gives 2 * 2 = 4. Alpha starts from 1, hence 1.25 and 5.
    // The direction sum uses the plain weight: a length of 0.5 is filled up with z = sqrt(1 -
    // 0.25), while a length of 2 is cut to a unit vector with z = 0, stored as 0.5.
    const Case cases[] = {
        {"beyond the range", {-12.0f, 0.0f, 0.0f}, 10.0f, 1.0f, {0, 0, 0, 1}, {0.5f, 0.5f, 1.0f, 1}},
        {"at the light", {0.0f, 0.0f, 0.0f}, 10.0f, 2.0f, {4, 2, 1, 5}, {0.5f, 0.5f, 1.0f, 1}},
        {"short sum gets its z", {-5.0f, 0.0f, 0.0f}, 10.0f, 1.0f, {0.25f, 0.125f, 0.0625f, 1.25f},
         {0.75f, 0.5f, (z + 1.0f) / 2.0f, 1}},
        {"long sum is normalised", {0.0f, -5.0f, 0.0f}, 10.0f, 4.0f, {4, 2, 1, 5}, {0.5f, 1.0f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        Host::Light& light = MakeLight(c.light, c.range, c.intensity);
        Host::Color colour, direction;
        // Lights of earlier cases are still in the scene, but Texel reads just the list it is
        // given, so each case sees one light.
        BakeLight::Texel({0.0f, 0.0f, 0.0f}, {&light}, colour, direction);
        EXPECT_NEAR(colour.r, c.colour.r, 1e-5f) << c.name;
        EXPECT_NEAR(colour.g, c.colour.g, 1e-5f) << c.name;
        EXPECT_NEAR(colour.a, c.colour.a, 1e-5f) << c.name;
        EXPECT_NEAR(direction.r, c.direction.r, 1e-5f) << c.name;
        EXPECT_NEAR(direction.g, c.direction.g, 1e-5f) << c.name;
        EXPECT_NEAR(direction.b, c.direction.b, 1e-5f) << c.name;
    }
}

TEST_F(BakingTest, TheMapsCoverTheRectangleAndAreBakedEveryFrameOntoEveryRenderer) {
    auto* brick = Host::SceneObject::Create("Brick")->AddComponent<Host::MeshRenderer>();
    MakeLight({1.0f, 1.0f, 0.0f}, 2.0f, 1.0f);
    BakeLight& bake = MakeBake(0.25f, {0.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 0.0f});
    RunFrames(3);
    // 4 units at 0.25 per texel give 16 columns, and 2 units give 8 rows.
    EXPECT_EQ(bake.sizex(), 16);
    EXPECT_EQ(bake.sizey(), 8);
    EXPECT_EQ(bake.lightCount(), 1);
    EXPECT_EQ(bake.bakes(), 3);
    ASSERT_NE(bake.lightTex(), nullptr);
    EXPECT_EQ(bake.lightTex()->width(), 16);
    EXPECT_EQ(bake.lightDir()->height(), 8);
    // Three uploads to one texture match the three bakes, so the map is refilled each frame rather
    // than created anew.
    EXPECT_EQ(bake.lightTex()->applyCount(), 3);
    // The scale is one over the rectangle's size, 1/4 and 1/2, which maps a position 4 units
    // across to a texture coordinate of 1.
    EXPECT_FLOAT_EQ(bake.lightST().x, 0.25f);
    EXPECT_FLOAT_EQ(bake.lightST().y, 0.5f);
    // Texel (4, 4) lies on the light: full colour, no direction; (15, 0) is farther than its range.
    EXPECT_NEAR(bake.lightTex()->GetPixel(4, 4).r, 1.0f, 0.003f);
    EXPECT_NEAR(bake.lightDir()->GetPixel(4, 4).b, 1.0f, 0.003f);
    // Texel (15, 0) lies at (3.75, 0), about 2.93 from the light at (1, 1), whose range is 2.
    EXPECT_EQ(bake.lightTex()->GetPixel(15, 0).r, 0.0f);
    // Left of the light the direction points away from it, to -x.
    EXPECT_LT(bake.lightDir()->GetPixel(2, 4).r, 0.5f);
    ASSERT_TRUE(brick->HasPropertyBlock());
    Host::MaterialPropertyBlock block;
    brick->GetPropertyBlock(block);
    EXPECT_EQ(block.GetTexture("_LightTex"), bake.lightTex());
    EXPECT_EQ(block.GetTexture("_LightDir"), bake.lightDir());
    EXPECT_FLOAT_EQ(block.GetVector("_LightTex_ST").y, 0.5f);
}

// A rectangle or texel size that gives no texel used to make an empty or oversized map.
TEST_F(BakingTest, ARectangleWithoutTexelsBakesNothingAndSaysSoOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float unitsPerPixel;
        Host::Vector3 upper;
    };
    // In turn: a zero, a negative and a NaN texel size, a negative width, a zero height, and an
    // infinite texel size, for which 4 / infinity leaves 0 texels.
    const Case cases[] = {{0.0f, {4, 2, 0}}, {-0.25f, {4, 2, 0}}, {nan, {4, 2, 0}}, {0.25f, {-4, 2, 0}},
                          {0.25f, {4, 0, 0}}, {std::numeric_limits<float>::infinity(), {4, 2, 0}}};
    for (const Case& c : cases) {
        ClearLogs();
        BakeLight& bake = MakeBake(c.unitsPerPixel, {0.0f, 0.0f, 0.0f}, c.upper);
        RunFrames(3);
        EXPECT_EQ(bake.bakes(), 0) << c.unitsPerPixel;
        EXPECT_EQ(bake.lightTex(), nullptr);
        // Three frames have run, so a count of one shows that the error is not repeated each
        // frame.
        EXPECT_EQ(Logs(Host::LogKind::Error).size(), 1u) << c.unitsPerPixel;
        Host::DestroyImmediate(&bake.sceneObject());
    }
}

class DirectionBakeTest : public BakingTest {
protected:
    // A quad object whose one triangle covers the lower-left half of the texture layout.
    BakeLightDirection& MakeBaker() {
        // Mesh and material are fixture members because the components keep pointers to them after
        // this method returns, and the tests read the result from the material.
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.uv = {{0, 0}, {1, 0}, {0, 1}};
        mesh.triangles = {0, 1, 2};
        material.shader = "Standard";
        Host::SceneObject* object = Host::SceneObject::Create("Baked");
        object->SetActive(false);
        object->AddComponent<Host::MeshFilter>()->sharedMesh = &mesh;
        object->AddComponent<Host::MeshRenderer>()->sharedMaterials = {&material};
        auto* baker = object->AddComponent<BakeLightDirection>();
        baker->texSize = 8;
        object->SetActive(true);
        return *baker;
    }

    Host::Mesh mesh;
    Host::Material material;
};

TEST_F(DirectionBakeTest, AnUncoveredTexelReadsMidGreyAndACoveredOneThePull) {
    MakeLight({-1.0f, 0.0f, 0.0f}, 5.0f, 2.0f);
    BakeLightDirection& baker = MakeBaker();
    baker.Bake();
    const Host::Texture2D* texture = baker.texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(material.GetTexture("_MainTex"), texture);
    EXPECT_EQ(baker.sumIntensity(), 2.0f);
    // Texel (7, 7) is in the upper-right half, outside the triangle, where u + v stays below 1.
    // The tolerance leaves room for an 8-bit channel, in which 0.5 becomes 128/255, about 0.502.
    const Host::Color uncovered = texture->GetPixel(7, 7);
    for (float channel : {uncovered.r, uncovered.g, uncovered.b, uncovered.a}) EXPECT_NEAR(channel, 0.5f, 0.003f);
    // Right of the light: the pull points to +x, the longest one at full strength.
    const Host::Color covered = texture->GetPixel(1, 0);
    EXPECT_GT(covered.r, 0.75f);
    // Row 0 runs along the triangle's y = 0 edge, level with the light, so there is no pull in y.
    EXPECT_NEAR(covered.g, 0.5f, 0.003f);
    EXPECT_NEAR(covered.a, 0.5f, 0.003f);
    bool sumLogged = false;
    for (const auto& entry : Logs(Host::LogKind::Log)) sumLogged = sumLogged || entry.message == "Sum Intesity = 2";
    EXPECT_TRUE(sumLogged);
}

// With no light received the grid used to be divided by a length of 0.
TEST_F(DirectionBakeTest, WithoutLightEveryTexelIsMidGrey) {
    BakeLightDirection& baker = MakeBaker();
    baker.Bake();
    ASSERT_NE(baker.texture(), nullptr);
    // The loop covers the whole 8 by 8 texture, so texels inside the triangle must be as grey as
    // those outside it.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_NEAR(baker.texture()->GetPixel(x, y).r, 0.5f, 0.003f) << x << ", " << y;
}

TEST_F(BakingTest, TheSettingsHolderAppliesItsLightingAndResetsWithOrWithoutTheCubeMap) {
    Host::SceneObject* object = Host::SceneObject::Create("Sun");
    auto* sun = object->AddComponent<Host::Light>();
    auto* holder = object->AddComponent<LightingSettingsHolder>();
    holder->ambientColor = {0.1f, 0.2f, 0.3f, 1.0f};
    holder->sunRotation = {90.0f, 0.0f, 0.0f};
    holder->ApplySettings();
    const Host::RenderSettings& settings = Host::RenderSettings::Current();
    // The holder uses the Light on its own object as the sun, and turns that object by
    // sunRotation.
    EXPECT_EQ(settings.sun.get(), sun);
    EXPECT_EQ(settings.ambientMode, Host::AmbientMode::Flat);
    EXPECT_EQ(settings.ambientLight.g, 0.2f);
    EXPECT_EQ(settings.defaultReflectionMode, Host::DefaultReflectionMode::Custom);
    EXPECT_EQ(settings.reflectionIntensity, 1.0f);
    EXPECT_NEAR(object->transform().eulerAngles().x, 90.0f, 0.01f);

    // The cube map is looked up again on each reset: none exists for this first call, and once the
    // asset has been written the second call finds it. The reset also replaces the ambient colour
    // and rotation set above.
    holder->ResetParams();
    EXPECT_EQ(holder->reflectCubemap, nullptr);
    EXPECT_FLOAT_EQ(holder->ambientColor.r, 0.52f);
    EXPECT_FLOAT_EQ(holder->sunRotation.y, 330.0f);
    Write("envBlur.asset", R"({"type": "Cubemap", "fields": {}})");
    holder->ResetParams();
    ASSERT_NE(holder->reflectCubemap, nullptr);
    EXPECT_EQ(holder->reflectCubemap->name(), "envBlur");
}

TEST_F(BakingTest, TheConeMapPointsAwayFromItsCentreAndFallsOffToTheRim) {
    Host::SceneObject* object = Host::SceneObject::Create("Cone");
    object->SetActive(false);
    object->AddComponent<ConeMap>()->size = 64;
    object->SetActive(true);
    RunFrames(1);
    const Host::Texture2D* tex = object->GetComponent<ConeMap>()->tex();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 64);
    const Host::Color centre = tex->GetPixel(32, 32);
    EXPECT_EQ(centre.b, 1.0f);
    EXPECT_NEAR(centre.r, 0.5f, 0.003f);
    EXPECT_EQ(tex->GetPixel(0, 0).b, 0.0f);
    // Texel (48, 32) is 16 from the centre, half the radius of 32. Red is already full there, so
    // the direction has unit length whatever the distance, while blue falls to (1 - 0.5) squared,
    // 0.25. The corner at (0, 0) is about 45 away, past the rim, and gets 0.
    const Host::Color right = tex->GetPixel(48, 32);
    EXPECT_EQ(right.r, 1.0f);
    EXPECT_NEAR(right.g, 0.5f, 0.003f);
    EXPECT_NEAR(right.b, 0.25f, 0.003f);
    EXPECT_EQ(tex->applyCount(), 1);
}

TEST_F(BakingTest, BoilValuesStayInRangeAndRestAtExactlyOne) {
    Host::Material material;
    Host::SceneObject* object = Host::SceneObject::Create("Pot");
    object->SetActive(false);
    // Boil writes to this shared material itself, not to a copy, which is why the test can read
    // the vectors from the local variable.
    object->AddComponent<Host::MeshRenderer>()->sharedMaterials = {&material};
    auto* boil = object->AddComponent<Boil>();
    object->SetActive(true);
    boil->Step(0.02f);
    for (const Boil::Point& point : boil->points()) {
        EXPECT_TRUE(point.isOne);
        EXPECT_EQ(point.value, 1.0f);
        EXPECT_GE(point.time, 3.0f);
        EXPECT_LE(point.time, 8.0f);
    }
    EXPECT_EQ(material.GetVector("_Pnt2").z, 1.0f);
    EXPECT_EQ(material.GetVector("_Pnt3").w, 1.0f);
    int dips = 0;
    // The steps add up to about 159, many times the longest rest of 8, so points have to leave
    // rest. Mixing in a step of 0.25 checks that a long step cannot carry a value past 0 or 1.
    for (int frame = 0; frame < 3000; ++frame) {
        boil->Step(frame % 7 == 0 ? 0.25f : 0.02f);
        for (const Boil::Point& point : boil->points()) {
            ASSERT_GE(point.value, 0.0f);
            ASSERT_LE(point.value, 1.0f);
            if (point.isOne) {
                // Exact equality is meant: a point that returns to rest must land on 1, not merely
                // close to it.
                ASSERT_EQ(point.value, 1.0f);
            }
            // This counts points per step, so one long dip adds many; the test needs just one to
            // prove that values really fall.
            if (!point.isOne && point.value < 0.5f) ++dips;
            ASSERT_GE(point.x, 0.0f);
            ASSERT_LE(point.x, 1.0f);
        }
    }
    EXPECT_GT(dips, 0);
    // The material must hold the state of the latest step, with x in x and the value in z.
    const Host::Vector4 last = material.GetVector("_Pnt0");
    EXPECT_EQ(last.z, boil->points()[0].value);
    EXPECT_EQ(last.x, boil->points()[0].x);
}

} // namespace
} // namespace EffectsTests
