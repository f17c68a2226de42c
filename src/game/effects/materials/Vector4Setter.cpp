/*
 * Keeps a four-float value and forces a block write when a new one lies far enough from it.
 */
#include "game/effects/materials/Vector4Setter.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/materials/SetterTolerance.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Effects {

void Vector4Setter::SetValue(const Host::Vector4& value) {
    // The four differences count together: 0.000006 in two of them gives 7.2e-11 and is dropped,
    // in three 1.08e-10 and is written.
    if (SetterTolerance::Unchanged(mValue.x - value.x, mValue.y - value.y, mValue.z - value.z,
                                   mValue.w - value.w))
        return;
    mValue = value;
    ForceUpdatePropertyBlock();
}

void Vector4Setter::SetValueInBlock(Host::MaterialPropertyBlock& block) {
    block.SetVector(ParameterName, mValue);
}

void Vector4Setter::Declare(ClassTable& table) {
    table.Class<Vector4Setter, ValueSetter>("Vector4Setter").Field("mValue", &Vector4Setter::mValue);
}

} // namespace Assets::Scripts::Effects
