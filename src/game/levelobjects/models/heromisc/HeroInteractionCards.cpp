/*
 * Runs the coroutine in which the hero feeds matching cards from the inventory into a card reader
 * and then waits on the panel the reader lends. After the turn and the first part of the use
 * gesture it gathers the cards of one kind, flies each over the dialog layer where there is one,
 * inserts it and pauses. Then it borrows the reader's panel, shows it through the interface root
 * and idles until the panel reports being hidden. The hero, the reader or a card may go away
 * during a wait, so they are looked up again before each card is handed over.
 */
#include "game/core/gameplay/IDialogLayer.h"
#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/gameplay/ILentPanel.h"
#include "game/core/gameplay/ILevelInterface.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelServices.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "host/platform/Logger.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <vector>

// The hero's reading at the card readers.
namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

namespace Interactive = Static::Interactive;

namespace {

// Flight time of one card, and the pause after it is in.
constexpr float CardTime = 0.5f;

} // namespace

// Named, not file-local: the reading's coroutine frame holds one.
namespace CardReading {

// The reading lasts until the lent panel is hidden; the handler goes with the reading however it ends.
class HideWatch {
public:
    // Set by the panel's hide event, or directly when showing the panel fails; either one ends the
    // wait loop.
    bool Hidden = false;

    HideWatch() = default;
    // The callback captures this, so a copy would leave a subscription writing to the wrong
    // object.
    HideWatch(const HideWatch&) = delete;
    HideWatch& operator=(const HideWatch&) = delete;

    void Watch(Core::Gameplay::ILentPanel& panel) {
        mHide = panel.HideEvent().Subscribe([this](Core::UI::UIPanel*) { Hidden = true; });
    }
    void Forget() { mHide.Reset(); }

private:
    Nodus::Subscription mHide;
};

} // namespace CardReading

namespace {

// The story flag picks the kind, and the dynamic casts also accept classes derived from it.
bool IsCard(const InventoryItem& item, bool story) {
    return story ? dynamic_cast<const StoryChipInventoryItem*>(&item) != nullptr
                 : dynamic_cast<const CodeChipInventoryItem*>(&item) != nullptr;
}

// Whether the item is still one of the hero's, found by address alone: a card taken meanwhile is not read.
bool Carries(const HeroModel& hero, const InventoryItem* item) {
    // Only addresses are compared and the item is not dereferenced, so the pointer may belong to
    // an item that no longer exists.
    const auto& inventory = hero.Inventory();
    return std::any_of(inventory.begin(), inventory.end(), [item](const auto& held) { return held.get() == item; });
}

// Any missing link in the chain gives null, and the reading then goes on without the flight.
Core::Gameplay::IDialogLayer* DialogPartOf(const HeroModel& hero) {
    Core::Gameplay::Level* level = hero.Level();
    Core::Gameplay::ILevelInterface* part = level != nullptr ? level->InterfacePart() : nullptr;
    return part != nullptr ? part->Dialogs() : nullptr;
}

// The reader's own type decides the overload. The reference casts throw std::bad_cast on a card of
// the other kind, and a reader of neither type takes nothing.
void Insert(HeroModel& hero, Interactive::ChipReaderModel& reader, const InventoryItem& card) {
    if (auto* story = dynamic_cast<Interactive::StoryChipReaderModel*>(&reader))
        hero.InsertCartridge(*story, dynamic_cast<const StoryChipInventoryItem&>(card));
    else if (auto* code = dynamic_cast<Interactive::CodeChipReaderModel*>(&reader))
        hero.InsertCartridge(*code, dynamic_cast<const CodeChipInventoryItem&>(card));
}

} // namespace

Host::Routine HeroInteraction::ReadCards(Interactive::ChipReaderModel* reader, HeroInteractionType type) {
    // The raw pointer serves only up to the first wait; after it the reader may be gone, so later
    // steps go through this reference.
    Host::Ref<Interactive::ChipReaderModel> target(reader);
    const bool story = type == HeroInteractionType::ReadStoryChips;
    SetBegin();
    InputHold hold(Model);
    co_await Host::WaitForSeconds{TurnTimeTo(reader->InteractionPoint())};
    Announce(target.get(), type);
    // The gesture is split around the reading: with a time of 2 s and an offset of 0.25, 0.5 s
    // pass here and 1.5 s after the panel closes.
    co_await Host::WaitForSeconds{UseLevelSelectorTime * UseLevelSelectorActionOffset};

    // A snapshot is taken because the inventory may change during the waits, which would
    // invalidate an iterator into it.
    std::vector<const InventoryItem*> cards;
    if (Model != nullptr)
        for (const auto& item : Model->Inventory())
            if (IsCard(*item, story)) cards.push_back(item.get());
    for (const InventoryItem* card : cards) {
        if (Model == nullptr || !target || !Carries(*Model, card)) continue;
        const Nodus::GuidEx id = card->Id();
        if (Core::Gameplay::IDialogLayer* dialog = DialogPartOf(*Model)) {
            Host::Transform* from = Model->GetSpeechAnchor();
            Host::Transform* to = target->InteractionAnchor;
            if (story)
                co_await dialog->TransferStoryCard(from, to, id, CardTime);
            else
                co_await dialog->TransferCodeCard(from, to, id, CardTime);
        }
        Interactive::ChipReaderModel* now = target.get();
        // Checked a second time because the flight suspends; a lost card is skipped and the rest
        // still go in.
        if (Model == nullptr || now == nullptr || !Carries(*Model, card)) continue;
        Insert(*Model, *now, *card);
        co_await Host::WaitForSeconds{CardTime};
    }

    CardReading::HideWatch watch;
    Host::Ref<Core::Gameplay::ILentPanel> lent;
    // A coroutine cannot wait inside a catch handler, so a failure is logged and marked as hidden,
    // and the ordinary ending below still runs.
    try {
        Interactive::ChipReaderModel* now = target.get();
        if (now == nullptr || Model == nullptr) throw Nodus::NullReferenceException();
        lent = now->GetInteractionInterface(this);
        Core::Gameplay::ILentPanel* panel = lent.get();
        if (panel == nullptr) throw Nodus::InvalidOperationException("the reader lent no panel");
        // Subscribed before the panel is shown, so a hide raised while showing it is not missed.
        watch.Watch(*panel);
        Core::Gameplay::Level* level = Model->Level();
        Core::Gameplay::IInterfaceRoot* root = level != nullptr ? level->Services().InterfaceRoot() : nullptr;
        if (root == nullptr) throw Nodus::NullReferenceException();
        root->ShowLentPanel(*panel, level->InterfacePart(), this);
    } catch (...) {
        Host::LogException(std::current_exception(), this);
        watch.Hidden = true;
    }
    while (!watch.Hidden) co_await Host::NextFrame{};
    watch.Forget();
    // A panel already lent goes back even when showing it failed, provided both it and the reader
    // still exist.
    if (Core::Gameplay::ILentPanel* panel = lent.get())
        if (Interactive::ChipReaderModel* now = target.get()) now->ReturnInteractionInterface(panel);
    co_await Host::WaitForSeconds{UseLevelSelectorTime * (1.0f - UseLevelSelectorActionOffset)};
    hold.Release();
    Announce(nullptr, HeroInteractionType::None);
    SetEnd();
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
