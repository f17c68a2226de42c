#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Vector2f.h"

#include <vector>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {

// Fire's look of a thing falling apart: both faces drawn, a molten spot that grows from where the fire
// touched up to MaxEmitterSize, for Duration seconds.
class MeltingDestructionEffect : public Host::SceneComponent {
public:
    float MaxEmitterSize = 0.6f;
    float Speed = 1.0f;
    float Duration = 2.0f;
    std::vector<Host::Renderer*> Renderers;

    // Idle until activated.
    void ManualAwake();
    void Activate(const Nodus::Vector2f& emitterPosition);

    bool IsActive() const { return mRunning; }
    int Activations() const { return mActivations; }
    Nodus::Vector2f Point() const { return mSpot.WorldPoint(transform()); }
    float EmitterSize() const { return mEmitterSize; }
    float Timer() const { return mTimer; }
    const std::vector<Host::MaterialPropertyBlock>& Blocks() const { return mSpot.Blocks(); }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Run(bool running);

    DestructionSpot mSpot;
    float mEmitterSize = 0.0f;
    float mTimer = 0.0f;
    int mActivations = 0;
    bool mRunning = false;
};

} // namespace Assets::Scripts::Effects
