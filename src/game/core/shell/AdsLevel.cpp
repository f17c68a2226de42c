/*
 * Runs the advert scene as a chain: ManualAwake activates the viewer, the viewer's completion
 * resets the controller's advert count, and a polling task then loads the next level.
 */
#include "game/core/shell/AdsLevel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/shell/AdsViewer.h"
#include "host/content/ClassTableFields.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core {

void AdsLevel::ManualAwake() {
    if (mViewer == nullptr) throw Nodus::NullReferenceException("The advert level has no viewer.");
    BaseLevel::ManualAwake();
    mViewer->Activate([this] { OnViewerCompleted(); });
}

void AdsLevel::OnViewerCompleted() {
    ApplicationController* controller = ApplicationController::Instance();
    if (controller == nullptr) throw Nodus::InvalidOperationException("There is no application controller.");
    controller->ResetAdsInterstitial();
    // Held in a member because the wait can last beyond this call.
    mLoadNext = LoadNextLevelAsync();
}

Host::Task<void> AdsLevel::LoadNextLevelAsync() {
    for (;;) {
        ApplicationController* controller = ApplicationController::Instance();
        // The controller is looked up again after each yield, since it may have gone meanwhile;
        // the wait then ends without loading anything.
        if (controller == nullptr) co_return;
        // Tested before the first yield, so with no load in progress the next level is requested
        // at once.
        if (!controller->InLoadingLevelState()) {
            Host::Task<void> follow = controller->LoadLevel(GameContext::Current().Progress().GetNextLevel());
            co_return;
        }
        co_await Host::Task<>::Yield();
    }
}

void AdsLevel::Declare(ClassTable& table) {
    table.Class<AdsLevel, Gameplay::BaseLevel>("AdsLevel").Field("mViewer", &AdsLevel::mViewer);
}

} // namespace Assets::Scripts::Core
