/*
 * Builds a gate's entries and help characters from its lists, then judges from the player's
 * progress whether the gate is open. ManualAwake clones the templates and stores each clone with
 * its info; IsComplete walks those pairs, sets their looks and returns the result. UpdateSkin
 * doesn't work that result out but takes it as an argument and poses the lock groups and the clip.
 * ManualAwake has to come first: without its pairs, a gate with an empty UnlockId would count as
 * open.
 */
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/definitions/UISeparator_HelpersDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem_HelpItem.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "host/animation/Animation.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/ui/CanvasRenderer.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

#include <algorithm>

namespace Assets::Scripts::Core::UI {
namespace UILevelSelector_SeparatorItemMake {

// Keeps the template's concrete type, so callers can use the repair and code entries' own setters.
// A missing template gives null; a missing root makes the clone without a parent.
template <class Entry> Entry* MakeEntry(const Entry* entryTemplate, Host::RectTransform* root) {
    if (entryTemplate == nullptr) return nullptr;
    return Host::Instantiate(*entryTemplate, root != nullptr ? &root->transform() : nullptr, false);
}

} // namespace UILevelSelector_SeparatorItemMake

// The table is built on the first call and shared afterwards. The member Type goes by the name
// ItemType in it.
const RecordFields<UILevelSelector_SeparatorItem::ItemInfo>& UILevelSelector_SeparatorItem::ItemInfo::Fields() {
    static const RecordFields<ItemInfo> fields = RecordFields<ItemInfo>()
                                                     .Field("ItemType", &ItemInfo::Type)
                                                     .Field("ItemId", &ItemInfo::ItemId)
                                                     .Field("ItemConvoyedId", &ItemInfo::ItemConvoyedId)
                                                     .Field("ItemRepairId", &ItemInfo::ItemRepairId);
    return fields;
}

const RecordFields<UILevelSelector_SeparatorItem::HelpItemInfo>&
UILevelSelector_SeparatorItem::HelpItemInfo::Fields() {
    static const RecordFields<HelpItemInfo> fields = RecordFields<HelpItemInfo>()
                                                         .Field("HelpItemId", &HelpItemInfo::HelpItemId)
                                                         .Field("CompleteId", &HelpItemInfo::CompleteId);
    return fields;
}

void UILevelSelector_SeparatorItem::ManualAwake() {
    using UILevelSelector_SeparatorItemMake::MakeEntry;
    mOpenClipCache = Effects::AnimationClipCache(Animation, OpenClip);
    GameContext& game = GameContext::Current();
    for (const ItemInfo& info : Items) {
        UILevelSelector_SeparatorItem_Item* entry = nullptr;
        // A break inside a case leaves only the switch. An entry whose definition isn't found is
        // therefore still stored below, without the details that would have come from it.
        switch (info.Type) {
        case ItemType::QuestItem: {
            entry = MakeEntry(QuestItemTemplate, ItemsRoot);
            if (entry == nullptr) break;
            QuestItemsDefines* quests = game.QuestItems();
            auto* desc = quests != nullptr ? const_cast<QuestItemsDefines::ItemsDefineDesc*>(quests->TryGet(info.ItemId))
                                           : nullptr;
            entry->SetIcon(desc != nullptr ? desc->UIIcon.Value() : nullptr);
            break;
        }
        case ItemType::RepairItem: {
            UILevelSelector_SeparatorItem_RepairItem* repair = MakeEntry(RepairItemTemplate, ItemsRoot);
            // Assigned before the definitions are checked, so the entry is kept even when there is
            // no cost to set.
            entry = repair;
            const DefaultTemplatesLinker* definitions = game.Definitions();
            if (repair != nullptr && definitions != nullptr && definitions->RepairDefines != nullptr)
                repair->SetRepairCost(definitions->RepairDefines->Get(info.ItemId).Cost);
            break;
        }
        case ItemType::CodeItem: {
            UILevelSelector_SeparatorItem_CodeItem* code = MakeEntry(CodeItemTemplate, ItemsRoot);
            entry = code;
            const DefaultTemplatesLinker* definitions = game.Definitions();
            CodeChipsItemsDefines* cards = definitions != nullptr ? definitions->CodeChipsItemsDefines : nullptr;
            if (code == nullptr || cards == nullptr) break;
            const auto card = std::find_if(cards->Items.begin(), cards->Items.end(),
                                           [&info](const auto& item) { return item.Id == info.ItemId; });
            if (card == cards->Items.end()) break;
            // Icon, mask and colour belong to the card's type, not to the card. If the type isn't
            // found, the clone keeps its template's look but still gets its digit.
            if (auto* kind = const_cast<CodeChipsItemsDefines::TypeDefineDesc*>(cards->GetTypeDefine(card->CodeType))) {
                code->SetIcon(kind->UIIcon.Value());
                if (code->MaskImg != nullptr) {
                    code->MaskImg->sprite = kind->UIIconColorMask.Value();
                    code->MaskImg->color = Effects::ComponentWithColorGroup::ToColor(kind->Color);
                }
            }
            // The digit is looked up by the card's position in the list: the third card asks for
            // index 2. Reordering the list changes which digit a card shows.
            code->SetCodeValue(game.Progress().GetCodeDigitValue(static_cast<std::int32_t>(card - cards->Items.begin())));
            break;
        }
        }
        if (entry != nullptr) mItemInstances.emplace_back(info, entry);
    }
    // Clones are stored in the order of HelpItems, which IsComplete relies on to reveal the
    // characters one after another. A character without a definition or a template is skipped.
    for (const HelpItemInfo& info : HelpItems) {
        if (HelpersDefines == nullptr) break;
        const auto desc = std::find_if(HelpersDefines->ItemDesc.begin(), HelpersDefines->ItemDesc.end(),
                                       [&info](const auto& item) { return item.Id == info.HelpItemId; });
        if (desc == HelpersDefines->ItemDesc.end() || desc->UIHelperTemplate == nullptr) continue;
        Host::SceneObject* made = Host::Instantiate(
            *desc->UIHelperTemplate, HelpItemPanel != nullptr ? &HelpItemPanel->transform() : nullptr,
            false);
        if (auto* helper = made->GetComponent<UILevelSelector_SeparatorItem_HelpItem>())
            mHelpItemInstances.emplace_back(info, helper);
    }
}

// More than a query: each call tints the gate and sets the looks of its entries and help
// characters again.
bool UILevelSelector_SeparatorItem::IsComplete() {
    ProgressManager& progress = GameContext::Current().Progress();
    const bool available = AvailableId == Nodus::GuidEx::Empty || progress.IsQuestCompleted(AvailableId);
    // The tint goes first, so any colour an entry's SetSkin applies afterwards stands.
    for (Host::CanvasRenderer* renderer : sceneObject().GetComponentsInChildren<Host::CanvasRenderer>(true))
        renderer->color = available ? AvailableColor : NotAvailableColor;

    // Starts true, so a gate without entries and without an UnlockId is open.
    bool allComplete = true;
    for (const auto& [info, entry] : mItemInstances) {
        // While the gate isn't available, its entries keep this state whatever their own progress,
        // and a single one is enough to make allComplete false.
        SeparatorItem_Item_State state = SeparatorItem_Item_State::NotAvailable;
        if (available) {
            bool complete = false;
            // The key differs by type: quest items and repairs are checked by ItemConvoyedId, code
            // cards by ItemId. A repair has to be in the Works state and a card has to be Read.
            switch (info.Type) {
            case ItemType::QuestItem: complete = progress.IsQuestCompleted(info.ItemConvoyedId); break;
            case ItemType::RepairItem: complete = progress.GetRepairState(info.ItemConvoyedId) == RepairState::Works; break;
            case ItemType::CodeItem: complete = progress.GetStoryState(info.ItemId) == CardState::Read; break;
            }
            state = complete ? SeparatorItem_Item_State::Complete : SeparatorItem_Item_State::NotComplete;
        }
        if (state != SeparatorItem_Item_State::Complete) allComplete = false;
        entry->SetSkin(state);
    }
    // With an UnlockId that quest alone decides; the entries' states then affect only their looks.
    const bool open = UnlockId == Nodus::GuidEx::Empty ? allComplete : progress.IsQuestCompleted(UnlockId);

    // A character shows only if the gate is open and those before it are done. With the first done
    // and the next two not, the first and second show and the third stays hidden. A closed gate
    // hides them all.
    bool earlierDone = true;
    for (const auto& [info, helper] : mHelpItemInstances) {
        const bool done = progress.IsQuestCompleted(info.CompleteId);
        helper->SetActive(open && earlierDone);
        helper->SetSkin(done ? SeparatorItem_HelpItem_State::Complete : SeparatorItem_HelpItem_State::NotComplete);
        earlierDone = earlierDone && done;
    }
    return open;
}

void UILevelSelector_SeparatorItem::UpdateSkin(bool isComplete, bool justOpen) {
    if (LockGroup != nullptr) LockGroup->SetActive(!isComplete);
    if (UnlockGroup != nullptr) UnlockGroup->SetActive(isComplete);
    // Stopped before the clip is touched, or a running opening would overwrite the pose on its
    // next frame.
    StopRoutine(mOpeningRoutine);
    // justOpen matters only for an open gate; a closed one is always frozen at its start. The
    // return keeps the freeze below from halting the animation just started.
    if (isComplete && justOpen) {
        mOpenClipCache.SetNormalizedTime(0.0f);
        mOpenClipCache.SetSpeedScale(1.0f);
        mOpeningRoutine = StartRoutine(OpeningAnimation());
        return;
    }
    // Playing rewinds the clip: it is frozen at one end afterwards.
    mOpenClipCache.Play();
    mOpenClipCache.SetSpeedScale(0.0f);
    mOpenClipCache.SetNormalizedTime(isComplete ? 1.0f : 0.0f);
}

Host::Routine UILevelSelector_SeparatorItem::OpeningAnimation() {
    mOpenClipCache.Play();
    mOpenClipCache.SetSpeedScale(1.0f);
    // Read once, before the first frame; the loop then divides by it, and with a length of 0 its
    // body never runs.
    const float length = mOpenClipCache.Length();
    // A clip without length has nothing to play: it shows its end at once.
    for (float t = 0.0f; t < length; t += ApplicationController::ClampedUnscaledDeltaTime()) {
        mOpenClipCache.SetNormalizedTime(t / length);
        co_await Host::NextFrame{};
    }
    mOpenClipCache.SetNormalizedTime(1.0f);
}

// Items and HelpItems hold records whose own field names come from their Fields(). The instance
// lists, clip cache and routine handle are left out because ManualAwake and UpdateSkin fill them
// at run time.
void UILevelSelector_SeparatorItem::Declare(ClassTable& table) {
    using Gate = UILevelSelector_SeparatorItem;
    table.Class<Gate, UIItem>("UILevelSelector_SeparatorItem")
        .Field("MyRectTransform", &Gate::MyRectTransform)
        .Field("UnlockId", &Gate::UnlockId)
        .Field("AvailableId", &Gate::AvailableId)
        .Field("Items", &Gate::Items)
        .Field("QuestItemTemplate", &Gate::QuestItemTemplate)
        .Field("RepairItemTemplate", &Gate::RepairItemTemplate)
        .Field("CodeItemTemplate", &Gate::CodeItemTemplate)
        .Field("HelpItems", &Gate::HelpItems)
        .Field("HelpItemPanel", &Gate::HelpItemPanel)
        .Field("ItemsRoot", &Gate::ItemsRoot)
        .Field("LockGroup", &Gate::LockGroup)
        .Field("UnlockGroup", &Gate::UnlockGroup)
        .Field("AvailableColor", &Gate::AvailableColor)
        .Field("NotAvailableColor", &Gate::NotAvailableColor)
        .Field("Animation", &Gate::Animation)
        .Field("OpenClip", &Gate::OpenClip)
        .Field("HelpersDefines", &Gate::HelpersDefines);
}

} // namespace Assets::Scripts::Core::UI
