/*
 * Keeps the hero's inventory matched to the stored progress. Each progress change arrives with a
 * key, which is held against the tool, the head item, quest pairs, cards and currency; whichever
 * it concerns is added to or removed from the hero. On enable the known keys are replayed through
 * the same handler, which builds the inventory from scratch. In the other direction, going in
 * writes the cards and quest items carried back into progress. Most kinds are matched in the hub
 * only, so elsewhere the hero keeps what it picked up until then.
 */
#include "game/levelobjects/models/heromisc/HeroProgress.h"
#include "game/core/GameContext.h"
#include "nodus/base/Exceptions.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelServices.h"
#include "game/core/progress/PlaceInHub.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "host/content/ClassTableFields.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

namespace Progress = Core::CMDefines::Progress;
using Core::ProgressManager;
using Nodus::GuidEx;

namespace {

// A quest item (or a key) the hero carries while its quest is completed and the quest of handing it over is not.
struct QuestPair {
    // Serves three purposes: the quest to test, the key of the item's definition and the id of the
    // item in the inventory.
    GuidEx Carried;
    GuidEx GivenAway;
    // Selects a KeyInventoryItem, coloured from its definition, instead of a plain quest item.
    bool IsKey = false;
};

// Pairs 1 to 9 and 10 to 17 only in the hub, the fuses everywhere; each group in the handler's order.
const std::array<QuestPair, 9> HubPairsFirst{{
    {Progress::Events::BrokenCrestFound, Progress::Loot::Crest},
    {Progress::Part1::Glue::GumFound, Progress::Part1::Glue::GumConveyed},
    {Progress::Part1::Glue::PvaFound, Progress::Part1::Glue::PvaConveyed},
    {Progress::Part1::Glue::BlueDuctTapeFound, Progress::Part1::Glue::BlueDuctTapeConveyed},
    {Progress::Part1::WeldingMachine::CoolerFound, Progress::Part1::WeldingMachine::CoolerConveyed},
    {Progress::Part1::WeldingMachine::ElectrodesFound, Progress::Part1::WeldingMachine::ElectrodesConveyed},
    {Progress::Part1::WeldingMachine::TransistorFound, Progress::Part1::WeldingMachine::TransistorConveyed},
    {Progress::Events::OilerFound, Progress::Events::OilerConveyed},
    {Progress::Part1::Gas::ArgonFound, Progress::Part1::Gas::ArgonConveyed},
}};
// The first three Carried keys are also the GivenAway keys of the fuse pairs. When
// WiringCabinetRepairedR completes in the hub, this table can bring in the item of that id and
// FusePairs then takes the R fuse away, both from one change.
const std::array<QuestPair, 8> HubPairsSecond{{
    {Progress::Part2::Post::WiringCabinetRepairedR, Progress::Part2::Post::WiringCabinetRepairedRConfirm},
    {Progress::Part2::Post::WiringCabinetRepairedG, Progress::Part2::Post::WiringCabinetRepairedGConfirm},
    {Progress::Part2::Post::WiringCabinetRepairedB, Progress::Part2::Post::WiringCabinetRepairedBConfirm},
    {Progress::Part2::Materializer::CrucibleFound, Progress::Part2::Materializer::CrucibleConveyed},
    {Progress::Part2::Materializer::StabilizerFound, Progress::Part2::Materializer::StabilizerConveyed},
    {Progress::Part2::Materializer::SchemeFound, Progress::Part2::Materializer::SchemeConveyed},
    {Progress::Part2::Materializer::SplitterFound, Progress::Part2::Materializer::SplitterConveyed},
    {Progress::Part2::BackupKey::KeyFound, Progress::Part2::BackupKey::InsertKey, true},
}};
// Checked in every level, since a fuse can be received and used up outside the hub's rules.
const std::array<QuestPair, 3> FusePairs{{
    {Progress::Part2::Post::FuseReceivedR, Progress::Part2::Post::WiringCabinetRepairedR},
    {Progress::Part2::Post::FuseReceivedG, Progress::Part2::Post::WiringCabinetRepairedG},
    {Progress::Part2::Post::FuseReceivedB, Progress::Part2::Post::WiringCabinetRepairedB},
}};

// The cast also accepts derived kinds, and the result is a pointer into the hero's list, not a
// copy.
template <class Item> Item* FirstOf(const HeroModel& hero) {
    for (const auto& item : hero.Inventory())
        if (auto* found = dynamic_cast<Item*>(item.get())) return found;
    return nullptr;
}

template <class Item> Item* FirstWithId(const HeroModel& hero, const GuidEx& id) {
    for (const auto& item : hero.Inventory())
        if (auto* found = dynamic_cast<Item*>(item.get()); found != nullptr && found->Id() == id) return found;
    return nullptr;
}

// Ignores the kind, because a pair's item may be a key or a quest item.
InventoryItem* FirstWithId(const HeroModel& hero, const GuidEx& id) {
    for (const auto& item : hero.Inventory())
        if (item->Id() == id) return item.get();
    return nullptr;
}

// Null when the hero has no level, the level has no definitions or these hold no code cards;
// callers then skip the code cards.
const Core::CodeChipsItemsDefines* CodeCards(const HeroModel& hero) {
    const Core::Gameplay::Level* level = hero.Level();
    const Core::DefaultTemplatesLinker* definitions = level != nullptr ? level->Services().Definitions : nullptr;
    return definitions != nullptr ? definitions->CodeChipsItemsDefines : nullptr;
}

} // namespace

