/*
 * Drives the shared camera controller through its culling modes, its blurred screenshot, its use
 * of the interface canvas and its sound listener. The fixture supplies a blur material and a
 * canvas before a test starts, because waking the controller needs the material and a screenshot
 * borrows the canvas. Tests that take a screenshot call ManualAwake first, which builds the two
 * render targets and the private material copy. Each GetScreenshot then renders the camera into
 * the first target, blits that into the second through the copy, and renders once more to the
 * screen.
 */
#include "support/StartupFixture.h"

#include "game/core/CMDefines.h"
#include "host/audio/AudioListener.h"
#include "host/platform/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/ui/Canvas.h"
#include "nodus/base/Exceptions.h"

#include <utility>
#include <vector>

namespace StartupTests {
namespace {

using Core::CullingTypes;
namespace Defines = Core::CMDefines;

// Notes how the interface canvas stands each time the camera it sits on renders.
class CanvasSpy : public Host::SceneComponent, public Host::IRenderImage {
public:
    // Must be set before the first render, since the callback reads through it unchecked.
    Host::Canvas* canvas = nullptr;
    std::vector<std::pair<Host::RenderMode, const Host::Camera*>> seen;

    // Both textures are ignored: the spy samples the canvas at the moment of rendering, a state
    // that is gone again once GetScreenshot returns.
    void OnRenderImage(Host::RenderTexture&, Host::RenderTexture*) override {
        seen.emplace_back(canvas->renderMode, canvas->worldCamera);
    }
};

// The controller is left unawake here, so a test can still change its inputs or check how it
// behaves before waking.
class CameraControllerTest : public LevelStartupTest {
protected:
    CameraControllerTest() {
        blur.SetName("Blur");
        blur.shader = "Hidden/Blur";
        cameras->ScreenBlurEffectMaterial = &blur;
        canvas = interface->sceneObject().AddComponent<Host::Canvas>();
        interface->Canvas = canvas;
    }

    // Owned by the fixture, while the controller holds a pointer to it. Tests compare against it
    // to show that the controller works on a copy.
    Host::Material blur;
    Host::Canvas* canvas = nullptr;
};

TEST_F(CameraControllerTest, CullingModesEditOnlyTheirLayerBits) {
    // The bits that the modes drawing the world switch on and DrawUIOnly switches off.
    constexpr std::int32_t World = Defines::DefaultLayer | Defines::NoDynamicLightingLayer;
    constexpr std::int32_t Extra = Defines::UILayer | Defines::EffectsLayer;
    struct Case {
        std::int32_t before;
        CullingTypes mode;
        std::int32_t after;
    };
    // Starting masks of 0, all bits and Extra separate setting a bit from leaving it alone.
    // DrawAll adds World but does not add the interface bit, so 0 becomes World. DrawAllWithoutUI
    // also clears UILayer, so Extra keeps just its effects bit and gains World. DrawUIOnly removes
    // World and adds nothing, so 0 stays 0.
    const Case cases[] = {
        {0, CullingTypes::DrawAll, World},
        {0, CullingTypes::DrawAllWithoutUI, World},
        {0, CullingTypes::DrawUIOnly, 0},
        {-1, CullingTypes::DrawAll, -1},
        {-1, CullingTypes::DrawAllWithoutUI, ~Defines::UILayer},
        {-1, CullingTypes::DrawUIOnly, ~World},
        {Extra, CullingTypes::DrawAll, Extra | World},
        {Extra, CullingTypes::DrawAllWithoutUI, Defines::EffectsLayer | World},
        {Extra | World, CullingTypes::DrawUIOnly, Extra},
    };
    for (const Case& c : cases) {
        // Each case starts from its own mask, so no result depends on the case before it.
        cameras->Camera->cullingMask = c.before;
        cameras->ChangeCullingMask(c.mode);
        EXPECT_EQ(cameras->Camera->cullingMask, c.after) << c.before << " mode " << static_cast<int>(c.mode);
        // CullingMask reports the mode last asked for, not the layer bits, which live on the
        // camera.
        EXPECT_EQ(cameras->CullingMask(), c.mode);
    }
}

TEST_F(CameraControllerTest, TheScreenshotIsATenthOfTheScreenAndItsTargetsAreRemadeOnlyOnAResize) {
    // A controller that was never set up has nothing to render with and throws.
    EXPECT_THROW(Core::CameraController().GetScreenshot(), Nodus::NullReferenceException);
    cameras->ManualAwake();

    Host::RenderTexture* shot = cameras->Screenshot();
    Host::RenderTexture* blurred = cameras->BluredScreenshot();
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(blurred, nullptr);
    for (const Host::RenderTexture* target : {shot, blurred}) {
        // A tenth of a 1920 by 1080 screen.
        EXPECT_EQ(target->width(), 192);
        EXPECT_EQ(target->height(), 108);
        EXPECT_EQ(target->depth(), Core::CameraController::ScreenshotDepthBufferBitSize);
        EXPECT_EQ(target->format(), Host::RenderTextureFormat::Default);
        EXPECT_TRUE(target->useDynamicScale);
        EXPECT_FALSE(target->useMipMap);
        EXPECT_FALSE(target->autoGenerateMips);
    }
    const Host::Material* copy = cameras->ScreenBlurEffectMaterialInstance();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &blur);
    EXPECT_EQ(copy->name(), "Blur");
    EXPECT_EQ(copy->shader, "Hidden/Blur");

