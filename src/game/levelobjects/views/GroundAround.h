#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <vector>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::LevelObjects::Views {

// The ground around a level. Each secret area has a cover over it that hides what lies inside until the
// area is found.
class GroundAround : public Host::SceneComponent {
public:
    // Editor-set: the cover of each secret area, by area index.
    std::vector<Host::SceneObject*> SecretCovers;

    // Uncovers the area. An index with no cover fails with ArgumentOutOfRangeException.
    void ShowSecret(std::int32_t area);
    // Covers it again.
    void HideSecret(std::int32_t area);
    bool IsSecretShown(std::int32_t area) const;

    static void Declare(ClassTable& table);

private:
    Host::SceneObject& Cover(std::int32_t area) const;
};

} // namespace Assets::Scripts::LevelObjects::Views
