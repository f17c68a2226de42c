/*
 * Exercises render calls whose effect is checked through what they record: dispatches, texture
 * copies and screen captures are judged by the counts, last arguments and stored values their
 * objects report afterwards. The rest checks state that is read back directly, such as blended
 * texture samples, the main camera, the render settings and vector arrays on a material. Plain
 * tests build their objects on the stack, while those on HostTest go through the fixture's engine
 * and scene objects. Shader support marks, render settings and the capture count are reached
 * through static calls, so the tests reset them or compare against a starting value.
 */
#include "support/HostFixture.h"

#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/ComputeShader.h"
#include "host/render/Graphics.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/RenderSettings.h"
#include "host/render/RenderTexture.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Shader.h"
#include "host/render/Texture2D.h"

#include <stdexcept>

namespace HostTests {
namespace {

TEST(ComputeShaderTest, KernelsAreFoundByNameAndADispatchIsCountedWithItsGroups) {
    Host::ComputeShader program;
    // A kernel's index is its position in this list, so "Solve" is 1. The match is case-sensitive
    // and a miss gives -1, which is also what lastKernel() reports before the first dispatch.
    program.kernels = {"Clear", "Solve"};
    EXPECT_EQ(program.FindKernel("Solve"), 1);
    EXPECT_EQ(program.FindKernel("solve"), -1);
    EXPECT_EQ(program.lastKernel(), -1);

    Host::RenderTexture target(32, 32, 0);
    // Textures are bound per kernel: this one is found under kernel 1 and reads as null under
    // kernel 0. Ints and vector arrays are looked up by name alone.
    program.SetTexture(1, "_Out", &target);
    program.SetInt("_Count", 3);
    program.SetVectorArray("_Values", {{1, 2, 3, 4}, {5, 6, 7, 8}});
    // A second array under the same name replaces the first whole, so the size drops from 2 to 1
    // and the old second element is gone.
    program.SetVectorArray("_Values", {{9, 9, 9, 9}});
    program.Dispatch(1, 4, 4, 1);
    // Both dispatches are counted, but the kernel and group counts reported are those of the last
    // one.
    program.Dispatch(0, 2, 1, 1);

    EXPECT_EQ(program.dispatchCount(), 2);
    EXPECT_EQ(program.lastKernel(), 0);
    EXPECT_EQ(program.lastGroups().x, 2);
    EXPECT_EQ(program.lastGroups().y, 1);
    EXPECT_EQ(program.GetTexture(1, "_Out"), &target);
    EXPECT_EQ(program.GetTexture(0, "_Out"), nullptr);
    EXPECT_EQ(program.GetInt("_Count"), 3);
    ASSERT_EQ(program.GetVectorArray("_Values").size(), 1u);
    EXPECT_EQ(program.GetVectorArray("_Values")[0].x, 9.0f);
    EXPECT_TRUE(program.GetVectorArray("_None").empty());
}

// With a single kernel the only valid index is 0, so both 1 and -1 are refused. A zero in one
// group count is enough to throw, tried here in x and in z. The throw comes before the counting,
// which is why three failed dispatches leave the count at 0.
TEST(ComputeShaderTest, AnUnknownKernelOrAnEmptyGroupCountIsRefusedAndNotCounted) {
    Host::ComputeShader program;
    program.kernels = {"Solve"};
    EXPECT_THROW(program.SetTexture(1, "_Out", nullptr), std::invalid_argument);
    EXPECT_THROW(program.SetTexture(-1, "_Out", nullptr), std::invalid_argument);
    EXPECT_THROW(program.Dispatch(1, 1, 1, 1), std::invalid_argument);
    EXPECT_THROW(program.Dispatch(0, 0, 1, 1), std::invalid_argument);
    EXPECT_THROW(program.Dispatch(0, 1, 1, 0), std::invalid_argument);
    EXPECT_EQ(program.dispatchCount(), 0);
}

TEST(TextureCopyTest, AWholeCopyNeedsEqualSizesAndIsRecordedOnItsDestination) {
    Host::RenderTexture source(32, 32, 0);
    Host::RenderTexture destination(32, 32, 0);
    Host::RenderTexture smaller(16, 32, 0);
    Host::Graphics::CopyTexture(source, destination);
    Host::Graphics::CopyTexture(source, destination);
    EXPECT_EQ(destination.copyCount(), 2);
    EXPECT_EQ(destination.lastCopySource(), &source);
    // The heights match and only the widths differ, 32 against 16; one unequal side is enough.
    // Nothing is recorded on the destination of a refused copy.
    EXPECT_THROW(Host::Graphics::CopyTexture(source, smaller), std::invalid_argument);
    EXPECT_EQ(smaller.copyCount(), 0);
    // Copies are counted on the destination alone, so the source still has 0 after being copied
    // from twice.
    EXPECT_EQ(source.copyCount(), 0);
}

TEST(TexturePixelsTest, BilinearSamplesBlendTheNearestCentresAndHoldTheEdges) {
    Host::Texture2D texture(2, 2);
    // Pixels run along x first, starting at y = 0: index 1 is (1, 0) and index 2 is (0, 1). Red
    // therefore grows with u and green with v, which lets each sample be read off per axis.
    texture.SetPixels({{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}});
    struct Case {
        float u, v, r, g;
    };
    // On a 2 by 2 texture the pixel centres lie at 0.25 and 0.75. At u = 0.5, v = 0.25 the sample
    // is halfway between red 0 and red 1, hence 0.5. Coordinates outside 0 to 1 hold the edge
    // pixel: u = -3 gives red 0, where wrapping round would blend to 0.5.
    const Case cases[] = {
        {0.25f, 0.25f, 0.0f, 0.0f},  {0.75f, 0.25f, 1.0f, 0.0f}, {0.5f, 0.25f, 0.5f, 0.0f},
        {0.5f, 0.5f, 0.5f, 0.5f},    {0.0f, 0.0f, 0.0f, 0.0f},   {1.0f, 1.0f, 1.0f, 1.0f},
        {-3.0f, 0.75f, 0.0f, 1.0f},  {5.0f, 0.25f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const Host::Color color = texture.GetPixelBilinear(c.u, c.v);
        EXPECT_NEAR(color.r, c.r, 0.003f) << c.u << ", " << c.v;
        EXPECT_NEAR(color.g, c.g, 0.003f) << c.u << ", " << c.v;
    }
    const std::vector<Host::Color> pixels = texture.GetPixels();
    ASSERT_EQ(pixels.size(), 4u);
    EXPECT_EQ(pixels[1].r, 1.0f);
    EXPECT_EQ(pixels[2].g, 1.0f);
    // One colour for four pixels is refused before anything is written: (0, 0) still reads red 0
    // afterwards, not the 1 passed in.
    EXPECT_THROW(texture.SetPixels({{1, 1, 1, 1}}), std::invalid_argument);
    EXPECT_EQ(texture.GetPixel(0, 0).r, 0.0f);
}

TEST_F(HostTest, AScreenCaptureHasTheScreensSizeReadsBlackAndIsCounted) {
    engine.screen().SetResolution(40, 30, false);
    // Earlier tests may have left captures in this count, so only the difference is checked.
    const int before = Host::ScreenCapture::captureCount();
    const auto first = Host::ScreenCapture::CaptureScreenshotAsTexture();
    const auto second = Host::ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(Host::ScreenCapture::captureCount(), before + 2);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->width(), 40);
    EXPECT_EQ(first->height(), 30);
    // (39, 29) is the last pixel of a 40 by 30 texture. Black here is opaque, with alpha 1.
    const Host::Color corner = first->GetPixel(39, 29);
    EXPECT_EQ(corner.r, 0.0f);
    EXPECT_EQ(corner.a, 1.0f);
}

TEST(ShaderSupportTest, EveryShaderRunsUntilMarkedAndResetForgetsTheMarks) {
    // Drops marks an earlier test may have left under the same names.
    Host::Shader::Reset();
    EXPECT_TRUE(Host::Shader::IsSupported("Hidden/Darkness"));
    Host::Shader::SetSupported("Hidden/Darkness", false);
    EXPECT_FALSE(Host::Shader::IsSupported("Hidden/Darkness"));
    EXPECT_TRUE(Host::Shader::IsSupported("Hidden/Other"));
    Host::Shader::SetSupported("Hidden/Darkness", true);
    EXPECT_TRUE(Host::Shader::IsSupported("Hidden/Darkness"));
    Host::Shader::SetSupported("Hidden/Darkness", false);
    // The mark is still false at this point, so the true answer that follows can only come from
    // Reset forgetting it.
    Host::Shader::Reset();
    EXPECT_TRUE(Host::Shader::IsSupported("Hidden/Darkness"));
}

TEST_F(HostTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    // An untagged camera is not used as a fallback: without a tagged one the answer is null.
    Host::SceneObject::Create("Plain")->AddComponent<Host::Camera>();
    EXPECT_EQ(Host::Camera::main(), nullptr);
    Host::SceneObject* tagged = Host::SceneObject::Create("Main");
    tagged->SetTag("MainCamera");
    Host::Camera* camera = tagged->AddComponent<Host::Camera>();
    EXPECT_EQ(Host::Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Host::Camera::main(), nullptr);
}

TEST_F(HostTest, TheSunOfTheRenderSettingsGoesWithItsLightAndResetRestoresTheDefaults) {
    Host::RenderSettings& settings = Host::RenderSettings::Current();
    Host::Light* light = Host::SceneObject::Create("Sun")->AddComponent<Host::Light>();
    settings.sun = light;
    settings.reflectionIntensity = 0.25f;
    EXPECT_EQ(settings.sun.get(), light);
    // The light goes with its object, and the settings' reference then reads null instead of
    // dangling. The plain pointer held by this test must not be followed after this call.
    Host::DestroyImmediate(&light->sceneObject());
    EXPECT_EQ(settings.sun.get(), nullptr);
    Host::RenderSettings::Reset();
    EXPECT_EQ(Host::RenderSettings::Current().reflectionIntensity, 1.0f);
    EXPECT_EQ(Host::RenderSettings::Current().skybox.get(), nullptr);
}

} // namespace
} // namespace HostTests

namespace HostTests {
namespace {

TEST(MaterialArraysTest, AVectorArrayIsKeptReplacedInPlaceAndCopiedWithTheMaterial) {
    Host::Material material;
    // Asking for an array that was never set gives an empty one and does not create the property.
    EXPECT_TRUE(material.GetVectorArray("_X").empty());
    EXPECT_FALSE(material.HasProperty("_X"));
    material.SetVectorArray("_X", {{1, 2, 3, 4}, {5, 6, 7, 8}});
    material.SetVectorArray("_X", {{9, 9, 9, 9}, {0, 0, 0, 1}});
    EXPECT_TRUE(material.HasProperty("_X"));
    // Copied after the replacement, so it must hold 9 in the first vector and not the earlier 1.
    const Host::Material copy(material);
    ASSERT_EQ(copy.GetVectorArray("_X").size(), 2u);
    EXPECT_EQ(copy.GetVectorArray("_X")[0].x, 9.0f);
    EXPECT_EQ(copy.GetVectorArray("_X")[1].w, 1.0f);
}

} // namespace
} // namespace HostTests
