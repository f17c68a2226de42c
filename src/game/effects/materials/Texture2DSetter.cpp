/*
 * Holds a texture and has ValueSetter write it into the target's property block when it changes.
 * SetValue and UpdateValue do the same write; SetValue then also disables the component.
 */
#include "game/effects/materials/Texture2DSetter.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Texture2D.h"

namespace Assets::Scripts::Effects {

void Texture2DSetter::SetValue(Host::Texture2D* value) {
    UpdateValue(value);
    SetEnabled(false);
}

void Texture2DSetter::UpdateValue(Host::Texture2D* value) {
    if (value == mValue) return;
    // Stored before the forced write, which reads it back through SetValueInBlock.
    mValue = value;
    ForceUpdatePropertyBlock();
}

void Texture2DSetter::SetValueInBlock(Host::MaterialPropertyBlock& block) {
    if (mValue != nullptr) block.SetTexture(ParameterName, mValue);
}

void Texture2DSetter::Declare(ClassTable& table) {
    table.Class<Texture2DSetter, ValueSetter>("Texture2DSetter").Field("mValue", &Texture2DSetter::mValue);
}

} // namespace Assets::Scripts::Effects
