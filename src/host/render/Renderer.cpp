/*
 * Keeps a per-thread list of enabled renderers, which OnEnable and OnDisable maintain, and handles
 * each renderer's first material and visibility. The front of sharedMaterials is the material in
 * use, whether it is a shared one or the renderer's own copy held in mInstance.
 */
#include "host/render/Renderer.h"

#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/render/Material.h"

#include <algorithm>

namespace Host {
namespace {

std::vector<Renderer*>& Registry() {
    thread_local std::vector<Renderer*> enabled;
    return enabled;
}

} // namespace

// Defined here because destroying the unique_ptr members needs the complete Material type.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::SetSharedMaterial(Material* material) {
    // Passing the renderer's own copy back keeps it as the instance. Any other material, null
    // included, moves the copy to mSetAside, which owns it until the renderer is destroyed.
    if (mInstance != nullptr && mInstance.get() != material) mSetAside.push_back(std::move(mInstance));
    if (sharedMaterials.empty())
        sharedMaterials.push_back(material);
    else
        sharedMaterials.front() = material;
}

Material* Renderer::material() {
    if (mInstance == nullptr) {
        Material* shared = sharedMaterial();
        // With no shared material the instance starts as a default one. Later calls return the
        // same instance.
        mInstance = shared != nullptr ? std::make_unique<Material>(*shared) : std::make_unique<Material>();
        if (sharedMaterials.empty()) sharedMaterials.push_back(mInstance.get());
        else sharedMaterials.front() = mInstance.get();
    }
    return mInstance.get();
}

const std::vector<Renderer*>& Renderer::Enabled() {
    return Registry();
}

void Renderer::ResetEnabled() {
    Registry().clear();
}

void Renderer::OnEnable() {
    Registry().push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& enabled = Registry();
    const auto it = std::find(enabled.begin(), enabled.end(), this);
    // Erasing in place keeps the others in enabling order; after ResetEnabled there may be nothing
    // to find.
    if (it != enabled.end()) enabled.erase(it);
    SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    if (mVisible == visible) return;
    // Written before the notice, so a component that asks isVisible while being told gets the new
    // value.
    mVisible = visible;
    if (!attached()) return;
    if (Engine* engine = Engine::TryCurrent()) engine->lifecycle().TellVisibility(sceneObject(), visible);
}

// The notice goes last: a component told may switch or destroy this renderer.
void Renderer::RecordDraw(const Camera& camera) {
    ++mDrawCount;
    mLastCamera = &camera;
    if (!mVisible) SetVisible(true);
}

void Renderer::Declare(ClassTable& table) {
    table.Class<Renderer>("Renderer")
        .Field("sharedMaterials", &Renderer::sharedMaterials)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
        .Field("lightmapIndex", &Renderer::lightmapIndex);
}

} // namespace Host
