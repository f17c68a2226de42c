#pragma once

#include "game/effects/materials/ValueSetter.h"

namespace Assets::Scripts::Effects {

// A float property. Its first value is written even when it is the default 0; after that an equal value is
// no change. Value switches the component off (as it is when made): only visibility and writes reach it.
class FloatSetter : public ValueSetter {
public:
    float Value() const { return mValue; }
    void SetValue(float value);
    // The write alone, leaving the component as it is.
    void UpdateValue(float value);

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void SetValueInBlock(Host::MaterialPropertyBlock& block) override;

private:
    float mValue = 0.0f;
    bool mFirstSet = false;
};

} // namespace Assets::Scripts::Effects
