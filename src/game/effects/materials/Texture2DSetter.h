#pragma once

#include "game/effects/materials/ValueSetter.h"
#include "host/core/Fwd.h"

namespace Assets::Scripts::Effects {

// A texture property; the same texture is no change, and none writes nothing into the block. Value switches
// the component off.
class Texture2DSetter : public ValueSetter {
public:
    Host::Texture2D* Value() const { return mValue; }
    void SetValue(Host::Texture2D* value);
    void UpdateValue(Host::Texture2D* value);

    static void Declare(ClassTable& table);

protected:
    void SetValueInBlock(Host::MaterialPropertyBlock& block) override;

private:
    Host::Texture2D* mValue = nullptr;
};

} // namespace Assets::Scripts::Effects
