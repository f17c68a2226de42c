/*
 * Shows a logo panel and, after a minimum time, asks the progress manager to choose the next
 * level. ManualAwake copies the panel from its template, registers the copy with the interface and
 * starts the waiting routine; ManualDestroy takes the registration back and destroys the copy.
 */
#include "game/core/shell/LogoLevel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/comics/UILogoPart.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core {

void LogoLevel::ManualAwake() {
    UI::UIController* interface = Services().Interface.get();
    if (interface == nullptr) throw Nodus::InvalidOperationException("There is no interface root.");
    // Both checks come before the copy is made, so a failure here leaves no panel behind to
    // unregister or destroy.
    if (UITemplate == nullptr) throw Nodus::ArgumentNullException("UITemplate");
    mUIPart = Host::Instantiate(*UITemplate);
    interface->RegisterPart(*mUIPart);
    mUIPart->Target = this;
    interface->Show(mUIPart->LogoPanel, this);
    StartRoutine(SelectAfterLogo());
    BaseLevel::ManualAwake();
}

Host::Routine LogoLevel::SelectAfterLogo() {
    co_await Host::WaitForSeconds{MinimalLogoViewTime};
    GameContext::Current().Progress().SelectLevelAfterShowLogo(this);
}

void LogoLevel::ManualDestroy() {
    // The reference is empty when ManualAwake threw before making the copy. The part is
    // unregistered while it still exists, and it is destroyed even when the interface is already
    // gone.
    if (UI::UILogoPart* part = mUIPart.get()) {
        if (UI::UIController* interface = Services().Interface.get()) interface->UnregisterPart(*part);
        Host::Destroy(&part->sceneObject());
    }
    mUIPart.reset();
    BaseLevel::ManualDestroy();
}

void LogoLevel::Declare(ClassTable& table) {
    table.Class<LogoLevel, Gameplay::BaseLevel>("LogoLevel")
        .Field("MinimalLogoViewTime", &LogoLevel::MinimalLogoViewTime)
        .Field("UITemplate", &LogoLevel::UITemplate);
}

} // namespace Assets::Scripts::Core
