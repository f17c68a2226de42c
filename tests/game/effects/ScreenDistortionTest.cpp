/*
 * Checks the full-screen distortion effects and the blurred backdrop by running frames and reading
 * what they leave behind: material values, pass and capture counters, and pixels. An explosion
 * goes from Add into one of four slots, is aged by the frames, and reaches the material as one
 * vector a slot; when no slot runs, the effect disables itself. The backdrop hides its children
 * and its image on enabling, captures during the frame and then shows them again. The blur is
 * tested on small textures whose result can be computed by hand.
 */
#include "EffectsFixture.h"

#include "game/core/GameContext.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/effects/screen/ScreenDistortion.h"
#include "host/core/Transform.h"
#include "host/input/InputSystem.h"
#include "host/input/Mouse.h"
#include "host/platform/Screen.h"
#include "host/render/Graphics.h"
#include "host/render/ScreenCapture.h"
#include "host/ui/Image.h"

#include <gtest/gtest.h>

#include <cstring>

namespace EffectsTests {
namespace {

using Assets::Scripts::Effects::ExplosionPostEffect;
using Assets::Scripts::Effects::GetBlurScreen;
using Assets::Scripts::Effects::PostEffect_BlackHole;

// A camera under a level carrying an explosion effect of a one-second life.
class ExplosionTest : public EffectsTest {
protected:
    // The effect is added while its object is inactive, so shader, life, radius and strength are
    // in place before it first becomes active. An empty shader name gives an effect without a
    // material.
    ExplosionPostEffect& Make(const std::string& shader) {
        Host::SceneObject* level = Host::SceneObject::Create("Level");
        level->AddComponent<Assets::Scripts::Core::Gameplay::BaseLevel>();
        Host::SceneObject* object = Host::SceneObject::Create("Eye", &level->transform());
        object->AddComponent<Host::Camera>();
        object->SetActive(false);
        auto* effect = object->AddComponent<ExplosionPostEffect>();
        effect->shader = shader;
        effect->time = 1.0f;
        effect->radius = 2.0f;
        effect->amount = 3.0f;
        object->SetActive(true);
        return *effect;
    }
};

TEST_F(ExplosionTest, AFifthExplosionIsIgnoredAndAFreeSlotIsReused) {
    ExplosionPostEffect& effect = Make("Hidden/Explosion");
    RunFrames(1);
    EXPECT_EQ(ExplosionPostEffect::Instance(Assets::Scripts::Core::GameContext::Current()), &effect);
    // These take the four slots at x 0, 0.1, 0.2 and 0.3. The fifth sits at 0.9 so that it could
    // be recognised if it had replaced one of them.
    for (int i = 0; i < 4; ++i) effect.Add({0.1f * static_cast<float>(i), 0.5f});
    effect.Add({0.9f, 0.9f});
    EXPECT_EQ(effect.runningSlots(), 4);
    for (const auto& set : effect.sets()) EXPECT_NE(set.pos.x, 0.9f);
    // About 30 frames make half a life, as the next test shows, so 63 outlast the whole second and
    // free the four slots.
    RunFrames(63);
    EXPECT_EQ(effect.runningSlots(), 0);
    EXPECT_FALSE(effect.enabled());
    // Adding to a disabled effect enables it again and fills the lowest free slot.
    effect.Add({0.9f, 0.9f});
    EXPECT_TRUE(effect.enabled());
    EXPECT_EQ(effect.sets()[0].pos.x, 0.9f);
    EXPECT_EQ(effect.runningSlots(), 1);
}

TEST_F(ExplosionTest, TheLastExplosionEndingSwitchesTheEffectOffAndThePassStops) {
    ExplosionPostEffect& effect = Make("Hidden/Explosion");
    // The first frame finds no running slot and switches the effect off; Add then has to switch it
    // on.
    RunFrames(1);
    EXPECT_FALSE(effect.enabled());
    effect.Add({0.25f, 0.75f});
    RunFrames(30);
    EXPECT_TRUE(effect.enabled());
    // Halfway through its life the slot's radius and strength follow the linear curves.
    const Host::Vector4 slot = effect.material()->GetVectorArray("_X")[0];
    // A slot's vector holds the position in x and y, the radius in z and the strength in w. At
    // half life these are 2 * 0.5 = 1 and 3 * 0.5 = 1.5; the tolerances leave room for about one
    // frame of change.
    EXPECT_EQ(slot.x, 0.25f);
    EXPECT_NEAR(slot.z, 1.0f, 0.05f);
    EXPECT_NEAR(slot.w, 1.5f, 0.08f);
    // A slot that is not running is sent with radius 0.
    EXPECT_EQ(effect.material()->GetVectorArray("_X")[1].z, 0.0f);
    EXPECT_EQ(Host::Graphics::lastScreenBlitMaterial(), effect.material());
    RunFrames(32);
    EXPECT_FALSE(effect.enabled());
    // The counter is read after the effect went off, so any later pass would show as a difference.
    const int passes = effect.passes();
    RunFrames(5);
    EXPECT_EQ(effect.passes(), passes);
}

// In debug mode a click while an explosion runs adds one under the mouse; once the last has ended the effect is
// off and a click does nothing.
TEST_F(ExplosionTest, ADebugClickAddsAnExplosionOnlyWhileTheEffectRuns) {
    engine.screen().SetResolution(800, 600, false);
    Host::Camera* main = Host::SceneObject::Create("MainEye")->AddComponent<Host::Camera>();
    main->sceneObject().SetTag("MainCamera");
    ExplosionPostEffect& effect = Make("Hidden/Explosion");
    effect.debugMode = true;
    Host::Mouse* mouse = engine.input().Current<Host::Mouse>();
    ASSERT_NE(mouse, nullptr);
    // Builds a raw mouse state, with x and y as floats in the first eight bytes and the buttons at
    // their own offset, queues it and runs one frame so that the effect sees it.
    const auto mouseFrame = [&](float x, float y, bool pressed) {
        std::vector<std::uint8_t> state(Host::Mouse::StateSize, 0);
        std::memcpy(state.data(), &x, 4);
        std::memcpy(state.data() + 4, &y, 4);
        state[Host::Pointer::ButtonsOffset] = pressed ? 1 : 0;
        engine.input().QueueStateEvent(*mouse, state);
        RunFrames(1);
    };
    RunFrames(1);
    // The effect must be running before the click, because the first frame has switched it off.
    effect.Add({0.1f, 0.1f});
    mouseFrame(200.0f, 450.0f, true);
    // The button is still held in this second frame. The count stays at 2, so a press adds one
    // explosion and holding it adds none.
    mouseFrame(200.0f, 450.0f, true);
    EXPECT_EQ(effect.runningSlots(), 2);
    // Positions are fractions of the screen: 200 / 800 = 0.25 and 450 / 600 = 0.75.
    EXPECT_FLOAT_EQ(effect.sets()[1].pos.x, 0.25f);
    EXPECT_FLOAT_EQ(effect.sets()[1].pos.y, 0.75f);
    mouseFrame(200.0f, 450.0f, false);
    RunFrames(70);
    EXPECT_FALSE(effect.enabled());
    mouseFrame(400.0f, 300.0f, true);
    mouseFrame(400.0f, 300.0f, false);
    EXPECT_EQ(effect.runningSlots(), 0);
    EXPECT_FALSE(effect.enabled());
}

TEST_F(ExplosionTest, WithoutAShaderBothDistortionsCopyTheImageUnchanged) {
    ExplosionPostEffect& effect = Make("");
    RunFrames(1);
    effect.Add({0.5f, 0.5f});
    // Taken before the explosion's first pass, as the sum at the end counts from here.
    const int before = Host::Graphics::screenBlitCount();
    RunFrames(1);
    EXPECT_EQ(effect.passes(), 1);
    EXPECT_EQ(effect.material(), nullptr);
    EXPECT_EQ(Host::Graphics::lastScreenBlitMaterial(), nullptr);

    Host::SceneObject* object = Host::SceneObject::Create("Hole");
    object->AddComponent<Host::Camera>();
    auto* hole = object->AddComponent<PostEffect_BlackHole>();
    RunFrames(1);
    // The hole has no camera or target set and makes no pass in this frame; it takes SetEnabled to
    // get one.
    EXPECT_EQ(hole->passes(), 0);
    hole->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(hole->passes(), 1);
    EXPECT_EQ(hole->material(), nullptr);
    // Three frames of the explosion's copy and one of the hole's make four blits. The explosion's
    // one-second life is still running in the last of them.
    EXPECT_EQ(Host::Graphics::screenBlitCount(), before + 4);
    EXPECT_EQ(Host::Graphics::lastScreenBlitMaterial(), nullptr);
}

TEST_F(ExplosionTest, TheBlackHoleFollowsItsTargetOnScreen) {
    Host::SceneObject* object = Host::SceneObject::Create("Hole");
    auto* cam = object->AddComponent<Host::Camera>();
    object->transform().SetPosition({0.0f, 0.0f, -10.0f});
    Host::SceneObject* target = Host::SceneObject::Create("Target");
    target->transform().SetPosition({0.0f, 0.0f, 0.0f});
    object->SetActive(false);
    auto* hole = object->AddComponent<PostEffect_BlackHole>();
    hole->shader = "Hidden/BlackHole";
    hole->cam = cam;
    hole->target = &target->transform();
    object->SetActive(true);
    RunFrames(1);
    ASSERT_NE(hole->material(), nullptr);
    // The target lies straight ahead of the camera, so it falls on the middle of the view, 0.5 by
    // 0.5, and z carries its distance of 10.
    const Host::Vector4 at = hole->material()->GetVector("_Pos");
    EXPECT_NEAR(at.x, 0.5f, 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 10.0f, 1e-3f);
    EXPECT_EQ(at.w, 0.0f);
    EXPECT_EQ(Host::Graphics::lastScreenBlitMaterial(), hole->material());
}

TEST_F(EffectsTest, EachEnablingOfTheBlurredBackdropCapturesOnceAndHidesItsChildrenUntilTheFrameEnds) {
    engine.screen().SetResolution(64, 48, false);
    Host::SceneObject* object = Host::SceneObject::Create("Backdrop");
    auto* image = object->AddComponent<Host::Image>();
    Host::SceneObject* child = Host::SceneObject::Create("Label", &object->transform());
    // Switched off before the component is added, so its first enabling happens with the size set.
    object->SetActive(false);
    auto* blur = object->AddComponent<GetBlurScreen>();
    blur->size = 16;
    const int before = Host::ScreenCapture::captureCount();
    object->SetActive(true);
    // Hiding takes effect at once, before any frame, which keeps the label and the image out of
    // the captured picture.
    EXPECT_FALSE(child->activeSelf());
    EXPECT_FALSE(image->enabled());
    RunFrames(1);
    EXPECT_EQ(blur->captures(), 1);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(image->enabled());
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->texture, blur->texture());
    // The 64 by 48 screen is brought down to a square of the given size, and the sprite covers
    // that whole texture.
    EXPECT_EQ(image->sprite->rect.width, 16.0f);
    EXPECT_EQ(image->sprite->pivot.x, 0.5f);
    EXPECT_EQ(blur->texture()->width(), 16);
    // Switching the component alone, with its object left active, counts as a new enabling: the
    // children are hidden again and a second capture follows.
    blur->SetEnabled(false);
    blur->SetEnabled(true);
    EXPECT_FALSE(child->activeSelf());
    RunFrames(1);
    EXPECT_EQ(blur->captures(), 2);
    EXPECT_EQ(Host::ScreenCapture::captureCount(), before + 2);
    EXPECT_TRUE(child->activeSelf());
}

TEST(BlurTest, ThreeBoxPassesSpreadAPointEvenlyAndKeepAFlatPictureFlat) {
    // The value 0.4 is stored as 102 of 255, and the tolerance is smaller than one step of 1/255,
    // so not even an edge pixel may change.
    Host::Texture2D flat(5, 4, Host::TextureFormat::RGB24, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) flat.SetPixel(x, y, {0.4f, 0.4f, 0.4f, 1.0f});
    GetBlurScreen::BoxBlur(flat);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_NEAR(flat.GetPixel(x, y).r, 0.4f, 0.003f) << x << ", " << y;

    Host::Texture2D point(9, 9, Host::TextureFormat::RGB24, false);
    point.SetPixel(4, 4, {1.0f, 1.0f, 1.0f, 1.0f});
    GetBlurScreen::BoxBlur(point);
    // Three passes of 1 1 1 / 3 along each axis give 1 3 6 7 6 3 1 / 27; none reaches the edge here.
    EXPECT_NEAR(point.GetPixel(4, 4).r, 49.0f / 729.0f, 0.004f);
    // Three pixels to the side in the centre row: 1/27 * 7/27.
    EXPECT_NEAR(point.GetPixel(1, 4).r, 7.0f / 729.0f, 0.004f);
    // Two to the side and one up or down: 3/27 * 6/27.
    EXPECT_NEAR(point.GetPixel(2, 3).r, 18.0f / 729.0f, 0.004f);
    // Three passes reach three pixels, so the fourth stays exactly black.
    EXPECT_EQ(point.GetPixel(0, 4).r, 0.0f);
    // Opposite neighbours must match exactly, which a blur that read already blurred pixels of the
    // same pass would not give.
    EXPECT_EQ(point.GetPixel(3, 4).r, point.GetPixel(5, 4).r);
    EXPECT_EQ(point.GetPixel(4, 3).r, point.GetPixel(4, 5).r);
}

} // namespace
} // namespace EffectsTests
