#pragma once

#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Collected {

// A story card lying in the level, under the card's key. A card already collected or read removes itself
// when enabled; hidden by its port it has no trigger and cannot be taken.
class StoryChipModel : public CollectibleModel, public virtual Common::IInPorts {
public:
    Nodus::Event<> OnVisibilityChanged;
    Nodus::GuidEx mId;
    bool mVisibility = true;
    Common::InPort* ShowPort = nullptr;
    Common::InPort* HidePort = nullptr;

    bool Visibility() const { return mVisibility; }

    std::vector<Common::InPort*> GetInPorts() override { return {ShowPort, HidePort}; }
    void OnHighShowPort();
    void OnHighHidePort();

    void OnManagedEnable() override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Collected
