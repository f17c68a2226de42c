/*
 * Drives a growing molten spot through the property blocks of the listed renderers. Activate
 * resets the timers, lets mSpot set up the blocks, marks each for melting and starts the run;
 * Update then grows the spot and rewrites its parameters until Duration has passed. The running
 * flag and the component's enabled state are switched together.
 */
#include "game/effects/MeltingDestructionEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/VexShaderDefines.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Transform.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"

#include <algorithm>

namespace Assets::Scripts::Effects {

namespace MeltingDestructionEffectParts {
constexpr const char* ParamsName = "_MeltingEffectParams";
}

void MeltingDestructionEffect::Run(bool running) {
    mRunning = running;
    SetEnabled(running);
}

void MeltingDestructionEffect::ManualAwake() {
    Run(false);
}

void MeltingDestructionEffect::Activate(const Nodus::Vector2f& emitterPosition) {
    mTimer = 0.0f;
    mEmitterSize = 0.0f;
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    // Must come before the loop, which takes the block at the same index as the renderer and so
    // relies on mSpot having been started with this very list.
    mSpot.Start(transform(), emitterPosition, Renderers);
    for (std::size_t i = 0; i < Renderers.size(); ++i) {
        Host::Renderer* renderer = Renderers[i];
        if (renderer == nullptr) continue;
        Host::Material* material = renderer->material();
        Host::MaterialPropertyBlock& block = mSpot.Blocks()[i];
        block.SetFloat("_Cull", 0.0f);
        VexShaderDefines::SetActiveMeltingEffect(true, material, block);
        renderer->SetPropertyBlock(block);
    }
    // Writes size 0 at once, so the spot's parameters are set before the first Update.
    mSpot.Write(transform(), MeltingDestructionEffectParts::ParamsName, mEmitterSize);
    Run(true);
}

void MeltingDestructionEffect::Update() {
    if (!mRunning) return;
    const float dt = Host::Engine::Current().time().deltaTime();
    mTimer += dt;
    // With the defaults the spot reaches 0.6 after 0.6 seconds and holds that size until the 2
    // seconds are over.
    mEmitterSize = std::min(mEmitterSize + Speed * dt, MaxEmitterSize);
    mSpot.Write(transform(), MeltingDestructionEffectParts::ParamsName, mEmitterSize);
    // Checked after the write, so the last size stays in the blocks; stopping doesn't undo the
    // look. A new Activate starts again from 0.
    if (mTimer > Duration) Run(false);
}

void MeltingDestructionEffect::Declare(ClassTable& table) {
    table.Class<MeltingDestructionEffect>("MeltingDestructionEffect")
        .Field("MaxEmitterSize", &MeltingDestructionEffect::MaxEmitterSize)
        .Field("Speed", &MeltingDestructionEffect::Speed)
        .Field("Duration", &MeltingDestructionEffect::Duration)
        .Field("Renderers", &MeltingDestructionEffect::Renderers);
}

} // namespace Assets::Scripts::Effects
