/*
 * Spreads a coloured dissolve over a set of renderers from the point where the damage landed.
 * Activate prepares the spot and its property blocks, colours them and enables the component;
 * Update then enlarges the spot each frame until the duration is over. The spot and the effect
 * share one block per renderer, matched by index, so the spot must be started before the blocks
 * are touched. The subclasses supply the colour and register it as a field.
 */
#include "game/effects/DissolveDestructionEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/VexShaderDefines.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/core/Vector4.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"

namespace Assets::Scripts::Effects {

namespace DissolveDestructionEffectParts {

// The fourth parameter the shaders take unchanged.
constexpr float EdgeParam = 0.2f;

float FrameTime() {
    return Host::Engine::Current().time().deltaTime();
}

} // namespace DissolveDestructionEffectParts

void DestructionSpot::Start(const Host::Transform& frame, const Nodus::Vector2f& worldPoint,
                            const std::vector<Host::Renderer*>& renderers) {
    // The world point is taken at z = 0 and stored in local space; Write turns it back each time,
    // so the spot follows an object that moves or rotates meanwhile.
    mLocalPoint = frame.InverseTransformPoint({worldPoint.X, worldPoint.Y, 0.0f});
    mRenderers = renderers;
    // Clearing before the resize drops the values of an earlier start; a resize alone would keep
    // the old blocks.
    mBlocks.clear();
    mBlocks.resize(mRenderers.size());
    // Both looks cut the figure away by alpha.
    for (std::size_t i = 0; i < mRenderers.size(); ++i) {
        // A null renderer keeps its empty block, so that block i still belongs to renderer i.
        if (mRenderers[i] == nullptr) continue;
        if (Host::Material* material = mRenderers[i]->material())
            material->EnableKeyword(VexShaderDefines::knAlphaClip);
        mBlocks[i].SetFloat(VexShaderDefines::mpnAlphaClip, 1.0f);
        mBlocks[i].SetFloat("_Cutoff", 1.0f);
    }
}

void DestructionSpot::Write(const Host::Transform& frame, std::string_view name, float size) {
    const Host::Vector3 world = frame.TransformPoint(mLocalPoint);
    for (std::size_t i = 0; i < mRenderers.size(); ++i) {
        mBlocks[i].SetVector(name, Host::Vector4(world.x, world.y, size, DissolveDestructionEffectParts::EdgeParam));
        // The block is handed over after each change, since the renderer is given its values
        // through this call.
        if (mRenderers[i] != nullptr) mRenderers[i]->SetPropertyBlock(mBlocks[i]);
    }
}

Nodus::Vector2f DestructionSpot::WorldPoint(const Host::Transform& frame) const {
    const Host::Vector3 world = frame.TransformPoint(mLocalPoint);
    return {world.x, world.y};
}

void DissolveDestructionEffect::Run(bool running) {
    // The flag and the component's enabled state are changed together, and Update checks the flag
    // as well.
    mRunning = running;
    SetEnabled(running);
}

void DissolveDestructionEffect::ManagedOnEnable() {
    Run(false);
}

void DissolveDestructionEffect::Activate(const Nodus::Vector2f& dropPosition) {
    mTimer = 0.0f;
    ++mActivations;
    Host::SceneObservers::TellActivated(*this);
    // This sizes the block list to match Renderers; the loop below indexes it and would run out of
    // range without it.
    mSpot.Start(transform(), dropPosition, Renderers);
    for (std::size_t i = 0; i < Renderers.size(); ++i) {
        Host::Renderer* renderer = Renderers[i];
        if (renderer == nullptr) continue;
        Host::Material* material = renderer->material();
        Host::MaterialPropertyBlock& block = mSpot.Blocks()[i];
        block.SetColor(VexShaderDefines::DissolveEffectColorParamName, GetColor());
        VexShaderDefines::SetActiveDissolveEffect(true, material, block);
        renderer->SetPropertyBlock(block);
    }
    // Adds the position and size to the blocks already coloured above, so the first frame shows
    // the spot before any Update has run.
    mSpot.Write(transform(), VexShaderDefines::DissolveEffectParamsParamName, mDropSize);
    Run(true);
}

void DissolveDestructionEffect::Update() {
    if (!mRunning) return;
    const float dt = DissolveDestructionEffectParts::FrameTime();
    mTimer += dt;
    mDropSize += Speed * dt;
    mSpot.Write(transform(), VexShaderDefines::DissolveEffectParamsParamName, mDropSize);
    // The comparison is strict: with Duration 2 and frames of 0.5 s, the fourth update reaches
    // exactly 2.0 and goes on, and the fifth, at 2.5, ends it. At Speed 1 the size has then grown
    // by 2.5.
    if (mTimer > Duration) {
        Run(false);
        if (Host::SceneObject* control = ControlObject.get()) Host::Destroy(control);
    }
}

void DissolveDestructionEffect::Declare(ClassTable& table) {
    table.Class<DissolveDestructionEffect>("DissolveDestructionEffect")
        .Field("Speed", &DissolveDestructionEffect::Speed)
        .Field("Duration", &DissolveDestructionEffect::Duration)
        .Field("ControlObject", &DissolveDestructionEffect::ControlObject)
        .Field("Renderers", &DissolveDestructionEffect::Renderers);
}

void AcidDestructionEffect::Declare(ClassTable& table) {
    // The second template argument names the base class; only the colour is listed here, as the
    // shared fields are listed in the base's own Declare.
    table.Class<AcidDestructionEffect, DissolveDestructionEffect>("AcidDestructionEffect")
        .Field("Color", &AcidDestructionEffect::Color);
}

void RadiationDestructionEffect::Declare(ClassTable& table) {
    table.Class<RadiationDestructionEffect, DissolveDestructionEffect>("RadiationDestructionEffect")
        .Field("Color", &RadiationDestructionEffect::Color);
}

void RustDestructionEffect::Declare(ClassTable& table) {
    table.Class<RustDestructionEffect, DissolveDestructionEffect>("RustDestructionEffect")
        .Field("Color", &RustDestructionEffect::Color);
}

} // namespace Assets::Scripts::Effects
