#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Color.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Effects {

class ColorSetter;

// Flashes a colour part to Color and back over Interval. Activate every frame flashes once per
// RepeatInterval; it must start switched off.
class BlinkEffect : public Host::SceneComponent {
public:
    Effects::ColorSetter* ColorSetter = nullptr;
    float RepeatInterval = 0.4f;
    float Interval = 0.2f;
    Host::Color Color{0.5f, 0.40980393f, 0.20392157f, 0.5f};

    void Activate();
    float Timer() const { return mTimer; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    Host::Color mSavedColor;
    bool mSavedEmission = false;
    float mTimer = 0.0f;
};

} // namespace Assets::Scripts::Effects
