#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::Core {
class ProgressManager;
}

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

class HeroInteraction;

// The hero's progress mirror, beside the hero model: what the hero carries follows the player's progress
// (the tool, the head item; in the hub the loot total, the quest items being carried home and the cards),
// and what it picked up in a play level counts for the progress only once it walks in through a door.
class HeroProgress : public Host::SceneComponent, public Common::ISecondary {
public:
    // Editor-set.
    HeroModel* Model = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    // The change handler; the event type plays no part.
    void OnProgressChanged(Nodus::GuidEx key, Core::ProgressEventType eventType);
    // The full synchronisation, run at enable.
    void InteractionPart_OnWentOut();
    // The commit: carried cards become Collected, carried quest items complete their quests.
    void InteractionPart_OnWentIn();

    static bool IsSecret(const Nodus::GuidEx& key);

    static void Declare(ClassTable& table);

private:
    // The progress of the hero's game.
    Core::ProgressManager& GameProgress() const;
    bool InHub() const;
    void UpdateTool(const Nodus::GuidEx& key);
    void UpdateHeadItem(const Nodus::GuidEx& key);
    void CheckPair(const Nodus::GuidEx& key, const Nodus::GuidEx& carried, const Nodus::GuidEx& givenAway,
                   bool isKey);
    void CheckCard(const Nodus::GuidEx& key, const Nodus::GuidEx& card, bool story);
    void UpdateCurrentLoot();

    Nodus::Subscription mProgressChanged;
    Nodus::Subscription mWentIn;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
