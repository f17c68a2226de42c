/*
 * Puts a colour setter to the blink colour and fades it back to the colour it had, with the
 * material's emission keyword on meanwhile. Activate saves the colour and the keyword state and
 * switches the component on; Update runs the fade, restores both and switches it off again. One
 * timer, which advances only in Update, measures the fade as well as the gap between flashes.
 */
#include "game/effects/BlinkEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/materials/ColorSetter.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Assets::Scripts::Effects {

namespace BlinkEffectParts {
constexpr const char* Emission = "_EMISSION";

Host::Material* TargetMaterial(Effects::ColorSetter* setter) {
    return setter != nullptr && setter->Target != nullptr ? setter->Target->material() : nullptr;
}
} // namespace BlinkEffectParts

void BlinkEffect::Awake() {
    // The enabled flag stands for "the colour is saved". A component that started switched on
    // would fade towards a colour that was never read from the setter.
    if (enabled()) throw std::logic_error("Initially effect must be disabled.");
}

void BlinkEffect::Activate() {
    // While a flash runs, the setter holds a blended colour and the keyword is already on; saving
    // them then would make the blink state the one restored.
    if (!enabled()) {
        if (ColorSetter != nullptr) mSavedColor = ColorSetter->GetCurrentColor();
        if (Host::Material* material = BlinkEffectParts::TargetMaterial(ColorSetter)) {
            mSavedEmission = material->IsKeywordEnabled(BlinkEffectParts::Emission);
            material->EnableKeyword(BlinkEffectParts::Emission);
        }
    }
    SetEnabled(true);
    // With the defaults, a call just after a fade finds the timer near 0.2, not above 0.4, and
    // leaves it. The next Update then adds its frame time and ends at once with t = 1. Repeated
    // calls carry the timer past 0.4, and the flash starts anew.
    if (mTimer > RepeatInterval) mTimer = 0.0f;
}

void BlinkEffect::Update() {
    mTimer += Host::Engine::Current().time().deltaTime();
    // Without a length the blink is over at once, at the saved colour.
    const float t = Interval > 0.0f ? std::clamp(mTimer / Interval, 0.0f, 1.0f) : 1.0f;
    if (ColorSetter != nullptr)
        ColorSetter->SetValue({Color.r + (mSavedColor.r - Color.r) * t, Color.g + (mSavedColor.g - Color.g) * t,
                               Color.b + (mSavedColor.b - Color.b) * t, Color.a + (mSavedColor.a - Color.a) * t});
    if (t < 1.0f) return;
    SetEnabled(false);
    // The blend at t = 1 can miss the saved colour by a rounding error, so the exact value is
    // written last.
    if (ColorSetter != nullptr) ColorSetter->SetValue(mSavedColor);
    if (Host::Material* material = BlinkEffectParts::TargetMaterial(ColorSetter)) {
        if (mSavedEmission)
            material->EnableKeyword(BlinkEffectParts::Emission);
        else
            material->DisableKeyword(BlinkEffectParts::Emission);
    }
}

void BlinkEffect::Declare(ClassTable& table) {
    table.Class<BlinkEffect>("BlinkEffect")
        .Field("ColorSetter", &BlinkEffect::ColorSetter)
        .Field("RepeatInterval", &BlinkEffect::RepeatInterval)
        .Field("Interval", &BlinkEffect::Interval)
        .Field("Color", &BlinkEffect::Color);
}

} // namespace Assets::Scripts::Effects
