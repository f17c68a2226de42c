/*
 * Keeps a colour and writes it to the renderer's property block when it changes noticeably.
 */
#include "game/effects/materials/ColorSetter.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/materials/SetterTolerance.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"

namespace Assets::Scripts::Effects {

// Compares with the last accepted colour, so small steps add up: two steps of 0.000006 in red are
// written at the second.
void ColorSetter::SetValue(const Host::Color& value) {
    if (SetterTolerance::Unchanged(mValue.r - value.r, mValue.g - value.g, mValue.b - value.b,
                                   mValue.a - value.a))
        return;
    mValue = value;
    ForceUpdatePropertyBlock();
}

// Falls back from block to shared material, and to transparent black when there is no target or
// material.
Host::Color ColorSetter::GetCurrentColor() const {
    if (const Host::MaterialPropertyBlock* block = TargetBlock()) return block->GetColor(ParameterName);
    const Host::Material* material = Target != nullptr ? Target->sharedMaterial() : nullptr;
    return material != nullptr ? material->GetColor(ParameterName) : Host::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void ColorSetter::SetValueInBlock(Host::MaterialPropertyBlock& block) {
    block.SetColor(ParameterName, mValue);
}

void ColorSetter::Declare(ClassTable& table) {
    table.Class<ColorSetter, ValueSetter>("ColorSetter").Field("mValue", &ColorSetter::mValue);
}

} // namespace Assets::Scripts::Effects
