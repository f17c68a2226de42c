#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "host/render/MaterialPropertyBlock.h"
#include "nodus/base/Vector2f.h"

#include <string_view>
#include <vector>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {

// The spot a destruction look spreads from, kept in the effect's own frame so it moves with the object, and
// one property block per renderer, made anew at each start.
class DestructionSpot {
public:
    // Takes the point into the frame and gives each renderer a fresh block, cut by alpha.
    void Start(const Host::Transform& frame, const Nodus::Vector2f& worldPoint,
               const std::vector<Host::Renderer*>& renderers);
    // Writes (world x, world y, size, 0.2) under the name into every block and hands each to its renderer.
    void Write(const Host::Transform& frame, std::string_view name, float size);
    Nodus::Vector2f WorldPoint(const Host::Transform& frame) const;

    std::vector<Host::MaterialPropertyBlock>& Blocks() { return mBlocks; }
    const std::vector<Host::MaterialPropertyBlock>& Blocks() const { return mBlocks; }

private:
    Host::Vector3 mLocalPoint;
    std::vector<Host::Renderer*> mRenderers;
    std::vector<Host::MaterialPropertyBlock> mBlocks;
};

// A thing falling apart in a colour from where the damage came: the spot grows for Duration seconds, and
// then ControlObject, when there is one, goes. The spot's size carries on across starts.
class DissolveDestructionEffect : public Host::SceneComponent {
public:
    static constexpr float InitialDropSize = 0.05f;

    float Speed = 1.0f;
    float Duration = 2.0f;
    Host::Ref<Host::SceneObject> ControlObject;
    std::vector<Host::Renderer*> Renderers;

    // Idle until activated.
    void ManagedOnEnable();
    void Activate(const Nodus::Vector2f& dropPosition);
    virtual Host::Color GetColor() const = 0;

    bool IsActive() const { return mRunning; }
    int Activations() const { return mActivations; }
    // The drop point in the world, where the object is now.
    Nodus::Vector2f Point() const { return mSpot.WorldPoint(transform()); }
    float DropSize() const { return mDropSize; }
    float Timer() const { return mTimer; }
    const std::vector<Host::MaterialPropertyBlock>& Blocks() const { return mSpot.Blocks(); }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Run(bool running);

    DestructionSpot mSpot;
    float mDropSize = InitialDropSize;
    float mTimer = 0.0f;
    int mActivations = 0;
    bool mRunning = false;
};

class AcidDestructionEffect : public DissolveDestructionEffect {
public:
    Host::Color Color{0.015686275f, 1.0f, 0.078431375f, 1.0f};
    Host::Color GetColor() const override { return Color; }
    static void Declare(ClassTable& table);
};

class RadiationDestructionEffect : public DissolveDestructionEffect {
public:
    Host::Color Color{0.99607843f, 0.9647059f, 0.11372549f, 1.0f};
    Host::Color GetColor() const override { return Color; }
    static void Declare(ClassTable& table);
};

class RustDestructionEffect : public DissolveDestructionEffect {
public:
    Host::Color Color{0.5372549f, 0.3764706f, 0.0f, 1.0f};
    Host::Color GetColor() const override { return Color; }
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
