#pragma once

#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/IUIHeroInteraction.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

namespace Assets::Scripts::Core::Gameplay {
class ICodeChipReaderPanel;
class IStoryChipReaderPanel;
} // namespace Assets::Scripts::Core::Gameplay

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class CodeChipInventoryItem;
class StoryChipInventoryItem;
} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

// A reader the hero inserts its cards into: usable whenever the hero is at it. It lends the hero its panel
// for the reading, made anew at each use.
class ChipReaderModel : public Common::Primary<Common::PositionedModel>,
                        public virtual HeroMisc::IInteractingObject,
                        public virtual HeroMisc::IUIHeroInteraction {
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

protected:
    // The card's state becomes Read, then OnCartridgeInsert and InsertedPort with the card's key.
    void Read(const Nodus::GuidEx& card);

private:
    HeroMisc::InteractionTrigger mTrigger;
};

// Takes the hero's story cards; its panel opens on the last card chosen or inserted.
class StoryChipReaderModel : public ChipReaderModel {
public:
    // Editor-set.
    Core::Gameplay::IStoryChipReaderPanel* InteractionUITemplate = nullptr;

    const Nodus::GuidEx& LastSelectedStory() const { return mLastSelectedStory; }
    void SetLastSelectedStory(const Nodus::GuidEx& story) { mLastSelectedStory = story; }
    // Chosen on the panel: remembered in progress too.
    void ChangeLastSelectedStory(const Nodus::GuidEx& story);
    void InsertCartridge(const HeroMisc::StoryChipInventoryItem& card);

    Core::Gameplay::ILentPanel* GetInteractionInterface(const void* sender) override;
    void ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) override;

    void OnManagedEnable() override;

    static void Declare(ClassTable& table);

private:
    Nodus::GuidEx mLastSelectedStory;
    Core::Gameplay::IStoryChipReaderPanel* mUIInstance = nullptr;
};

// Takes the hero's code cards; its panel shows the digits they reveal.
class CodeChipReaderModel : public ChipReaderModel {
public:
    // Editor-set.
    Core::Gameplay::ICodeChipReaderPanel* InteractionUITemplate = nullptr;

    void InsertCartridge(const HeroMisc::CodeChipInventoryItem& card);

    Core::Gameplay::ILentPanel* GetInteractionInterface(const void* sender) override;
    void ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) override;

    static void Declare(ClassTable& table);

private:
    Core::Gameplay::ICodeChipReaderPanel* mUIInstance = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
