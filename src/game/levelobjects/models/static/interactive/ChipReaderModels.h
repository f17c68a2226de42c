#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// A reader the hero inserts its cards into: usable whenever the hero is at it. Its panel and the card
// transfer come with the readers' screens.
class ChipReaderModel : public Common::Primary<Common::PositionedModel>,
                        public virtual HeroMisc::IInteractingObject {
public:
    Nodus::Event<> OnCartridgeInsert;

    // Editor-set.
    Common::OutPort* InsertedPort = nullptr;
    Host::Transform* InteractionAnchor = nullptr;

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    bool CanInteract() override { return true; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
};

// Takes the hero's story cards.
class StoryChipReaderModel : public ChipReaderModel {
public:
    Nodus::GuidEx LastSelectedStory;

    static void Declare(ClassTable& table);
};

// Takes the hero's code cards.
class CodeChipReaderModel : public ChipReaderModel {
public:
    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