    // Two calls at one screen size: the render and blit counts below must reach 2 while the create
    // counts stay at 1.
    cameras->GetScreenshot();
    cameras->GetScreenshot();

    Host::Camera& camera = *cameras->Camera;
    EXPECT_EQ(shot->renderCount(), 2);
    EXPECT_EQ(shot->lastCamera(), &camera);
    EXPECT_EQ(blurred->blitCount(), 2);
    EXPECT_EQ(blurred->lastBlitSource(), shot);
    EXPECT_EQ(blurred->lastBlitMaterial(), copy);
    // The copy receives the target's size in pixels as x and y, and it has to follow when the
    // target is resized.
    EXPECT_EQ(copy->GetVector("_MainTex_Size"), Host::Vector4(192.0f, 108.0f, 0.0f, 0.0f));
    EXPECT_FALSE(blur.HasProperty("_MainTex_Size")) << "only the copy is changed";
    EXPECT_EQ(camera.targetTexture, nullptr);
    EXPECT_EQ(camera.lastTarget(), nullptr) << "the last render goes to the screen";
    EXPECT_EQ(shot->createCount(), 1);
    EXPECT_EQ(blurred->createCount(), 1);

    // 1000 / 10 gives 100, and 505 / 10 drops its fraction to give 50. The texture objects stay
    // the same, so the old pointers remain valid and just their create counts rise.
    engine.screen().SetResolution(1000, 505, true);
    cameras->GetScreenshot();
    EXPECT_EQ(shot->width(), 100);
    EXPECT_EQ(shot->height(), 50);
    EXPECT_EQ(blurred->width(), 100);
    EXPECT_EQ(shot->createCount(), 2);
    EXPECT_EQ(blurred->createCount(), 2);
    EXPECT_EQ(copy->GetVector("_MainTex_Size"), Host::Vector4(100.0f, 50.0f, 0.0f, 0.0f));

    // A tenth of 5 would come to 0 pixels, so the size is held at 1.
    engine.screen().SetResolution(5, 5, true);
    cameras->GetScreenshot();
    EXPECT_EQ(shot->width(), 1) << "a target keeps one pixel at least";
}

TEST_F(CameraControllerTest, TheScreenshotBorrowsTheCanvasForItsRenderAndGivesItBack) {
    cameras->ManualAwake();
    // A mode other than the borrowed one, so that a missing restore would show.
    canvas->renderMode = Host::RenderMode::WorldSpace;
    auto* spy = cameras->Camera->sceneObject().AddComponent<CanvasSpy>();
    spy->canvas = canvas;

    cameras->GetScreenshot();

    using Seen = std::vector<std::pair<Host::RenderMode, const Host::Camera*>>;
    // One call renders twice: first into the target with the canvas attached to the camera, then
    // to the screen with the canvas already given back.
    EXPECT_EQ(spy->seen, (Seen{{Host::RenderMode::ScreenSpaceCamera, cameras->Camera},
                               {Host::RenderMode::WorldSpace, nullptr}}));
    EXPECT_EQ(canvas->renderMode, Host::RenderMode::WorldSpace);
    EXPECT_EQ(canvas->worldCamera, nullptr);
}

TEST_F(CameraControllerTest, WithoutItsBlurMaterialTheControllerDoesNotWake) {
    cameras->ScreenBlurEffectMaterial = nullptr;
    // The material is checked during waking, so its absence shows there and not at the first
    // screenshot.
    EXPECT_THROW(cameras->ManualAwake(), Nodus::ArgumentNullException);
}

TEST_F(CameraControllerTest, TheSoundListenerIsSwitchedOnAndOff) {
    // With no listener assigned yet, even switching it off throws.
    EXPECT_THROW(cameras->SetAudioListenerEnableState(false), Nodus::NullReferenceException);
    cameras->AudioListener = cameras->sceneObject().AddComponent<Host::AudioListener>();
    cameras->SetAudioListenerEnableState(false);
    EXPECT_FALSE(cameras->AudioListener->enabled());
    cameras->SetAudioListenerEnableState(true);
    EXPECT_TRUE(cameras->AudioListener->enabled());
}

} // namespace
} // namespace StartupTests
