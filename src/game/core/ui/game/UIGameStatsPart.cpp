/*
 * Keeps the play screen's timer, currency count, loot icon row and secret label up to date. OnShow
 * takes the hero from the owner's level, subscribes to its events and makes a first pass over the
 * inventory; after that the inventory event adds and removes icons and binds the currency counter,
 * until the hero's destruction starts or OnDeactivate lets go of it. The timer is polled instead:
 * Update reads the level's step time and rewrites the text when the whole second changes. The
 * pulse and the label are small components that are enabled on request and disable themselves once
 * their time has run out.
 */
#include "game/core/ui/game/UIGameStatsPart.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/effects/ComponentWithColorGroup.h"
#include "game/levelobjects/models/heromisc/CodeChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/EquipmentInventoryItem.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/QuestItemInventoryItem.h"
#include "game/levelobjects/models/heromisc/StoryChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <string>

namespace Assets::Scripts::Core::UI {
namespace UIGameStatsPartFile {

using namespace LevelObjects::Models::HeroMisc;

// Lets the timer text be written digit by digit into a fixed buffer, without formatting a string;
// an index must lie in 0 to 9.
constexpr std::array<char, 10> NumeralAsChar{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

float ScaledDeltaTime() {
    return Host::Engine::Current().time().deltaTime();
}

// Gives null both for a missing owner and for an owner without a level, so callers need a single
// check.
Gameplay::Level* StatsLevelOf(const UIGamePanel* owner) {
    return owner != nullptr ? owner->TargetLevel() : nullptr;
}

// Null only when there is no owner or no level; once a level exists the game is taken by
// reference, so the pointer is valid.
GameContext* GameOf(const UIGamePanel* owner) {
    const Gameplay::Level* level = StatsLevelOf(owner);
    return level != nullptr ? &level->Services().RequireGame() : nullptr;
}

} // namespace UIGameStatsPartFile

using namespace UIGameStatsPartFile;

// Called during a running pulse, this starts it again from time zero instead of adding a second
// pulse on top.
void UIScaleEffect::Activate() {
    SetEnabled(true);
    mTimer = 0.0f;
}

// Two linear ramps that meet at half the duration. With Duration 0.1 and Factor 1.2 the half is
// 0.05: time 0.025 gives 1.1, 0.05 gives 1.2, 0.075 gives 1.1 again, and from 0.1 on the clamp
// holds the result at 1.
float UIScaleEffect::ScaleAt(float time) const {
    const float half = Duration / 2.0f;
    // Without a duration the pulse is over at once.
    if (!(half > 0.0f)) return 1.0f;
    if (time < half) return 1.0f + std::clamp(time / half, 0.0f, 1.0f) * (Factor - 1.0f);
    return Factor + (1.0f - Factor) * std::clamp((time - half) / half, 0.0f, 1.0f);
}

void UIScaleEffect::Update() {
    mTimer += ScaledDeltaTime();
    const float scale = ScaleAt(mTimer);
    // The scale is written before the end is tested, so the frame that finishes the pulse still
    // puts the transform back to 1 and does not leave it enlarged.
    if (Transform != nullptr) Transform->SetLocalScale({scale, scale, scale});
    const float half = Duration / 2.0f;
    // Written as the same difference that ScaleAt divides by half, so the component stops exactly
    // when that ramp has reached its clamp. A zero duration ends the pulse on its first update.
    if (!(half > 0.0f) || mTimer - half >= half) SetEnabled(false);
}

// mTimer is left out of the table: it is run-time state that Activate resets.
void UIScaleEffect::Declare(ClassTable& table) {
    table.Class<UIScaleEffect>("UIScaleEffect")
        .Field("Duration", &UIScaleEffect::Duration)
        .Field("Factor", &UIScaleEffect::Factor)
        .Field("Transform", &UIScaleEffect::Transform);
}

// Outline and icon share one sprite, so the outline follows the icon's shape.
void UIGameStatsPanel_LootItemView::Icon(Host::Sprite* sprite) {
    if (StrokeImg != nullptr) StrokeImg->sprite = sprite;
    if (IconImg != nullptr) IconImg->sprite = sprite;
}

// A null sprite is stored too, not just ignored, and switches the mask's object off; a later call
// with a sprite switches it on again.
void UIGameStatsPanel_LootItemView::ColorMask(Host::Sprite* sprite) {
    if (ColorMaskImg == nullptr) return;
    ColorMaskImg->sprite = sprite;
    ColorMaskImg->sceneObject().SetActive(sprite != nullptr);
}

// Tints the mask alone; the icon and its outline keep their own colours.
void UIGameStatsPanel_LootItemView::Color(const Host::Color& color) {
    if (ColorMaskImg != nullptr) ColorMaskImg->color = color;
}

void UIGameStatsPanel_LootItemView::Declare(ClassTable& table) {
    table.Class<UIGameStatsPanel_LootItemView>("UIGameStatsPanel_LootItemView")
        .Field("RectTransform", &UIGameStatsPanel_LootItemView::RectTransform)
        .Field("StrokeImg", &UIGameStatsPanel_LootItemView::StrokeImg)
        .Field("IconImg", &UIGameStatsPanel_LootItemView::IconImg)
        .Field("ColorMaskImg", &UIGameStatsPanel_LootItemView::ColorMaskImg);
}

// Undoes what the end of Update did: the object is activated again, the component enabled, and the
// alpha, which the last fade left low, goes back to 1. A second secret found while the label is
// still up restarts its full view time.
void UIGameStatsPart_SecretFoundLabel::Show() {
    mTimer = 0.0f;
    sceneObject().SetActive(true);
    SetEnabled(true);
    Alpha(1.0f);
}

void UIGameStatsPart_SecretFoundLabel::Update() {
    mTimer += ScaledDeltaTime();
    if (mTimer < ViewTime) return;
    const float fading = mTimer - ViewTime;
    // With a FadeOutTime of zero this test fails at once, so the division below never sees a zero
    // and the label goes without a fade.
    if (fading < FadeOutTime) {
        Alpha(std::clamp(1.0f - fading / FadeOutTime, 0.0f, 1.0f));
        return;
    }
    // The alpha stays at its last faded value here; Show must set it to 1 before the label can be
    // seen again.
    sceneObject().SetActive(false);
    SetEnabled(false);
}

void UIGameStatsPart_SecretFoundLabel::Alpha(float alpha) {
    for (Host::Graphic* control : NestedControls)
        if (control != nullptr) control->color.a = alpha;
}

void UIGameStatsPart_SecretFoundLabel::Declare(ClassTable& table) {
    table.Class<UIGameStatsPart_SecretFoundLabel>("UIGameStatsPart_SecretFoundLabel")
        .Field("ViewTime", &UIGameStatsPart_SecretFoundLabel::ViewTime)
        .Field("FadeOutTime", &UIGameStatsPart_SecretFoundLabel::FadeOutTime)
        .Field("NestedControls", &UIGameStatsPart_SecretFoundLabel::NestedControls);
}

// The timer label has to be written here: ShowElapsedSeconds skips a value equal to the previous
// one, which starts at 0, so second 0 of the first run would not write "00:00" by itself.
void UIGameStatsPart::ManualAwake() {
    if (CurrencyTxt != nullptr) CurrencyTxt->text = DefaultCurrencyLabel;
    if (ElapsedTimeTxt != nullptr) ElapsedTimeTxt->text = DefaultElapsedTimeLabel;
}

// Without a level or hero nothing is subscribed, and OnInventoryChanged would return at once for
// lack of a hero.
void UIGameStatsPart::OnShow() {
    Gameplay::Level* level = StatsLevelOf(Owner);
    mTargetHero = level != nullptr ? level->Hero() : nullptr;
    if (mTargetHero == nullptr) return;
    mInventoryChanged = mTargetHero->OnInventoryChanged.Subscribe(
        [this](Item* item, InventoryChangingAction) { OnInventoryChanged(item); });
    // Drops the subscriptions and the currency item as soon as the hero starts to go; mTargetHero
    // itself is cleared in OnDeactivate.
    mStartDestruction = mTargetHero->OnStartDestruction.Subscribe([this](const auto*) { Unsubscribe(); });
    // While this is set, OnCountChanged writes the currency without a pulse, so opening the screen
    // does not look like a pickup. One call already reconciles the icons of the whole inventory;
    // the loop goes on over every item because the currency is bound only when the item passed in
    // is an EquipmentInventoryItem.
    mForceUpdateItems = true;
    // By index: a handler may not change the inventory, but a copy would allocate.
    for (std::size_t i = 0; mTargetHero != nullptr && i < mTargetHero->Inventory().size(); ++i)
        OnInventoryChanged(mTargetHero->Inventory()[i].get());
    mForceUpdateItems = false;
}

// A second call does nothing, as the hero is already null. The icons stay in the row until a later
// inventory pass finds their items gone.
void UIGameStatsPart::OnDeactivate() {
    if (mTargetHero == nullptr) return;
    Unsubscribe();
    mTargetHero = nullptr;
}

// Clearing mEquipmentInventoryItem matters as much as the resets: OnInventoryChanged binds a
// currency item only while this is null, so a pointer left here would keep the next hero's counter
// from being followed.
void UIGameStatsPart::Unsubscribe() {
    mCountChanged.Reset();
    mEquipmentInventoryItem = nullptr;
    mInventoryChanged.Reset();
    mStartDestruction.Reset();
}

// Compares addresses and does not look into the item. Null means the item has no icon, which
// OnInventoryChanged uses to avoid adding a second one.
UIGameStatsPanel_LootItemView* UIGameStatsPart::IconOf(const Item* item) const {
    const auto pair = std::find_if(mLootItems.begin(), mLootItems.end(),
                                   [item](const auto& entry) { return entry.first == item; });
    return pair != mLootItems.end() ? pair->second : nullptr;
}

// Each null argument has its own meaning: a null icon keeps the sprites the template came with, a
// null mask hides the mask image, and a null color keeps the template's tint. Without a template
// no entry is made, so the item counts as having no icon and is tried again on the next pass.
void UIGameStatsPart::AddIcon(Item* item, Host::Sprite* icon, Host::Sprite* mask, const Host::Color* color) {
    if (LootItemViewTemplate == nullptr) return;
    UIGameStatsPanel_LootItemView* view =
        Host::Instantiate(*LootItemViewTemplate, LootRoot != nullptr ? &LootRoot->sceneObject().transform() : nullptr,
                          false);
    if (icon != nullptr) view->Icon(icon);
    // Called even for null, unlike the icon, so that a mask left active in the template does not
    // show on an item that has none.
    view->ColorMask(mask);
    if (color != nullptr) view->Color(*color);
    // The entry must be in the list before LayOut, which takes both the count and the positions
    // from it.
    mLootItems.emplace_back(item, view);
    LayOut();
}

// Compares the whole inventory with the row instead of applying one change: items without an icon
// get one, icons without an item go, and then the currency is bound if needed. Repeated calls with
// the same inventory therefore change nothing in the row. The argument matters only for the
// currency step.
void UIGameStatsPart::OnInventoryChanged(Item* changed) {
    if (mTargetHero == nullptr) return;
    const auto& inventory = mTargetHero->Inventory();
    const GameContext* game = GameOf(Owner);
    if (game == nullptr) return;
    for (const auto& owned : inventory) {
        Item* item = owned.get();
        if (IconOf(item) != nullptr) continue;
        // Keys are tested first, so an item that matched both key and quest item would be drawn as
        // a key, with the colour group carried by the item itself.
        if (auto* key = dynamic_cast<KeyInventoryItem*>(item)) {
            // A key gets an icon even when no definition is found: the template's sprites stay,
            // the mask is hidden, and the entry still stands in the row.
            Host::Sprite* icon = nullptr;
            Host::Sprite* mask = nullptr;
            if (QuestItemsDefines* quests = game->QuestItems())
                if (auto* entry = const_cast<QuestItemsDefines::ItemsDefineDesc*>(quests->TryGet(key->Id()))) {
                    icon = entry->UIIcon.Value();
                    mask = entry->UIIconColorMask.Value();
                }
            const Host::Color color = Effects::ComponentWithColorGroup::ToColor(key->ColorGroup);
            AddIcon(item, icon, mask, &color);
        } else if (dynamic_cast<QuestItemInventoryItem*>(item) != nullptr) {
            // Unlike a key, a quest item takes its colour from the definition, so without one it
            // gets no icon at all.
            QuestItemsDefines* quests = game->QuestItems();
            if (auto* entry = quests != nullptr ? const_cast<QuestItemsDefines::ItemsDefineDesc*>(quests->TryGet(item->Id()))
                                                : nullptr) {
                const Host::Color color = Effects::ComponentWithColorGroup::ToColor(entry->Color);
                AddIcon(item, entry->UIIcon.Value(), entry->UIIconColorMask.Value(), &color);
            }
        } else if (dynamic_cast<StoryChipInventoryItem*>(item) != nullptr) {
            // The entry only names the story type; the sprite comes from that type. A missing
            // entry means no icon, while a missing type still adds one with the template's
            // sprites.
            StoriesItemsDefines* stories = game->Stories();
            if (const auto* entry = stories != nullptr ? stories->TryGet(item->Id()) : nullptr) {
                auto* type = const_cast<StoriesItemsDefines::TypeDefineDesc*>(stories->GetTypeDefine(entry->StoryType));
                AddIcon(item, type != nullptr ? type->UIIcon.Value() : nullptr, nullptr, nullptr);
            }
        } else if (dynamic_cast<CodeChipInventoryItem*>(item) != nullptr) {
            // Same path as for stories, from entry to type, but the type also supplies the mask
            // and its colour. An item that matches none of the four branches gets no icon.
            const DefaultTemplatesLinker* definitions = game->Definitions();
            CodeChipsItemsDefines* codes = definitions != nullptr ? definitions->CodeChipsItemsDefines : nullptr;
            if (const auto* entry = codes != nullptr ? codes->TryGet(item->Id()) : nullptr) {
                auto* type = const_cast<CodeChipsItemsDefines::TypeDefineDesc*>(codes->GetTypeDefine(entry->CodeType));
                if (type == nullptr) {
                    AddIcon(item, nullptr, nullptr, nullptr);
                } else {
                    const Host::Color color = Effects::ComponentWithColorGroup::ToColor(type->Color);
                    AddIcon(item, type->UIIcon.Value(), type->UIIconColorMask.Value(), &color);
                }
            }
        }
    }
    // Runs from the back because erasing shifts only the entries behind it, which were already
    // checked. With three icons and the middle item gone, index 2 is kept, index 1 is erased, the
    // old index 2 moves to 1, and index 0 comes next.
    for (std::size_t i = mLootItems.size(); i-- > 0;) {
        Item* item = mLootItems[i].first;
        const bool carried = std::any_of(inventory.begin(), inventory.end(),
                                         [item](const auto& owned) { return owned.get() == item; });
        if (carried) continue;
        // The view's object goes first, since the erased pair holds the pointer through which it
        // is reached.
        Host::Destroy(&mLootItems[i].second->sceneObject());
        mLootItems.erase(mLootItems.begin() + static_cast<std::ptrdiff_t>(i));
        LayOut();
    }
    // Binds once: while a currency item is held, later equipment changes pass by here and its
    // count arrives through OnCountChanged.
    if (dynamic_cast<EquipmentInventoryItem*>(changed) != nullptr && mEquipmentInventoryItem == nullptr) {
        // Takes the first EquipmentInventoryItem in inventory order, which need not be the one
        // that was passed in.
        const auto currency = std::find_if(inventory.begin(), inventory.end(), [](const auto& owned) {
            return dynamic_cast<EquipmentInventoryItem*>(owned.get()) != nullptr;
        });
        if (currency != inventory.end()) {
            mEquipmentInventoryItem = currency->get();
            // The subscription reports later changes only, so the present count is written by the
            // direct call that follows.
            mCountChanged = mEquipmentInventoryItem->OnCountChanged.Subscribe([this](Item* item) { OnCountChanged(item); });
            OnCountChanged(mEquipmentInventoryItem);
        }
    }
}

// The text is always replaced; the pulse is left out while OnShow makes its first pass.
void UIGameStatsPart::OnCountChanged(Item* item) {
    if (CurrencyTxt != nullptr) CurrencyTxt->text = std::to_string(item->AvailableCount());
    if (!mForceUpdateItems && CurrencyScaleEffect != nullptr) CurrencyScaleEffect->Activate();
}

// Places the icons from the left margin at the normal step and squeezes them evenly when they do
// not fit. In a row 400 wide with the default sizes, room is 300 and the step 90, so four icons
// stand at 10, 100, 190 and 280. A fifth does not fit, as 300 / 90 + 1 is about 4.3; the step
// becomes 300 / 4 = 75 and the last icon stands at 310.
void UIGameStatsPart::LayOut() {
    if (mLootItems.empty()) return;
    const float width = LootRoot != nullptr ? LootRoot->width() : 0.0f;
    // The distance available between the first and the last icon's positions: the width less both
    // margins and one icon.
    const float room = width - (MaxPadding.x + MinPadding.x) - LootItemSize.x;
    const std::size_t n = mLootItems.size();
    float step = LootItemSize.x + LootItemSpacing.x;
    // One icon keeps its place at the margin however narrow the row.
    if (n > 1 && room / step + 1.0f < static_cast<float>(n)) step = room / static_cast<float>(n - 1);
    // A view without a RectTransform is skipped but keeps its index, so its place in the row stays
    // empty.
    for (std::size_t i = 0; i < n; ++i)
        if (Host::RectTransform* rect = mLootItems[i].second->RectTransform)
            rect->anchoredPosition = {MinPadding.x + static_cast<float>(i) * step, MinPadding.y};
}

// Fills the digits around the fixed colon at index 2: 754 seconds give 1, 2, 3 and 4, that is
// "12:34". The minutes wrap after 99, so 6000 reads "00:00" again. Seconds must not be negative,
// since a negative remainder would index outside the digit table; Update checks this before
// calling.
void UIGameStatsPart::ShowElapsedSeconds(std::int32_t seconds) {
    // Update comes here every frame; this keeps the text from being assigned again until the
    // second changes.
    if (seconds == mPreviousElapsedSecondsValue) return;
    mPreviousElapsedSecondsValue = seconds;
    mElapsedTimeText[0] = NumeralAsChar[static_cast<std::size_t>(seconds / 600 % 10)];
    mElapsedTimeText[1] = NumeralAsChar[static_cast<std::size_t>(seconds / 60 % 10)];
    mElapsedTimeText[3] = NumeralAsChar[static_cast<std::size_t>(seconds / 10 % 6)];
    mElapsedTimeText[4] = NumeralAsChar[static_cast<std::size_t>(seconds % 10)];
    if (ElapsedTimeTxt != nullptr) ElapsedTimeTxt->text.assign(mElapsedTimeText.data(), mElapsedTimeText.size());
}

// The time comes from the level's step, not from a timer of this component, so showing the part
// late or again does not restart the count. The cast cuts the fraction: 12.9 shows as 12.
void UIGameStatsPart::Update() {
    const Gameplay::Level* level = StatsLevelOf(Owner);
    if (level == nullptr || level->Step() == nullptr) return;
    const float time = level->Step()->Time();
    if (time >= 0.0f) ShowElapsedSeconds(static_cast<std::int32_t>(time));
}

// Other modes leave the panel as it is; nothing here hides it.
void UIGameStatsPart::ChangeViewMode(UIGamePanel_ViewMode mode) {
    if (TimerPanelRoot != nullptr && mode == UIGamePanel_ViewMode::Normal) TimerPanelRoot->sceneObject().SetActive(true);
}

bool UIGameStatsPart::Visibility() const {
    return sceneObject().activeSelf();
}

void UIGameStatsPart::Visibility(bool visible) {
    sceneObject().SetActive(visible);
}

// The id is not used: any secret shows the same label, and a new one restarts it.
void UIGameStatsPart::ShowSecretFoundLabel(const Nodus::GuidEx& /*secretId*/) {
    if (SecretFoundLabel != nullptr) SecretFoundLabel->Show();
}

// Writes the same text as OnCountChanged, but from the saved progress and without a pulse, so
// whichever ran last is what the player sees.
void UIGameStatsPart::UpdateLoot() {
    GameContext* game = GameOf(Owner);
    if (CurrencyTxt != nullptr && game != nullptr) CurrencyTxt->text = std::to_string(game->Progress().GetCurrentLoot());
}

// The icon list, the hero and the subscriptions are not in the table; they are built up by OnShow
// and the events.
void UIGameStatsPart::Declare(ClassTable& table) {
    table.Class<UIGameStatsPart>("UIGameStatsPart")
        .Field("Owner", &UIGameStatsPart::Owner)
        .Field("TimerPanelRoot", &UIGameStatsPart::TimerPanelRoot)
        .Field("ElapsedTimeTxt", &UIGameStatsPart::ElapsedTimeTxt)
        .Field("CurrencyTxt", &UIGameStatsPart::CurrencyTxt)
        .Field("CurrencyScaleEffect", &UIGameStatsPart::CurrencyScaleEffect)
        .Field("LootRoot", &UIGameStatsPart::LootRoot)
        .Field("LootItemViewTemplate", &UIGameStatsPart::LootItemViewTemplate)
        .Field("SecretFoundLabel", &UIGameStatsPart::SecretFoundLabel)
        .Field("LootItemSize", &UIGameStatsPart::LootItemSize)
        .Field("LootItemSpacing", &UIGameStatsPart::LootItemSpacing)
        .Field("MinPadding", &UIGameStatsPart::MinPadding)
        .Field("MaxPadding", &UIGameStatsPart::MaxPadding);
}

} // namespace Assets::Scripts::Core::UI
