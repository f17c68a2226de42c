#include "game/core/definitions/LevelDefaultRuntimeTemplatesLinker.h"

#include "host/content/TypeRegistry.h"

#include <string>

namespace Assets::Scripts::Core {

void LevelDefaultRuntimeTemplatesLinker::Register(Host::TypeRegistry& types) {
    using L = LevelDefaultRuntimeTemplatesLinker;
    types.Register<L>(std::string(ClassName))
        .Field("InputProviderTemplate", &L::InputProviderTemplate)
        .Field("CameraControllerTemplate", &L::CameraControllerTemplate)
        .Field("UITemplate", &L::UITemplate)
        .Field("InterfaceEventsTemplate", &L::InterfaceEventsTemplate)
        .Field("BackgroundSoundControllerTemplate", &L::BackgroundSoundControllerTemplate);
}

} // namespace Assets::Scripts::Core
