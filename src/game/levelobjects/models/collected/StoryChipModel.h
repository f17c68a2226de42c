#pragma once

#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// A story card lying in the level, under the card's key.
class StoryChipModel : public CollectibleModel {
public:
    Nodus::GuidEx mId;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
