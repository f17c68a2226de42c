#pragma once

#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// A code card lying in the level, under the card's key; one already collected or read removes itself when
// enabled.
class CodeChipModel : public CollectibleModel {
public:
    Nodus::GuidEx mId;

    void OnManagedEnable() override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
