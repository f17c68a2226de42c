/*
 * Bends the finished camera image in two ways and makes a blurred copy of the screen for a UI
 * image. Both distortions own a DistortionPass: Start sets up its material and switches the
 * component off when the shader can't be used, and OnRenderImage loads the shader values and blits
 * through it. Explosions go from Add into timed slots, which Update turns into vectors for the
 * next image pass. The screen copy is a routine started on each enable, which hides its own
 * visuals first and shows them last.
 */
#include "game/effects/screen/ScreenDistortion.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/effects/LevelGame.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/input/InputControl.h"
#include "host/input/Mouse.h"
#include "host/platform/Screen.h"
#include "host/render/Graphics.h"
#include "host/render/RenderTexture.h"
#include "host/render/ScreenCapture.h"
#include "host/render/Shader.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/core/SceneObservers.h"

#include <algorithm>

namespace Assets::Scripts::Effects {

namespace ScreenDistortionParts {

// Kept as a part of the GameContext, so each game has its own entry; a later Start overwrites it.
struct LastExplosion {
    Host::Ref<ExplosionPostEffect> Effect;
};

} // namespace ScreenDistortionParts

// Shader and map count only when the material is made: a later call with another shader still
// returns the first material until Release drops it.
Host::Material& DistortionPass::Material(const std::string& shader, const Host::Texture* distortMap) {
    if (!mMaterial) {
        mMaterial = std::make_unique<Host::Material>();
        mMaterial->shader = shader;
        mMaterial->SetTexture("_Distort", distortMap);
    }
    return *mMaterial;
}

bool DistortionPass::SetUp(const std::string& shader, const Host::Texture* distortMap) {
    // The map is set again here because Material applies it only on creation. This runs before the
    // support check, so an unsupported shader still leaves a material behind.
    if (!shader.empty()) Material(shader, distortMap).SetTexture("_Distort", distortMap);
    return !shader.empty() && Host::Shader::IsSupported(shader);
}

Host::Material* DistortionPass::Begin(const std::string& shader, const Host::Texture* distortMap) {
    ++mPasses;
    return shader.empty() ? nullptr : &Material(shader, distortMap);
}

ExplosionPostEffect* ExplosionPostEffect::Instance(const Core::GameContext& game) {
    const auto* last = game.TryPart<ScreenDistortionParts::LastExplosion>();
    return last != nullptr ? last->Effect.get() : nullptr;
}

void ExplosionPostEffect::Start() {
    if (!mPass.SetUp(shader, distortMap)) SetEnabled(false);
    if (Core::GameContext* game = LevelGame(sceneObject()))
        game->Part<ScreenDistortionParts::LastExplosion>().Effect = this;
}

void ExplosionPostEffect::OnDestroy() {
    mPass.Release();
}

void ExplosionPostEffect::Add(const Host::Vector2& position) {
    // Update switches the effect off when no slot runs, so it must be on again for the new slot to
    // be aged and drawn. The count and the notice below happen even when all four slots are busy
    // and the position is dropped.
    SetEnabled(true);
    ++mAdds;
    Host::SceneObservers::TellActivated(*this);
    for (Set& set : mSets) {
        if (set.timer > 0.0f) continue;
        set.pos = position;
        set.timer = time;
        return;
    }
}

int ExplosionPostEffect::runningSlots() const {
    return static_cast<int>(std::count_if(mSets.begin(), mSets.end(), [](const Set& set) { return set.timer > 0.0f; }));
}

void ExplosionPostEffect::Update() {
    const float deltaTime = Host::Engine::Current().time().deltaTime();
    mActive = false;
    for (std::size_t i = 0; i < mSets.size(); ++i) {
        Set& set = mSets[i];
        if (set.timer > 0.0f) {
            // Set before the timer is lowered, so a slot that runs out in this frame is still
            // drawn once: from 0.01 with a frame of 0.02 it goes to -0.01, and the next Update
            // zeroes its vector.
            mActive = true;
            set.timer -= deltaTime;
            // Progress from 0 to 1: with time 2 and 1.5 left, 1 - 1.5 / 2 gives 0.25 for both
            // curves.
            mNTimer = 1.0f - set.timer / time;
            mOutVector[i] = {set.pos.x, set.pos.y, radius * curveRadius.Evaluate(mNTimer),
                             amount * curveAmount.Evaluate(mNTimer)};
        } else {
            mOutVector[i] = {};
        }
    }
    SetEnabled(mActive);
    const Host::Mouse* mouse = Host::Mouse::current();
    const bool pressed = mouse != nullptr && mouse->press().IsPressed();
    const bool wentDown = pressed && !mMousePressed;
    // Stored before the early return, so the press state stays current while debugMode is off, and
    // a held button adds just one explosion.
    mMousePressed = pressed;
    if (!debugMode || !wentDown || Host::Camera::main() == nullptr) return;
    const Host::Vector2 at = mouse->position();
    const auto& screen = Host::Engine::Current().screen();
    Add({at.x / static_cast<float>(screen.width()), at.y / static_cast<float>(screen.height())});
}

void ExplosionPostEffect::OnRenderImage(Host::RenderTexture& source, Host::RenderTexture* destination) {
    Host::Material* material = mPass.Begin(shader, distortMap);
    if (material != nullptr && mActive) {
        material->SetFloat("_DebugMode", debugMode ? 1.0f : 0.0f);
        material->SetVectorArray("_X", mOutVector);
    }
    Host::Graphics::Blit(&source, destination, material);
}

void ExplosionPostEffect::Declare(ClassTable& table) {
    table.Class<ExplosionPostEffect>("ExplosionPostEffect")
        .Field("shader", &ExplosionPostEffect::shader)
        .Field("debugMode", &ExplosionPostEffect::debugMode)
        .Field("distortMap", &ExplosionPostEffect::distortMap)
        .Field("time", &ExplosionPostEffect::time)
        .Field("amount", &ExplosionPostEffect::amount)
        .Field("radius", &ExplosionPostEffect::radius);
}

void PostEffect_BlackHole::Start() {
    if (!mPass.SetUp(shader, distortMap)) SetEnabled(false);
}

void PostEffect_BlackHole::OnRenderImage(Host::RenderTexture& source, Host::RenderTexture* destination) {
    Host::Material* material = mPass.Begin(shader, distortMap);
    // Without a camera or target, _Pos keeps its last value and the image is still drawn through
    // the material.
    if (material != nullptr && cam != nullptr && target != nullptr) {
        const Host::Vector3 at = cam->WorldToViewportPoint(target->position());
        material->SetVector("_Pos", {at.x, at.y, at.z, 0.0f});
    }
    Host::Graphics::Blit(&source, destination, material);
}

void PostEffect_BlackHole::Declare(ClassTable& table) {
    table.Class<PostEffect_BlackHole>("PostEffect_BlackHole")
        .Field("shader", &PostEffect_BlackHole::shader)
        .Field("distortMap", &PostEffect_BlackHole::distortMap)
        .Field("target", &PostEffect_BlackHole::target)
        .Field("cam", &PostEffect_BlackHole::cam);
}

void GetBlurScreen::ShowChildren(bool shown) {
    Host::Transform& own = transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) own.GetChild(i)->sceneObject().SetActive(shown);
    if (auto* image = sceneObject().GetComponent<Host::Image>()) image->SetEnabled(shown);
}

