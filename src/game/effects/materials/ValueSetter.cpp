/*
 * Writes a pending value by reading the renderer's block, letting the subclass add its property
 * through SetValueInBlock, and setting the block back.
 */
#include "game/effects/materials/ValueSetter.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Renderer.h"

namespace Assets::Scripts::Effects {

void ValueSetter::UpdatePropertyBlock() {
    if (!mDirty || Target == nullptr) return;
    mDirty = false;
    if (!mTargetBlock) mTargetBlock.emplace();
    Target->GetPropertyBlock(*mTargetBlock);
    SetValueInBlock(*mTargetBlock);
    Target->SetPropertyBlock(*mTargetBlock);
}

void ValueSetter::ForceUpdatePropertyBlock() {
    // Raised first to get past the check in UpdatePropertyBlock; without a target it stays up for
    // a later call.
    mDirty = true;
    UpdatePropertyBlock();
}

void ValueSetter::OnBecameVisible() {
    UpdatePropertyBlock();
}

void ValueSetter::Declare(ClassTable& table) {
    table.Class<ValueSetter>("ValueSetter")
        .Field("Target", &ValueSetter::Target)
        .Field("ParameterName", &ValueSetter::ParameterName);
}

} // namespace Assets::Scripts::Effects
