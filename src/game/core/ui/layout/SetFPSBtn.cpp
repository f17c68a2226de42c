/*
 * Both click routes end in Apply, which reads FPS60Enable at that moment and passes the matching
 * rate to the running application. A click applies the configured choice and does not toggle it,
 * so repeating it changes nothing.
 */
#include "game/core/ui/layout/SetFPSBtn.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/platform/Application.h"

namespace Assets::Scripts::Core::UI {

void SetFPSBtn::OnPointerClick(Host::PointerEventData&) {
    Apply();
}

void SetFPSBtn::OnMouseUpAsButton() {
    Apply();
}

void SetFPSBtn::Apply() const {
    Host::Engine::Current().application().SetTargetFrameRate(FPS60Enable ? EnabledFrameRate : -1);
}

void SetFPSBtn::Declare(ClassTable& table) {
    table.Class<SetFPSBtn>("SetFPSBtn").Field("FPS60Enable", &SetFPSBtn::FPS60Enable);
}

} // namespace Assets::Scripts::Core::UI
