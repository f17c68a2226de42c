#pragma once

#include "game/effects/materials/ValueSetter.h"
#include "host/core/Vector4.h"

namespace Assets::Scripts::Effects {

// A four-float property; as a colour, a value nearer than 0.00001 is no change.
class Vector4Setter : public ValueSetter {
public:
    const Host::Vector4& Value() const { return mValue; }
    void SetValue(const Host::Vector4& value);

    static void Declare(ClassTable& table);

protected:
    void SetValueInBlock(Host::MaterialPropertyBlock& block) override;

private:
    Host::Vector4 mValue;
};

} // namespace Assets::Scripts::Effects
