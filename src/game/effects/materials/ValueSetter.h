#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/render/MaterialPropertyBlock.h"

#include <optional>
#include <string>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {

// Owns one named shader property of one renderer and writes it into the renderer's own block, keeping what
// other code wrote there. A value waits (dirty) until there is a target and a write: a change, the object's
// renderer becoming visible, or a forced update.
class ValueSetter : public Host::SceneComponent {
public:
    Host::Renderer* Target = nullptr;
    std::string ParameterName = "_Unknown";

    void MarkDirty() { mDirty = true; }
    // Writes a pending value; nothing without one or without a target.
    void UpdatePropertyBlock();
    // Marks the value and writes it: what a changed value does.
    void ForceUpdatePropertyBlock();
    bool IsDirty() const { return mDirty; }

    static void Declare(ClassTable& table);

protected:
    // The member's own value under ParameterName.
    virtual void SetValueInBlock(Host::MaterialPropertyBlock& block) = 0;
    // The setter's copy of the target's block, once it has written.
    const Host::MaterialPropertyBlock* TargetBlock() const { return mTargetBlock ? &*mTargetBlock : nullptr; }

    void OnBecameVisible() override;

private:
    std::optional<Host::MaterialPropertyBlock> mTargetBlock;
    bool mDirty = true;
};

} // namespace Assets::Scripts::Effects
