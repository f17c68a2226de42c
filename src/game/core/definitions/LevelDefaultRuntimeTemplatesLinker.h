#pragma once

#include "game/core/definitions/StaticLinkerInstance.h"
#include "host/core/Fwd.h"

#include <string_view>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core {

// The templates of the objects start-up makes once and keeps across every level load; each may be unset.
class LevelDefaultRuntimeTemplatesLinker : public StaticLinkerInstance<LevelDefaultRuntimeTemplatesLinker> {
public:
    static constexpr std::string_view ClassName = "LevelDefaultRuntimeTemplatesLinker";

    Host::SceneObject* InputProviderTemplate = nullptr;
    Host::SceneObject* CameraControllerTemplate = nullptr;
    Host::SceneObject* UITemplate = nullptr;
    Host::SceneObject* InterfaceEventsTemplate = nullptr;
    Host::SceneObject* BackgroundSoundControllerTemplate = nullptr;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core