void GetBlurScreen::OnEnable() {
    // Hidden before the routine starts, so that the frame it waits for is drawn without this
    // backdrop.
    ShowChildren(false);
    StartRoutine(Capture());
}

Host::Routine GetBlurScreen::Capture() {
    co_await Host::EndOfFrame{};
    const int side = std::clamp(size, 1, Host::Texture2D::MaxSize);
    {
        // The block frees the full-size capture before the blur starts; only the small texture
        // lives on.
        const std::unique_ptr<Host::Texture2D> capture = Host::ScreenCapture::CaptureScreenshotAsTexture();
        mTexture = std::make_unique<Host::Texture2D>(side, side, Host::TextureFormat::RGB24, false);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                mTexture->SetPixel(x, y, capture->GetPixelBilinear(static_cast<float>(x) / static_cast<float>(side),
                                                                   static_cast<float>(y) / static_cast<float>(side)));
        mTexture->Apply();
    }
    BoxBlur(*mTexture);
    // The sprite is built on mTexture and the image gets a bare pointer to the sprite, so both
    // stay in members after the routine ends.
    mSprite = Host::Sprite::Create(mTexture.get(), {0.0f, 0.0f, static_cast<float>(side), static_cast<float>(side)},
                                   {0.5f, 0.5f});
    if (auto* image = sceneObject().GetComponent<Host::Image>()) image->sprite = mSprite.get();
    ++mCaptures;
    ShowChildren(true);
}

void GetBlurScreen::BoxBlur(Host::Texture2D& texture) {
    const int w = texture.width();
    const int h = texture.height();
    std::vector<Host::Color> from = texture.GetPixels();
    std::vector<Host::Color> to(from.size());
    // Each pass reads one buffer and writes the other, so a texel never sees neighbours already
    // blurred in the same pass. The swap makes the result the next input, which is why the final
    // picture is in from.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Host::Color sum(0.0f, 0.0f, 0.0f, 0.0f);
                int taken = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int sx = x + dx;
                        const int sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                        const Host::Color& c = from[static_cast<std::size_t>(sy * w + sx)];
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                        ++taken;
                    }
                }
                // Divides by the texels really taken, 9 inside but 4 in a corner, so the borders
                // don't darken.
                const float k = 1.0f / static_cast<float>(taken);
                to[static_cast<std::size_t>(y * w + x)] = {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
            }
        }
        std::swap(from, to);
    }
    texture.SetPixels(from);
    texture.Apply();
}

void GetBlurScreen::Declare(ClassTable& table) {
    table.Class<GetBlurScreen>("GetBlurScreen").Field("size", &GetBlurScreen::size);
}

} // namespace Assets::Scripts::Effects
