/*
 * Turns a heat value into material emission, for one renderer or for a list of parts. Both classes
 * pair the emission keyword with a colour scaled by the heat. HeatingEffect drops repeated values
 * and writes through its own property block, while CommonHeatingEffect maps its value through a
 * curve and hands the colour to the block of each part. Both are driven by calls from outside and
 * remember the last state between them.
 */
#include "game/effects/HeatingEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "host/content/ClassTableFields.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"

namespace Assets::Scripts::Effects {

namespace HeatingEffectNames {
constexpr const char* Emission = "_EMISSION";
constexpr const char* EmissionColor = "_EmissionColor";

// Alpha is scaled with the rest: {1, 0, 0, 1} times 0.5 gives {0.5, 0, 0, 0.5}.
Host::Color Times(const Host::Color& color, float k) {
    return {color.r * k, color.g * k, color.b * k, color.a * k};
}
} // namespace HeatingEffectNames

void HeatingEffect::ManualAwake() {
    mBlock = Host::MaterialPropertyBlock();
}

void HeatingEffect::ManualUpdate(float heatingValue) {
    using namespace HeatingEffectNames;
    // The stored value starts at 0, so a first call with 0 leaves the material untouched. It is
    // stored before the renderer check, so Heating() follows the input even without a renderer.
    if (heatingValue == mPreviousValue) return;
    mPreviousValue = heatingValue;
    if (Renderer == nullptr) return;
    if (heatingValue <= 0.0f) {
        Renderer->material()->DisableKeyword(Emission);
        return;
    }
    Renderer->material()->EnableKeyword(Emission);
    // Setting a block replaces the one the renderer holds, so the current one is read first to
    // keep its other properties.
    Renderer->GetPropertyBlock(mBlock);
    mBlock.SetColor(EmissionColor, Times(Color, heatingValue));
    Renderer->SetPropertyBlock(mBlock);
}

void HeatingEffect::Declare(ClassTable& table) {
    table.Class<HeatingEffect>("HeatingEffect")
        .Field("Renderer", &HeatingEffect::Renderer)
        .Field("Color", &HeatingEffect::Color);
}

void CommonHeatingEffect::SetValue(float value) {
    using namespace HeatingEffectNames;
    const float a = ParameterDependency.Evaluate(value);
    const bool glow = a > 0.0f;
    // For curve results 0, 0.3, 0.6, 0 the keyword goes on at 0.3 and off at the last 0; the step
    // to 0.6 takes the lower loop and changes just the colour.
    if (glow != mGlow) {
        mGlow = glow;
        for (CommonMaterialPropertyBlock* part : Parts) {
            if (part == nullptr) continue;
            Host::Material* material = part->Target != nullptr ? part->Target->material() : nullptr;
            if (!glow) {
                if (material != nullptr) material->DisableKeyword(Emission);
                continue;
            }
            if (material != nullptr) material->EnableKeyword(Emission);
            part->Set(EmissionColor, Times(Color, a), true);
        }
        return;
    }
    if (!glow) return;
    for (CommonMaterialPropertyBlock* part : Parts)
        if (part != nullptr) part->Set(EmissionColor, Times(Color, a), true);
}

void CommonHeatingEffect::Declare(ClassTable& table) {
    table.Class<CommonHeatingEffect>("CommonHeatingEffect")
        .Field("Parts", &CommonHeatingEffect::Parts)
        .Field("Color", &CommonHeatingEffect::Color)
        .Field("ParameterDependency", &CommonHeatingEffect::ParameterDependency);
}

} // namespace Assets::Scripts::Effects
