#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "host/render/MaterialPropertyBlock.h"

#include <vector>

namespace Host {
class Renderer;
}

namespace Assets::Scripts::Effects {

class CommonMaterialPropertyBlock;

// The heat glow of one renderer: its emission is Color times the heating value, switched off at 0 or less.
// Only a changed value touches the renderer.
class HeatingEffect : public Host::SceneComponent {
public:
    Host::Renderer* Renderer = nullptr;
    Host::Color Color{1.0f, 0.0f, 0.0f, 1.0f};

    void ManualAwake();
    void ManualUpdate(float heatingValue);
    float Heating() const { return mPreviousValue; }

    static void Declare(ClassTable& table);

private:
    float mPreviousValue = 0.0f;
    // Reused every frame, so that the glow allocates nothing once it runs.
    Host::MaterialPropertyBlock mBlock;
};

// The heat glow of several parts through a response curve; the emission keyword is switched only when the
// glow starts or ends.
class CommonHeatingEffect : public Host::SceneComponent {
public:
    std::vector<CommonMaterialPropertyBlock*> Parts;
    Host::Color Color{1.0f, 0.0f, 0.0f, 1.0f};
    Host::AnimationCurve ParameterDependency = Host::AnimationCurve::Linear01();

    void SetValue(float value);
    bool Glowing() const { return mGlow; }

    static void Declare(ClassTable& table);

private:
    bool mGlow = false;
};

} // namespace Assets::Scripts::Effects
