#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core {
class GameContext;
}

namespace Assets::Scripts::Effects {

// The one manager of template associations of a game, on the packaged template ResourceName.
class TemplateAssociationsManager : public Host::SceneComponent {
public:
    static constexpr const char* ResourceName = "TemplateAssociations";

    // The game's manager, loaded from the current engine's content on first use and kept by the game. A
    // missing resource, one that is no template or a template without the manager fails with
    // Nodus::InvalidOperationException naming the resource, and is tried again on the next call.
    static TemplateAssociationsManager& Instance(Core::GameContext& game);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Effects
