#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector4.h"

namespace Assets::Scripts::Effects {

class FloatSetter;
class Vector4Setter;

// Hands Value, which clips of the content animate, to its setter each frame it changed.
class FloatSetterManagedController : public Host::SceneComponent {
public:
    FloatSetter* Target = nullptr;
    float Value = 0.0f;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    float mPreviousValue = 0.0f;
};

// The same for four floats; a change below the setters' tolerance is none.
class Vector4SetterManagedController : public Host::SceneComponent {
public:
    Vector4Setter* Target = nullptr;
    Host::Vector4 Value;

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    Host::Vector4 mPreviousValue;
};

} // namespace Assets::Scripts::Effects
