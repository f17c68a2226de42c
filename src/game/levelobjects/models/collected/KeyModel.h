/*
 * Adds a colour group to the pickup and offers it through IColorGroup; a key starts as Red.
 */
#pragma once

#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "game/levelobjects/models/common/IColorGroup.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// A key of a colour lying in the level.
class KeyModel : public CollectibleModel, public virtual Common::IColorGroup {
public:
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;

    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    // Also rebuilds the dependencies, which a direct write to mColorGroup does not do.
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
