/*
 * Polls a public Value each frame and passes it to a setter when it differs from the last one
 * recorded, so an unchanged value costs no write. The two controllers differ in the comparison:
 * exact for the single float, by squared distance for the four floats.
 */
#include "game/effects/materials/SetterControllers.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/effects/materials/SetterTolerance.h"
#include "game/effects/materials/Vector4Setter.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Effects {

void FloatSetterManagedController::Update() {
    if (Value == mPreviousValue) return;
    mPreviousValue = Value;
    if (Target != nullptr) Target->SetValue(Value);
}

void FloatSetterManagedController::Declare(ClassTable& table) {
    table.Class<FloatSetterManagedController>("FloatSetterManagedController")
        .Field("Target", &FloatSetterManagedController::Target)
        .Field("Value", &FloatSetterManagedController::Value);
}

void Vector4SetterManagedController::Update() {
    // Compared with the last recorded value, not last frame's, so slow drift adds up. Steps of
    // 0.000004 in x pass on the third: 0.000012 squared is 1.44e-10, above the limit.
    if (SetterTolerance::Unchanged(Value.x - mPreviousValue.x, Value.y - mPreviousValue.y,
                                   Value.z - mPreviousValue.z, Value.w - mPreviousValue.w))
        return;
    mPreviousValue = Value;
    if (Target != nullptr) Target->SetValue(Value);
}

void Vector4SetterManagedController::Declare(ClassTable& table) {
    table.Class<Vector4SetterManagedController>("Vector4SetterManagedController")
        .Field("Target", &Vector4SetterManagedController::Target)
        .Field("Value", &Vector4SetterManagedController::Value);
}

} // namespace Assets::Scripts::Effects