// Throws without a Model, so the handlers that tolerate a missing one test it before they come
// here.
Core::ProgressManager& HeroProgress::GameProgress() const {
    if (Model == nullptr) throw Nodus::NullReferenceException();
    return Model->Game().Progress();
}

void HeroProgress::OnManagedEnable() {
    // The progress object's event can reach this handler after the part has gone, so it goes
    // through a reference that is tested on each call.
    const Host::Ref<HeroProgress> self(this);
    mProgressChanged =
        GameProgress().OnProgressChanged().Subscribe([self](GuidEx key, Core::ProgressEventType type) {
            if (HeroProgress* part = self.get()) part->OnProgressChanged(key, type);
        });
    if (Model != nullptr && Model->InteractionPart != nullptr)
        mWentIn = Model->InteractionPart->OnWentIn.Subscribe([this] { InteractionPart_OnWentIn(); });
    // Runs after subscribing, so the inventory is filled at once and no change falls between the
    // first fill and the first event.
    InteractionPart_OnWentOut();
}

void HeroProgress::OnManagedDisable() {
    // From here on progress no longer alters the inventory; the items already carried stay.
    mProgressChanged.Reset();
    mWentIn.Reset();
}

// False without a model or level, which leaves the hub-only rules switched off.
bool HeroProgress::InHub() const {
    const Core::Gameplay::Level* level = Model != nullptr ? Model->Level() : nullptr;
    return level != nullptr && Core::PlaceInHub::IsLevelOfHub(level->Id());
}

// Each check ignores keys that do not concern it, so one change can touch several items or none.
// The checks compare the stored state with the inventory, which makes a repeated key harmless: the
// second pass finds nothing left to change.
void HeroProgress::OnProgressChanged(GuidEx key, Core::ProgressEventType) {
    if (Model == nullptr) return;
    UpdateTool(key);
    UpdateHeadItem(key);
    // Outside the hub a card or quest item just picked up is not yet recorded in progress;
    // applying these rules there could remove it again.
    if (InHub()) {
        for (const QuestPair& pair : HubPairsFirst) CheckPair(key, pair.Carried, pair.GivenAway, pair.IsKey);
        if (const Core::StoriesItemsDefines* stories = Model->Game().Stories())
            for (const auto& card : stories->Items) CheckCard(key, card.Id, true);
        if (const Core::CodeChipsItemsDefines* codes = CodeCards(*Model))
            for (const auto& card : codes->Items) CheckCard(key, card.Id, false);
        const auto& currency = Progress::QuestsRelatedToCurrency();
        // The whole amount is recomputed from progress, so several currency quests in a row do not
        // add up twice.
        if (std::find(currency.begin(), currency.end(), key) != currency.end()) UpdateCurrentLoot();
        for (const QuestPair& pair : HubPairsSecond) CheckPair(key, pair.Carried, pair.GivenAway, pair.IsKey);
    }
    for (const QuestPair& pair : FusePairs) CheckPair(key, pair.Carried, pair.GivenAway, pair.IsKey);
    // Applies in every level and reports both ways, found or no longer found.
    if (IsSecret(key)) Model->SecretFoundStateChanged(key, GameProgress().IsSecretFound(key));
}

