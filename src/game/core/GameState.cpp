#include "game/core/GameState.h"

#include "game/common/shared/ApplicationWorkingModeDetector.h"
#include "game/common/shared/Factory.h"
#include "game/common/shared/PropertyPathExtension.h"
#include "game/common/shared/SharedUtilities.h"
#include "game/core/ApplicationController.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/DefinitionTypes.h"
#include "game/core/gameplay/NoFreezeSystem.h"
#include "game/core/input/ScreenDevice.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/logs/AppConsole.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/BaseStorage.h"
#include "game/effects/SoundVolumeManager.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/strategies/StandardFilter.h"
#include "host/engine/HostState.h"
#include "nodus/framework/FrameworkState.h"

namespace Assets::Scripts::Core {

// Left as they are, since no run can tell them from fresh ones:
// - the constant tables built on first use (progress key lists, access rows, record fields, layer depths,
//   derived gravity);
// - the pools of damage-taker lists, which hand out empty lists only, and whose lists must be able to
//   come back whenever their sources go;
// - the per-thread generator of store salts, random by design.
void ResetGameState() {
    ApplicationController::ResetStatics();
    ProgressManager::Reset();
    CMDefines::Progress::ResetCachedLists();
    DefinitionTypes::ResetInstances();
    Input::ScreenDevice::ResetCurrent();
    Gameplay::NoFreezeSystem::ResetWarmed();
    Localization::LocalizationManager::Reset();
    Localization::TextConstantsManager::Reset();
    Effects::SoundVolumeManager::Reset();
    AppConsole::Reset();
    Storage::BaseStorage::SetObserver(nullptr);
    Common::Shared::ApplicationWorkingModeDetector::Reset();
    Common::Shared::Factory::ResetCache();
    Common::Shared::PropertyPathExtension::ResetCache();
    Common::Shared::SharedUtilities::ResetLineTexture();
    LevelObjects::Models::Common::Model::ResetNameCounter();
    LevelObjects::Models::Strategies::StandardFilter::ResetShared();
    Host::ResetHostState();
    Nodus::ResetFrameworkState();
}

} // namespace Assets::Scripts::Core
