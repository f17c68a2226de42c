#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/render/MaterialPropertyBlock.h"

namespace Host {
class MeshFilter;
class MeshRenderer;
} // namespace Host

namespace Assets::Scripts::Effects {

// Tints the simple meshes of its object and all below it: after the next camera render once asked, every
// object with a mesh filter and a mesh renderer gets "_Color" = Color in its own block, an object before its
// children, children in their order.
class SimpleMaterialUpdater : public Host::SceneComponent {
public:
    Host::Color Color = Host::Color::white();

    // Asks for a new pass after the next camera render.
    void MakeParamsDirty() { mParamsDirty = true; }
    bool ParamsDirty() const { return mParamsDirty; }

    static void Declare(ClassTable& table);

protected:
    virtual void ClearBeforeUpdate() {}
    virtual void UpdateParams(Host::MeshFilter& filter, Host::MeshRenderer& renderer,
                              Host::MaterialPropertyBlock& block);

    void OnRenderObject() override;

private:
    void Visit(Host::SceneObject& object);

    Host::MaterialPropertyBlock mBlock;
    bool mParamsDirty = true;
};

} // namespace Assets::Scripts::Effects
