/*
 * Publishes unscaled time as a global shader vector. Update marks the frame and the first render
 * after it does the write, so several renders in one frame set the vector once.
 */
#include "game/effects/materials/UnscaledTimeSetter.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/common/IUnscaledClock.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/render/Shader.h"
#include "host/time/Time.h"
#include "host/ui/CanvasRenderer.h"

namespace Assets::Scripts::Effects {

void UnscaledTimeSetter::Update() {
    mDirty = true;
}

void UnscaledTimeSetter::OnRenderObject() {
    if (!mDirty || Target == nullptr) return;
    mDirty = false;
    const float t =
        Clock != nullptr ? Clock->ClampedUnscaledTime() : Host::Engine::Current().time().unscaledTime();
    // At t = 40 the vector is (2, 40, 80, 120).
    Host::Shader::SetGlobalVector(ParameterName, {t / 20.0f, t, 2.0f * t, 3.0f * t});
}

void UnscaledTimeSetter::Declare(ClassTable& table) {
    table.Class<UnscaledTimeSetter>("UnscaledTimeSetter")
        .Field("Target", &UnscaledTimeSetter::Target)
        .Field("ParameterName", &UnscaledTimeSetter::ParameterName);
}

} // namespace Assets::Scripts::Effects
