/*
 * Registers the linker and its template fields in the class table, under the same ClassName from
 * which StaticLinkerInstance builds the content path it loads.
 */
#include "game/core/definitions/LevelDefaultRuntimeTemplatesLinker.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

#include <string>

namespace Assets::Scripts::Core {

void LevelDefaultRuntimeTemplatesLinker::Declare(ClassTable& table) {
    using L = LevelDefaultRuntimeTemplatesLinker;
    // A template field added to the class needs its own entry here to be registered.
    table.Class<L>(std::string(ClassName))
        .Field("InputProviderTemplate", &L::InputProviderTemplate)
        .Field("CameraControllerTemplate", &L::CameraControllerTemplate)
        .Field("UITemplate", &L::UITemplate)
        .Field("InterfaceEventsTemplate", &L::InterfaceEventsTemplate)
        .Field("BackgroundSoundControllerTemplate", &L::BackgroundSoundControllerTemplate);
}

} // namespace Assets::Scripts::Core