void HeroProgress::UpdateTool(const GuidEx& key) {
    // GuidEx::Empty asks for a refresh whatever the key, as the replay on enable does.
    if (key != Progress::Loot::FermaGun && key != GuidEx::Empty) return;
    FermaGunInventoryItem* tool = FirstOf<FermaGunInventoryItem>(*Model);
    if (GameProgress().GetBoolVariable(Progress::Loot::FermaGun)) {
        // Added only when none is carried, since AddToInventory would store a second one as a
        // separate entry.
        if (tool == nullptr) Model->AddToInventory(std::make_unique<FermaGunInventoryItem>());
    } else if (tool != nullptr) {
        Model->RemoveFromInventory(tool);
    }
}

// Leaves the hero with either crest or hair, as the Crest variable says. The old one is taken out
// before the new one goes in, so listeners do not see both together.
void HeroProgress::UpdateHeadItem(const GuidEx& key) {
    if (key != Progress::Loot::Crest && key != GuidEx::Empty) return;
    if (GameProgress().GetBoolVariable(Progress::Loot::Crest)) {
        if (HairInventoryItem* hair = FirstOf<HairInventoryItem>(*Model)) Model->RemoveFromInventory(hair);
        if (FirstOf<CrestInventoryItem>(*Model) == nullptr) Model->AddToInventory(std::make_unique<CrestInventoryItem>());
    } else {
        if (CrestInventoryItem* crest = FirstOf<CrestInventoryItem>(*Model)) Model->RemoveFromInventory(crest);
        if (FirstOf<HairInventoryItem>(*Model) == nullptr) Model->AddToInventory(std::make_unique<HairInventoryItem>());
    }
}

// The item is carried exactly while the first quest is completed and the second is not. With
// neither completed it is removed, with only the first it is added, and with both it is removed
// again. Either key triggers the test.
void HeroProgress::CheckPair(const GuidEx& key, const GuidEx& carried, const GuidEx& givenAway, bool isKey) {
    if (key != carried && key != givenAway) return;
    const Core::QuestItemsDefines* quests = Model->Game().QuestItems();
    const auto* entry = quests != nullptr ? quests->TryGet(carried) : nullptr;
    // A pair without a quest item definition is left alone, so nothing is added or removed for it.
    if (entry == nullptr) return;
    InventoryItem* item = FirstWithId(*Model, carried);
    if (GameProgress().IsQuestCompleted(carried) && !GameProgress().IsQuestCompleted(givenAway)) {
        // Already carried; a second entry with the same id would otherwise be stored.
        if (item != nullptr) return;
        if (isKey) {
            auto keyItem = std::make_unique<KeyInventoryItem>(carried);
            // Set before the item is handed over, so listeners of the Add event already see the
            // colour.
            keyItem->ColorGroup = entry->Color;
            Model->AddToInventory(std::move(keyItem));
        } else {
            Model->AddToInventory(std::make_unique<QuestItemInventoryItem>(carried));
        }
    } else if (item != nullptr) {
        Model->RemoveFromInventory(item);
    }
}

// Story and code cards share one state lookup and differ only in the item class. Any state other
// than Collected, such as one set after the card is handed in, takes the card away.
void HeroProgress::CheckCard(const GuidEx& key, const GuidEx& card, bool story) {
    if (key != card) return;
    // Searched by class as well as id, so an item of another kind with the same id does not count
    // as the card.
    InventoryItem* carried = story ? static_cast<InventoryItem*>(FirstWithId<StoryChipInventoryItem>(*Model, card))
                                   : static_cast<InventoryItem*>(FirstWithId<CodeChipInventoryItem>(*Model, card));
    if (GameProgress().GetStoryState(card) == Core::CardState::Collected) {
        if (carried != nullptr) return;
        if (story)
            Model->AddToInventory(std::make_unique<StoryChipInventoryItem>(card));
        else
            Model->AddToInventory(std::make_unique<CodeChipInventoryItem>(card));
    } else if (carried != nullptr) {
        Model->RemoveFromInventory(carried);
    }
}

