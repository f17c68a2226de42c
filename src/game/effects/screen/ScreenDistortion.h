#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"
#include "host/core/Vector4.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/render/Texture2D.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Host {
class Image;
}

namespace Assets::Scripts::Effects {

// What the two distortions share: a material made from the shader on first need, hidden and never saved.
class DistortionPass {
public:
    // Whether the component may run, with a shader the device supports; a shader given gets the map.
    bool SetUp(const std::string& shader, const Host::Texture* distortMap);
    // Counts a pass and gives the material to draw through; none without a shader, for a plain copy.
    Host::Material* Begin(const std::string& shader, const Host::Texture* distortMap);
    void Release() { mMaterial.reset(); }

    int passes() const { return mPasses; }
    const Host::Material* material() const { return mMaterial.get(); }

private:
    Host::Material& Material(const std::string& shader, const Host::Texture* distortMap);

    int mPasses = 0;
    std::unique_ptr<Host::Material> mMaterial;
};

// Distorts the finished camera image around up to four explosion points that swell and fade along curves.
// It switches itself off once no explosion runs.
class ExplosionPostEffect : public Host::SceneComponent, public Host::IRenderImage {
public:
    struct Set {
        Host::Vector2 pos;
        float timer = 0.0f;
    };
    static constexpr int SlotCount = 4;

    // The game's effect that started last; none outside a level or once it goes.
    static ExplosionPostEffect* Instance(const Core::GameContext& game);

    std::string shader;
    bool debugMode = false;
    Host::Texture* distortMap = nullptr;
    float time = 1.0f;
    float amount = 1.0f;
    float radius = 1.0f;
    Host::AnimationCurve curveAmount = Host::AnimationCurve::Linear01();
    Host::AnimationCurve curveRadius = Host::AnimationCurve::Linear01();

    // Starts an explosion at a viewport position in the first free slot; nothing more when all run.
    void Add(const Host::Vector2& position);

    const std::array<Set, SlotCount>& sets() const { return mSets; }
    const std::vector<Host::Vector4>& outVector() const { return mOutVector; }
    bool active() const { return mActive; }
    int runningSlots() const;
    int adds() const { return mAdds; }
    int passes() const { return mPass.passes(); }
    const Host::Material* material() const { return mPass.material(); }

    void OnRenderImage(Host::RenderTexture& source, Host::RenderTexture* destination) override;

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::array<Set, SlotCount> mSets{};
    std::vector<Host::Vector4> mOutVector = std::vector<Host::Vector4>(SlotCount);
    float mNTimer = 0.0f;
    bool mActive = false;
    bool mMousePressed = false;
    int mAdds = 0;
    DistortionPass mPass;
};

// Distorts the finished image around one tracked object.
class PostEffect_BlackHole : public Host::SceneComponent, public Host::IRenderImage {
public:
    std::string shader;
    Host::Texture* distortMap = nullptr;
    Host::Transform* target = nullptr;
    Host::Camera* cam = nullptr;

    int passes() const { return mPass.passes(); }
    const Host::Material* material() const { return mPass.material(); }

    void OnRenderImage(Host::RenderTexture& source, Host::RenderTexture* destination) override;

    static void Declare(ClassTable& table);

protected:
    void Start() override;

private:
    DistortionPass mPass;
};

// A frosted backdrop: each time it is enabled it captures the finished screen without itself and its
// children, blurs it small and shows it as its image's picture.
class GetBlurScreen : public Host::SceneComponent {
public:
    int size = 128;

    int captures() const { return mCaptures; }
    const Host::Texture2D* texture() const { return mTexture.get(); }

    // Three passes of an even 3 × 3 box blur; the edge texels average what of their neighbourhood exists.
    static void BoxBlur(Host::Texture2D& texture);

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;

private:
    Host::Routine Capture();
    void ShowChildren(bool shown);

    int mCaptures = 0;
    std::unique_ptr<Host::Texture2D> mTexture;
    std::unique_ptr<Host::Sprite> mSprite;
};

} // namespace Assets::Scripts::Effects
