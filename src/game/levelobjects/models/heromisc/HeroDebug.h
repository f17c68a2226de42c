#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Vector2f.h"

#include <cstdint>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// The hero's developer part, beside the hero model: the developer console's teleport jumps the hero from one
// significant object of the level to the next, over the places they had when the hero was enabled.
class HeroDebug : public Host::SceneComponent, public Common::ISecondary {
public:
    // Editor-set.
    HeroModel* Model = nullptr;

    const std::vector<Nodus::Vector2f>& Objects() const { return mObjects; }
    // Nothing without places; else the next place in turn, starting over after the last.
    void TeleportToNextSignificantObject();

    // Takes the places: charges, quest items, cabinets, story and code cards, keys, buttons, levers,
    // keyholes and stand-alone doors, kind by kind, each in the level's order.
    void OnManagedEnable() override;
    void OnManagedDisable() override {}
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    std::vector<Nodus::Vector2f> mObjects;
    std::int32_t mIndex = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