// With 5 in progress, a total of 4 and one unit in use, the change is 5 + 1 - 4 = 2, giving a
// total of 6 of which 5 are available. With 3 in progress, a total of 5 and none in use, it is -2.
// The sum is made in 64 bits, so the added unit cannot overflow.
void HeroProgress::UpdateCurrentLoot() {
    const std::int32_t loot = GameProgress().GetCurrentLoot();
    if (EquipmentInventoryItem* currency = FirstOf<EquipmentInventoryItem>(*Model)) {
        // The available count, which leaves out a unit in use, becomes the total.
        const std::int64_t change =
            static_cast<std::int64_t>(loot) + (currency->IsUsing() ? 1 : 0) - currency->Count();
        if (change > 0)
            currency->IncreaseCount(static_cast<std::int32_t>(change));
        else if (change < 0)
            currency->DecreaseCount(static_cast<std::int32_t>(-change));
    } else {
        // Also added when the amount is zero, so later changes find an entry to adjust.
        Model->AddToInventory(std::make_unique<EquipmentInventoryItem>(loot));
    }
}

// Rebuilds everything by replaying keys through OnProgressChanged. It is called on enable, and
// since each check is repeatable it may run over an inventory that is already filled.
void HeroProgress::InteractionPart_OnWentOut() {
    if (Model == nullptr) return;
    // Done directly, because the replay below reaches the currency only if one of its quests is
    // among the replayed keys.
    if (InHub()) UpdateCurrentLoot();
    // Refreshes the tool and the head item, whose keys need not be among those replayed below.
    OnProgressChanged(GuidEx::Empty, Core::ProgressEventType::Normal);
    const Core::QuestItemsDefines* quests = Model->Game().QuestItems();
    for (const auto* list : {&Progress::AvailableQuests(), &Progress::AvailableEvents()})
        for (const auto& entry : *list)
            if (quests != nullptr && quests->TryGet(entry.Key) != nullptr)
                OnProgressChanged(entry.Key, Core::ProgressEventType::Normal);
    if (const Core::StoriesItemsDefines* stories = Model->Game().Stories())
        for (const auto& card : stories->Items) OnProgressChanged(card.Id, Core::ProgressEventType::Normal);
    if (const Core::CodeChipsItemsDefines* codes = CodeCards(*Model))
        for (const auto& card : codes->Items) OnProgressChanged(card.Id, Core::ProgressEventType::Normal);
}

// The reverse direction: what the hero carries becomes progress. This is where cards found outside
// the hub turn into Collected, the state CheckCard needs to keep them.
void HeroProgress::InteractionPart_OnWentIn() {
    if (Model == nullptr) return;
    std::vector<GuidEx> stories;
    std::vector<GuidEx> codes;
    std::vector<GuidEx> quests;
    // Ids are copied rather than items, since a write below can remove an entry and shift the list
    // being walked.
    for (const auto& item : Model->Inventory()) {
        if (dynamic_cast<const StoryChipInventoryItem*>(item.get()) != nullptr) stories.push_back(item->Id());
        if (dynamic_cast<const CodeChipInventoryItem*>(item.get()) != nullptr) codes.push_back(item->Id());
        if (dynamic_cast<const QuestItemInventoryItem*>(item.get()) != nullptr) quests.push_back(item->Id());
    }
    // Each write may change the inventory through the change handler: the lists were taken first.
    for (const GuidEx& card : stories) GameProgress().SetStoryState(card, Core::CardState::Collected);
    // Code cards go through SetStoryState too, matching the shared lookup in CheckCard.
    for (const GuidEx& card : codes) GameProgress().SetStoryState(card, Core::CardState::Collected);
    for (const GuidEx& quest : quests) GameProgress().CompleteQuest(quest);
}

bool HeroProgress::IsSecret(const GuidEx& key) {
    // The list can be missing, in which case no key is a secret.
    const Progress::RegistryList secrets = Progress::GetSecrets();
    return secrets != nullptr && std::any_of(secrets->begin(), secrets->end(),
                                             [&key](const Core::ProgressRegistryEntry& entry) { return entry.Key == key; });
}

void HeroProgress::Declare(ClassTable& table) {
    // The name is what stored content refers to, so renaming the member must leave this string as
    // it is.
    table.Class<HeroProgress>("HeroProgress").Field("Model", &HeroProgress::Model);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
