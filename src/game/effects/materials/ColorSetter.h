#pragma once

#include "game/effects/materials/ValueSetter.h"
#include "host/core/Color.h"

namespace Assets::Scripts::Effects {

// A colour property; a colour nearer the present one than 0.00001 (squared distance as four-vectors below
// 9.9999994e-11) is no change.
class ColorSetter : public ValueSetter {
public:
    const Host::Color& Value() const { return mValue; }
    void SetValue(const Host::Color& value);
    // The colour in this setter's block once it has made one, else the target material's.
    Host::Color GetCurrentColor() const;

    static void Declare(ClassTable& table);

protected:
    void SetValueInBlock(Host::MaterialPropertyBlock& block) override;

private:
    Host::Color mValue{0.74609375f, 0.03125f, 0.0f, 1.0f};
};

} // namespace Assets::Scripts::Effects
