/*
 * Keeps a float and writes it to the property block when it changes.
 */
#include "game/effects/materials/FloatSetter.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Effects {

void FloatSetter::SetValue(float value) {
    UpdateValue(value);
    SetEnabled(false);
}

void FloatSetter::UpdateValue(float value) {
    // The comparison is exact, without the tolerance colours have. The flag lets a first value
    // through even if it equals the one already held.
    if (mFirstSet && value == mValue) return;
    mFirstSet = true;
    mValue = value;
    ForceUpdatePropertyBlock();
}

void FloatSetter::Awake() {
    SetEnabled(false);
}

void FloatSetter::SetValueInBlock(Host::MaterialPropertyBlock& block) {
    block.SetFloat(ParameterName, mValue);
}

void FloatSetter::Declare(ClassTable& table) {
    table.Class<FloatSetter, ValueSetter>("FloatSetter").Field("mValue", &FloatSetter::mValue);
}

} // namespace Assets::Scripts::Effects
