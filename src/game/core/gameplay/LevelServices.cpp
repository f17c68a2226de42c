#include "game/core/gameplay/LevelServices.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "nodus/base/Exceptions.h"

#include <string>

namespace Assets::Scripts::Core::Gameplay {

const DefaultTemplatesLinker& LevelServices::RequireDefinitions() const {
    if (Definitions == nullptr)
        throw Nodus::Exception("Resource '" + std::string(DefaultTemplatesLinker::ClassName) +
                               "' not created.");
    return *Definitions;
}

} // namespace Assets::Scripts::Core::Gameplay
