/*
 * Writes a colour into the property blocks of a whole object subtree, one pass for a request.
 * OnRenderObject takes the request, gives subclasses ClearBeforeUpdate to prepare in, then Visit
 * walks down and calls UpdateParams where both mesh components are present.
 */
#include "game/effects/materials/SimpleMaterialUpdater.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"

namespace Assets::Scripts::Effects {

void SimpleMaterialUpdater::UpdateParams(Host::MeshFilter&, Host::MeshRenderer&,
                                         Host::MaterialPropertyBlock& block) {
    block.SetColor("_Color", Color);
}

void SimpleMaterialUpdater::OnRenderObject() {
    if (!mParamsDirty) return;
    // Lowered before the pass, so a request made by an override during it stays for the next
    // render.
    mParamsDirty = false;
    ClearBeforeUpdate();
    Visit(sceneObject());
}

void SimpleMaterialUpdater::Visit(Host::SceneObject& object) {
    Host::MeshFilter* filter = object.GetComponent<Host::MeshFilter>();
    Host::MeshRenderer* renderer = object.GetComponent<Host::MeshRenderer>();
    if (filter != nullptr && renderer != nullptr) {
        // Read first, so properties already set on this renderer go back together with the new
        // one.
        renderer->GetPropertyBlock(mBlock);
        UpdateParams(*filter, *renderer, mBlock);
        renderer->SetPropertyBlock(mBlock);
    }
    // Outside the test above, so an object without a mesh still passes the walk on to its
    // children.
    const Host::Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i) Visit(transform.GetChild(i)->sceneObject());
}

void SimpleMaterialUpdater::Declare(ClassTable& table) {
    table.Class<SimpleMaterialUpdater>("SimpleMaterialUpdater").Field("Color", &SimpleMaterialUpdater::Color);
}

} // namespace Assets::Scripts::Effects
