/*
 * Runs the level map screen. OnCreated makes a button for each anchor and links them for
 * navigation; Show subscribes to the Selector and applies its current state. Access changes update
 * the skins of buttons, gates and markers, while a destination change selects a button, and
 * OnSelectableChanged then scrolls to it and fills the info pane. The last seen access states live
 * in UILevelSelectorPanelState within the game context, which is how newly opened levels and gates
 * are recognised.
 */
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserLevelInfo.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UINavigation.h"
#include "game/core/ui/common/UITickerEffect.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/levelselect/LevelPreviewGenerator.h"
#include "game/core/ui/levelselect/LevelStatsInfo.h"
#include "game/core/ui/levelselect/SessionStats.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/core/ui/levelselect/UILevelSelector_PlotItem.h"
#include "game/core/ui/levelselect/UILevelSelector_SeparatorItem.h"
#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Assets::Scripts::Core::UI {
namespace UILevelSelectorPanelMask {

// Widened before taking the absolute value, since the lowest 32-bit number has no positive 32-bit
// counterpart. The 64-bit result also keeps width times height from overflowing.
std::int64_t Side(std::int32_t length) {
    return std::llabs(static_cast<std::int64_t>(length));
}

// A side of a preview sprite's picture in texels, at least one.
std::int32_t TexelSide(int textureSide, float rectSide) {
    // The texture's own size wins. Otherwise the rectangle's side is rounded, so 127.6 gives 128,
    // but only within 1 to MaxSize; anything else, NaN included, gives 1.
    if (textureSide > 0) return textureSide;
    return rectSide >= 1.0f && rectSide <= static_cast<float>(Host::Texture2D::MaxSize)
               ? static_cast<std::int32_t>(std::lround(rectSide))
               : 1;
}

} // namespace UILevelSelectorPanelMask

// Builds the mask laid over the preview: one texel per cell when the record's visibility fits the
// level's bounds, else a fully covered mask in the picture's size. The panel owns the texture and
// the sprite until the next call or Hide.
void UILevelSelectorPanel::ShowPreviewTerraIncognita(const LevelDefineDesc& levelDesc,
                                                     const Storage::UserLevelInfo* record,
                                                     const Host::Sprite* previewIcon) {
    using namespace UILevelSelectorPanelMask;
    // Stays in force when there is no preview picture; flags stays null then and the whole mask is
    // opaque.
    Nodus::Vector2i size = DefaultMaskTextureSize;
    const std::vector<bool>* flags = nullptr;
    if (previewIcon != nullptr) {
        const std::int64_t width = Side(levelDesc.Bounds.width);
        const std::int64_t height = Side(levelDesc.Bounds.height);
        // The flags are used only if their count matches the bounds exactly, for example 1200 for
        // 40 by 30 cells. This keeps the index in the loop below within the vector, and the size
        // within what a texture can hold.
        if (record != nullptr && width <= Host::Texture2D::MaxSize && height <= Host::Texture2D::MaxSize &&
            static_cast<std::int64_t>(record->Visibility.size()) == width * height && width * height > 0) {
            size = {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
            // Points into the record and is not copied, so it is good only during this call.
            flags = &record->Visibility;
        } else {
            const Host::Texture* texture = previewIcon->texture;
            size = {TexelSide(texture != nullptr ? texture->width() : 0, previewIcon->rect.width),
                    TexelSide(texture != nullptr ? texture->height() : 0, previewIcon->rect.height)};
        }
    }

    // The old sprite was made from the old texture, so it goes before that texture is replaced.
    // The image keeps the old sprite's address until the end of the method assigns the new one, so
    // an early return in between would leave it dangling.
    mLevelMaskSprite.reset();
    mLevelMaskTexture = std::make_unique<Host::Texture2D>(size.X, size.Y);
    Host::Texture2D& texture = *mLevelMaskTexture;
    for (std::int32_t x = 0; x < size.X; ++x)
        for (std::int32_t y = 0; y < size.Y; ++y) {
            // Cells run column by column: with a height of 30, cell (2, 5) is entry 2 * 30 + 5 =
            // 65.
            const std::size_t index = static_cast<std::size_t>(x) * static_cast<std::size_t>(size.Y) +
                                      static_cast<std::size_t>(y);
            // An explored cell becomes transparent and lets the preview show through; an
            // unexplored one covers it.
            const bool explored = flags != nullptr && (*flags)[index];
            texture.SetPixel(x, y, explored ? LevelPreviewGenerator::BackgroundColor : LevelPreviewGenerator::OpaqueColor);
        }
    // Drawn after the cells, so the outermost ones are covered even where they were explored.
    if (LevelPreviewGenerator::Instance().EnableFrame)
        LevelPreviewGenerator::SetFrame(texture, size, LevelPreviewGenerator::OpaqueColor);
    texture.Apply();
    // Bilinear filtering softens the steps between cells when the small mask is stretched, and
    // clamping keeps opposite edges from blending into each other.
    texture.filterMode = Host::FilterMode::Bilinear;
    texture.wrapMode = Host::TextureWrapMode::Clamp;
    mLevelMaskSprite = Host::Sprite::Create(
        &texture, Host::Rect(0.0f, 0.0f, static_cast<float>(size.X), static_cast<float>(size.Y)), {0.5f, 0.5f});
    if (TerraIncognitaImg != nullptr) TerraIncognitaImg->sprite = mLevelMaskSprite.get();
}

void UILevelSelectorPanel::Hide() {
    // The image must let go of the mask before the mask is destroyed. A sprite set by someone else
    // is left in place.
    if (TerraIncognitaImg != nullptr && TerraIncognitaImg->sprite == mLevelMaskSprite.get())
        TerraIncognitaImg->sprite = nullptr;
    mLevelMaskSprite.reset();
    mLevelMaskTexture.reset();
    UIHeroInteraction::Hide();
}

void UILevelSelectorPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    // The casts give both controls one type for the list, and a null pointer stays null through
    // them.
    for (UIControl* close : {static_cast<UIControl*>(Background), static_cast<UIControl*>(CloseBtn)})
        if (close != nullptr) close->OnClick.Add([this](UIControl*) { ReturnToPrevious(); });
    if (SelectLevelBtn != nullptr) SelectLevelBtn->OnClick.Add([this](UIControl*) { SelectLevelBtn_OnClick(); });

    // Without the root or the template no level buttons exist, and the later loops over them do
    // nothing.
    if (LevelsPanelRoot != nullptr && LevelInfoItemTemplate != nullptr) {
        UILevelSelectorPanelState& state = GameContext::Current().Part<UILevelSelectorPanelState>();
        ProgressManager& progress = GameContext::Current().Progress();
        for (UILevelSelector_LevelInfoItemAnchor* anchor :
             LevelsPanelRoot->sceneObject().GetComponentsInChildren<UILevelSelector_LevelInfoItemAnchor>(true)) {
            // A missing level is logged once per id; the list is in the shared state, so creating
            // the panel again does not repeat the warning. The button is still made.
            if (progress.FindLevelDefine(anchor->LevelId) == nullptr &&
                std::find(state.mReportedMissingLevels.begin(), state.mReportedMissingLevels.end(), anchor->LevelId) ==
                    state.mReportedMissingLevels.end()) {
                state.mReportedMissingLevels.push_back(anchor->LevelId);
                Host::LogWarning(fmt::format("Level map anchor {} names a level not in the catalogue: {}.",
                                             anchor->sceneObject().name(), anchor->LevelId.ToString()));
            }
            // The button becomes a sibling of its anchor, in the same parent.
            auto* button = Host::Instantiate(*LevelInfoItemTemplate, anchor->transform().parent(), false);
            button->ManualAwake();
            button->SetAnchorItem(anchor);
            button->OnClick.Add([this](UIControl* sender) { LevelItemBtn_OnClick(sender); });
            button->ScrollRectOwner = ScrollRect;
            // LinkNavigation finds neighbouring buttons through their anchors, so each anchor has
            // to know its button.
            anchor->SetItem(button);
            mLevelInfoItemBtns.push_back(button);
        }
    }
    for (UILevelSelector_SeparatorItem* separator : Separators)
        if (separator != nullptr) separator->ManualAwake();
    // Runs after the whole loop, because an anchor may name a neighbour whose button is created
    // later.
    LinkNavigation();
    if (ScrollRect != nullptr) ScrollRect->ResetContentFromEditorPosition();
}

// Closes the panel in the way its place in the controller's stack calls for. Without an owner or
// controller it does nothing.
void UILevelSelectorPanel::ReturnToPrevious() {
    UIController* controller = Owner != nullptr ? Owner->Controller : nullptr;
    if (controller == nullptr) return;
    // Back to the play screen, which runs the level again; alone in the stack the panel only goes.
    if (controller->Top() == this && controller->Panels().size() > 1)
        controller->ReturnToPreviousPanel(this);
    else
        controller->Hide(this);
}

void UILevelSelectorPanel::Show(Host::Object* sender) {
    UIHeroInteraction::Show(sender);
    // The scrolls caused by the first refresh jump straight to their target; later ones glide.
    SmoothScrollMode = false;
    if (Selector != nullptr) {
        mAccessChanged = Selector->OnAccessChanged.Subscribe([this](auto*) { Selector_OnAccessChanged(); });
        // Called by hand because the subscription reports only later changes. It comes before the
        // destination, since ShowLevelInfo reads the access states stored here.
        Selector_OnAccessChanged();
        // Listeners are called with the access counts up to date but before this Show has applied
        // the selected destination.
        GameContext::Current().Part<UILevelSelectorPanelState>().OnShown.Raise(*this);
        mDestinationChanged =
            Selector->OnDestinationChanged.Subscribe([this](auto*) { Selector_OnDestinationChanged(); });
        Selector_OnDestinationChanged();
    }
    SmoothScrollMode = true;
}

// Ends what Show subscribed, so an inactive panel no longer reacts to the Selector; the next Show
// subscribes anew and catches up.
void UILevelSelectorPanel::Deactivate() {
    mAccessChanged.Reset();
    mDestinationChanged.Reset();
    UIHeroInteraction::Deactivate();
}

namespace UILevelSelectorPanelAccess {

// Searches linearly and returns null for an unknown id, which callers treat differently from a
// stored state. The pointer is good until the list changes.
template <class State>
const State* Find(const std::vector<std::pair<Nodus::GuidEx, State>>& list, const Nodus::GuidEx& id) {
    const auto found = std::find_if(list.begin(), list.end(), [&id](const auto& entry) { return entry.first == id; });
    return found != list.end() ? &found->second : nullptr;
}

} // namespace UILevelSelectorPanelAccess

// Compares the Selector's access states with those last seen, then updates the skins and the
// counts that Summary reports. Calling it again without a change finds nothing newly opened, as
// the first call already stored the new states.
void UILevelSelectorPanel::Selector_OnAccessChanged() {
    using UILevelSelectorPanelAccess::Find;
    if (Selector == nullptr) return;
    UILevelSelectorPanelState& state = GameContext::Current().Part<UILevelSelectorPanelState>();
    // In any other mode the stored states stay as they were and nothing counts as just opened, but
    // the skins are still refreshed.
    const bool normal = AccessChangingMode == ProgressEventType::Normal;
    const auto& access = Selector->AccessStateOfLevels();

    mJustOpenedLevels.clear();
    if (normal) {
        // The old states are saved before they are overwritten; the comparison below needs both.
        state.mPreviousAccessStateOfLevels = state.mAccessStateOfLevels;
        state.mAccessStateOfLevels.assign(access.begin(), access.end());
        for (const auto& [id, levelState] : state.mAccessStateOfLevels) {
            const LevelAccessState* before = Find(state.mPreviousAccessStateOfLevels, id);
            // A level not seen before counts like a locked one, so with no states stored yet,
            // every open level is just opened.
            if (levelState == LevelAccessState::Open && (before == nullptr || *before == LevelAccessState::Locked))
                mJustOpenedLevels.push_back(id);
        }
    }
    mOpenButtons = 0;
    mJustOpenedButtons = 0;
    for (UILevelSelector_LevelInfoItem* button : mLevelInfoItemBtns) {
        const auto found = std::find_if(access.begin(), access.end(),
                                        [button](const auto& entry) { return entry.first == button->LevelId(); });
        // A level the Selector does not list is shown as locked.
        const LevelAccessState levelState = found != access.end() ? found->second : LevelAccessState::Locked;
        const bool justOpen =
            std::find(mJustOpenedLevels.begin(), mJustOpenedLevels.end(), button->LevelId()) != mJustOpenedLevels.end();
        button->UpdateSkin(levelState, justOpen);
        if (levelState == LevelAccessState::Open) ++mOpenButtons;
        if (justOpen) ++mJustOpenedButtons;
    }
    // Scrolls to the middle one of the new levels, the earlier of two: one level gives index 0,
    // four give 1, five give 2. A level without a button causes no scroll.
    if (!mJustOpenedLevels.empty())
        if (UILevelSelector_LevelInfoItem* button = ButtonOf(mJustOpenedLevels[(mJustOpenedLevels.size() - 1) / 2]))
            ScrollTo(button->RectTransform());

    mJustOpenedSeparators.clear();
    if (normal) {
        // The same comparison for the gates, with completeness in place of the access state.
        state.mPreviousAccessStateOfSeparators = state.mAccessStateOfSeparators;
        state.mAccessStateOfSeparators.clear();
        for (UILevelSelector_SeparatorItem* separator : Separators)
            if (separator != nullptr) state.mAccessStateOfSeparators.emplace_back(separator->AvailableId, separator->IsComplete());
        for (const auto& [id, complete] : state.mAccessStateOfSeparators) {
            const bool* before = Find(state.mPreviousAccessStateOfSeparators, id);
            if (complete && (before == nullptr || !*before)) mJustOpenedSeparators.push_back(id);
        }
    }
    mGatesOpen = 0;
    for (UILevelSelector_SeparatorItem* separator : Separators) {
        if (separator == nullptr) continue;
        const bool justOpen = std::find(mJustOpenedSeparators.begin(), mJustOpenedSeparators.end(),
                                        separator->AvailableId) != mJustOpenedSeparators.end();
        const bool complete = separator->IsComplete();
        separator->UpdateSkin(complete, justOpen);
        if (complete) ++mGatesOpen;
    }
    // Follows the scroll to the new levels, so a newly opened gate makes the later request. With
    // several, the last one in the list is chosen.
    if (!mJustOpenedSeparators.empty())
        for (UILevelSelector_SeparatorItem* separator : Separators)
            if (separator != nullptr && separator->AvailableId == mJustOpenedSeparators.back()) {
                ScrollTo(separator->MyRectTransform);
                break;
            }

    ProgressManager& progress = GameContext::Current().Progress();
    for (UILevelSelector_PlotItem* marker : PlotItems) {
        if (marker == nullptr) continue;
        // Simple markers follow a quest, the others a repair, which must have reached Works.
        const bool available = marker->Quest == UILevelSelector_PlotItem::QuestType::Simple
                                   ? progress.IsQuestCompleted(marker->AvailableId)
                                   : progress.GetRepairState(marker->AvailableId) == RepairState::Works;
        marker->UpdateSkin(available ? UILevelSelector_PlotItem::Skin::Available
                                     : UILevelSelector_PlotItem::Skin::NotAvailable);
    }
}

void UILevelSelectorPanel::Selector_OnDestinationChanged() {
    if (Selector == nullptr) return;
    // Null when no button carries the selected level; every button is then shown as not selected.
    UILevelSelector_LevelInfoItem* selected = ButtonOf(Selector->SelectedLevelId);
    ManualSelect(selected);
    for (UILevelSelector_LevelInfoItem* button : mLevelInfoItemBtns) button->Selected(button == selected);
}

void UILevelSelectorPanel::LevelItemBtn_OnClick(UIControl* sender) {
    UILevelSelector_LevelInfoItem* button = ButtonOf(sender);
    if (button == nullptr || Selector == nullptr) return;
    // The button is not selected here: Selector_OnDestinationChanged does that when the Selector
    // reports the change.
    Selector->ChangeSelectedLevel(button->LevelId());
    // With the selection cursor in use, the focus moves on to the play button, so the next confirm
    // starts the level. It comes last because a destination change handled during the call above
    // puts the focus on the level's button.
    if (SelectionCursorActive() && SelectLevelBtn != nullptr) ManualSelect(SelectLevelBtn);
}

void UILevelSelectorPanel::SelectLevelBtn_OnClick() {
    UILevelPart* part = LevelPart();
    // The game's input is locked before listeners hear of the press and before the panel closes.
    if (part != nullptr && part->GamePanel != nullptr) part->GamePanel->LockInput(true);
    OnPlayBtnPressed.Raise();
    ReturnToPrevious();
}

void UILevelSelectorPanel::OnSelectableChanged(UIControl*) {
    // Null while the close or play button has the focus, so the pane goes on showing the last
    // level chosen.
    UILevelSelector_LevelInfoItem* button = ButtonOf(Selected());
    if (button == nullptr) return;
    ScrollTo(button->RectTransform());
    LinkNavigationForPanelButtons(button);
    ShowLevelInfo(button->LevelId());
}

void UILevelSelectorPanel::OnSelectionCursorActiveStateChanged() {
    // Losing the cursor needs no scroll; gaining it brings the selected level into view.
    if (!SelectionCursorActive()) return;
    if (UILevelSelector_LevelInfoItem* button = ButtonOf(Selected())) ScrollTo(button->RectTransform());
}

void UILevelSelectorPanel::ScrollTo(const Host::RectTransform* target) {
    if (ScrollRect != nullptr && target != nullptr) ScrollRect->ScrollTo(*target, SmoothScrollMode);
}

// Compares addresses only, so it can be asked about any control and answers null for one that is
// not a level button.
UILevelSelector_LevelInfoItem* UILevelSelectorPanel::ButtonOf(const UIControl* control) const {
    if (control == nullptr) return nullptr;
    const auto found = std::find(mLevelInfoItemBtns.begin(), mLevelInfoItemBtns.end(), control);
    return found != mLevelInfoItemBtns.end() ? *found : nullptr;
}

// If two anchors name the same level, the button made first is returned.
UILevelSelector_LevelInfoItem* UILevelSelectorPanel::ButtonOf(const Nodus::GuidEx& levelId) const {
    const auto found = std::find_if(mLevelInfoItemBtns.begin(), mLevelInfoItemBtns.end(),
                                    [&levelId](const auto* button) { return button->LevelId() == levelId; });
    return found != mLevelInfoItemBtns.end() ? *found : nullptr;
}

// Fills the info pane for one level, then stores the same figures in mShownInfo and announces
// them. A level missing from the catalogue changes only the play button.
void UILevelSelectorPanel::ShowLevelInfo(const Nodus::GuidEx& levelId) {
    GameContext& game = GameContext::Current();
    const UILevelSelectorPanelState& state = game.Part<UILevelSelectorPanelState>();
    // Reads the states stored by the last Normal update, not the Selector itself. A level absent
    // from them counts as not open.
    const LevelAccessState* stored = UILevelSelectorPanelAccess::Find(state.mAccessStateOfLevels, levelId);
    const bool open = stored != nullptr && *stored == LevelAccessState::Open;
    if (SelectLevelBtn != nullptr) SelectLevelBtn->SetEnabled(open);

    const LevelDefineDesc* level = game.Progress().FindLevelDefine(levelId);
    if (level == nullptr) return;
    mShownLevelId = levelId;
    const LevelStatsInfo info(*level);
    const Storage::UserLevelInfo* record = game.Progress().FindLevelRecord(levelId);
    // Without a record the stats stay at their defaults, so the level reads as never entered.
    SessionStats best(record);
    best.CalculateAchievements(info);

    const std::string name = LevelName(levelId);
    // The label hides the name of a level that is not open, whereas mShownInfo keeps it along with
    // the open flag.
    if (LevelNameLabel != nullptr) LevelNameLabel->text = open ? name : std::string();
    if (LevelNameTickerEffect != nullptr) LevelNameTickerEffect->MarkDirtyText();

    Host::Sprite* preview = const_cast<LevelDefineDesc*>(level)->Preview.Value();
    // The substitute also goes to the mask, whose fallback size then comes from that picture.
    if (preview == nullptr) preview = NotFoundLevelPreview;
    if (LevelPreviewImage != nullptr) LevelPreviewImage->sprite = preview;
    if (TerraIncognitaImg != nullptr) {
        TerraIncognitaImg->sceneObject().SetActive(true);
        ShowPreviewTerraIncognita(*level, record, preview);
    }

    // Both are needed: a closed level shows the locked picture even if it was entered before, and
    // an open one not yet entered shows the unknown picture.
    const bool played = open && best.Entered;
    if (StatsInfoGroup != nullptr) StatsInfoGroup->SetActive(played);
    if (LevelNotPlayingIcon != nullptr) LevelNotPlayingIcon->sceneObject().SetActive(!played);
    if (played)
        ShowSessionInfo(best, info);
    else if (LevelNotPlayingIcon != nullptr)
        LevelNotPlayingIcon->sprite = open ? UnknownLevelPreview : LockedLevelPreview;

    // Totals stay hidden until there is a best time: 12 of 40 loot reads "12/?" before and "12/40"
    // after. ShowSessionInfo follows the same rule on screen.
    const bool totals = best.RunTime.has_value();
    mShownInfo = {name,
                  open,
                  best.RunTime,
                  best.NumberOfDeaths,
                  fmt::format("{}/{}", best.CollectedLoot, totals ? fmt::format("{}", info.AvailableLoot) : "?"),
                  fmt::format("{}/{}", best.NumOfCollectedUniqueItems(),
                              totals ? fmt::format("{}", info.QuestItems.size() + info.StoryCards.size() +
                                                             info.CodeCards.size())
                                     : "?")};
    // Comes last, so that listeners find mShownLevelId and mShownInfo already set.
    game.Part<UILevelSelectorPanelState>().OnLevelInfoShown.Raise(*this);
}

std::string UILevelSelectorPanel::LevelName(const Nodus::GuidEx& levelId) {
    GameContext& game = GameContext::Current();
    const LevelDefineDesc* level = game.Progress().FindLevelDefine(levelId);
    if (level == nullptr) return {};
    // A localized text under the level's id takes precedence and is reduced to its long name; the
    // catalogue name is used as it is.
    return game.Texts().HasText(levelId) ? GetLongName(game.Texts().GetText(levelId)) : level->Name;
}

UILevelSelectorMapSummary UILevelSelectorPanel::Summary() const {
    // The counts come from the last access update, but the selected level is looked up at the time
    // of the call. Its name is empty without a Selector or a matching button.
    const UILevelSelector_LevelInfoItem* selected = Selector != nullptr ? ButtonOf(Selector->SelectedLevelId) : nullptr;
    return {mLevelInfoItemBtns.size(), mOpenButtons, mJustOpenedButtons, mGatesOpen,
            selected != nullptr ? LevelName(selected->LevelId()) : std::string()};
}

void UILevelSelectorPanel::ShowSessionInfo(const SessionStats& best, const LevelStatsInfo& info) {
    if (DeathsCountLabel != nullptr) DeathsCountLabel->text = fmt::format("{}", best.NumberOfDeaths);
    // The question marks remain if no best time exists, since only the branch below fills in the
    // totals.
    std::string lootTotal = "?";
    std::string uniqueTotal = "?";
    if (BestTimeGroup != nullptr) BestTimeGroup->SetActive(best.RunTime.has_value());
    if (best.RunTime) {
        if (BestTimeLabel != nullptr) BestTimeLabel->text = SessionStats::FormatTime(*best.RunTime);
        if (BestTimeIconImg != nullptr)
            BestTimeIconImg->sprite = best.RunTimeAchievement == RunTimeAchievement::Gold     ? GoldRunTimeAchievementSpt
                                      : best.RunTimeAchievement == RunTimeAchievement::Silver ? SilverRunTimeAchievementSpt
                                      : best.RunTimeAchievement == RunTimeAchievement::Bronze ? BronzeRunTimeAchievementSpt
                                                                                              : NoneRunTimeAchievementSpt;
        lootTotal = fmt::format("{}", info.AvailableLoot);
        uniqueTotal = fmt::format("{}", info.QuestItems.size() + info.StoryCards.size() + info.CodeCards.size());
    }
    if (LootFoundCountLabel != nullptr) LootFoundCountLabel->text = fmt::format("{}/{}", best.CollectedLoot, lootTotal);
    // With no loot in the level the icon keeps its previous sprite.
    if (LootFoundIconImg != nullptr && best.LootFoundAchievement != LootFoundAchievement::NotExist)
        LootFoundIconImg->sprite = best.LootFoundAchievement == LootFoundAchievement::AllFound
                                       ? GoldLootFoundAchievementSpt
                                       : NoneLootFoundAchievementSpt;
    const bool unique = best.AllUniqueItemsFoundAchievement != AllUniqueItemsFoundAchievement::NotExist;
    if (UniqueItemsFoundGroup != nullptr) UniqueItemsFoundGroup->SetActive(unique);
    // The group was just hidden, so its label and icon need no update.
    if (!unique) return;
    if (UniqueItemsFoundCountLabel != nullptr)
        UniqueItemsFoundCountLabel->text = fmt::format("{}/{}", best.NumOfCollectedUniqueItems(), uniqueTotal);
    if (UniqueItemsFoundIconImg != nullptr)
        UniqueItemsFoundIconImg->sprite =
            best.AllUniqueItemsFoundAchievement == AllUniqueItemsFoundAchievement::AllFound
                ? GoldUniqueItemsFoundAchievementSpt
                : NoneUniqueItemsFoundAchievementSpt;
}

namespace UILevelSelectorPanelNavigation {

// Adds the navigation component on first use and remembers it on the control, so later calls
// change the same links.
UINavigation& Of(UIControl& control) {
    if (control.Navigation == nullptr) control.Navigation = control.sceneObject().AddComponent<UINavigation>();
    return *control.Navigation;
}

UIControl* ItemOf(const UILevelSelector_LevelInfoItemAnchor* anchor) {
    return anchor != nullptr ? anchor->Item() : nullptr;
}

} // namespace UILevelSelectorPanelNavigation

// Turns the neighbours set on the anchors into links between the buttons. Each button got its
// anchor in OnCreated, so the anchor is used without a check.
void UILevelSelectorPanel::LinkNavigation() {
    using UILevelSelectorPanelNavigation::ItemOf;
    using UILevelSelectorPanelNavigation::Of;
    for (UILevelSelector_LevelInfoItem* button : mLevelInfoItemBtns) {
        const UILevelSelector_LevelInfoItemAnchor* anchor = button->ItemAnchor();
        UINavigation& navigation = Of(*button);
        navigation.Left = ItemOf(anchor->Left);
        navigation.Right = ItemOf(anchor->Right);
        navigation.Top = ItemOf(anchor->Top);
        navigation.Bottom = ItemOf(anchor->Bottom);
        // A button with no neighbour above leads to the close button, and one with none below
        // leads to the play button. Missing left and right neighbours stay empty.
        if (navigation.Top == nullptr) navigation.Top = CloseBtn;
        if (navigation.Bottom == nullptr) navigation.Bottom = SelectLevelBtn;
    }
    // Gives the two panel buttons a way back to the map before any level is selected;
    // OnSelectableChanged moves it later.
    if (!mLevelInfoItemBtns.empty()) LinkNavigationForPanelButtons(mLevelInfoItemBtns.front());
}

// Makes the panel buttons lead back to the given level, so leaving the map and returning ends at
// the same place.
void UILevelSelectorPanel::LinkNavigationForPanelButtons(UILevelSelector_LevelInfoItem* button) {
    using UILevelSelectorPanelNavigation::Of;
    if (CloseBtn != nullptr) Of(*CloseBtn).Bottom = button;
    if (SelectLevelBtn != nullptr) Of(*SelectLevelBtn).Top = button;
}

// Returns the part before the first hyphen if it is exactly three units long, otherwise "?!". So
// "A01-Docks" gives "A01", while "AB-Docks" and a name without a hyphen give "?!".
std::string UILevelSelectorPanel::GetShortName(std::string_view fullName) {
    // Positions in UTF-16 code units, as the terminal counts them.
    std::size_t units = 0;
    // The limit still lets the fourth position be read, where the hyphen has to stand; beyond that
    // no match is possible.
    for (std::size_t i = 0; i < fullName.size() && units <= 3;) {
        const auto lead = static_cast<unsigned char>(fullName[i]);
        if (lead == '-') return units == 3 ? std::string(fullName.substr(0, i)) : std::string("?!");
        // The lead byte tells the length of a UTF-8 character, and a stray continuation byte
        // counts as one. Four-byte characters take two UTF-16 units. A sequence cut off at the end
        // moves i past the size, which ends the loop.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return "?!";
}

// Uses the selector model's rule, so the panel and the model shorten names alike.
std::string UILevelSelectorPanel::GetLongName(std::string_view fullName) {
    return LevelObjects::Models::Static::Interactive::LevelSelectorModel::GetLongName(fullName);
}

// Lists the fields the class table can fill, with UIHeroInteraction as the base. Selector and the
// run-time lists and counts are not registered here.
void UILevelSelectorPanel::Declare(ClassTable& table) {
    using Panel = UILevelSelectorPanel;
    table.Class<Panel, UIHeroInteraction>("UILevelSelectorPanel")
        .Field("AccessChangingMode", &Panel::AccessChangingMode)
        .Field("Background", &Panel::Background)
        .Field("CloseBtn", &Panel::CloseBtn)
        .Field("SelectLevelBtn", &Panel::SelectLevelBtn)
        .Field("ScrollRect", &Panel::ScrollRect)
        .Field("LevelsPanelRoot", &Panel::LevelsPanelRoot)
        .Field("LevelInfoItemTemplate", &Panel::LevelInfoItemTemplate)
        .Field("Separators", &Panel::Separators)
        .Field("PlotItems", &Panel::PlotItems)
        .Field("StatsInfoGroup", &Panel::StatsInfoGroup)
        .Field("LevelNameLabel", &Panel::LevelNameLabel)
        .Field("LevelNameTickerEffect", &Panel::LevelNameTickerEffect)
        .Field("BestTimeGroup", &Panel::BestTimeGroup)
        .Field("BestTimeLabel", &Panel::BestTimeLabel)
        .Field("BestTimeIconImg", &Panel::BestTimeIconImg)
        .Field("NoneRunTimeAchievementSpt", &Panel::NoneRunTimeAchievementSpt)
        .Field("BronzeRunTimeAchievementSpt", &Panel::BronzeRunTimeAchievementSpt)
        .Field("SilverRunTimeAchievementSpt", &Panel::SilverRunTimeAchievementSpt)
        .Field("GoldRunTimeAchievementSpt", &Panel::GoldRunTimeAchievementSpt)
        .Field("DeathsCountLabel", &Panel::DeathsCountLabel)
        .Field("LootFoundCountLabel", &Panel::LootFoundCountLabel)
        .Field("LootFoundIconImg", &Panel::LootFoundIconImg)
        .Field("NoneLootFoundAchievementSpt", &Panel::NoneLootFoundAchievementSpt)
        .Field("GoldLootFoundAchievementSpt", &Panel::GoldLootFoundAchievementSpt)
        .Field("UniqueItemsFoundGroup", &Panel::UniqueItemsFoundGroup)
        .Field("UniqueItemsFoundCountLabel", &Panel::UniqueItemsFoundCountLabel)
        .Field("UniqueItemsFoundIconImg", &Panel::UniqueItemsFoundIconImg)
        .Field("NoneUniqueItemsFoundAchievementSpt", &Panel::NoneUniqueItemsFoundAchievementSpt)
        .Field("GoldUniqueItemsFoundAchievementSpt", &Panel::GoldUniqueItemsFoundAchievementSpt)
        .Field("LevelPreviewImage", &Panel::LevelPreviewImage)
        .Field("TerraIncognitaImg", &Panel::TerraIncognitaImg)
        .Field("LevelNotPlayingIcon", &Panel::LevelNotPlayingIcon)
        .Field("LockedLevelPreview", &Panel::LockedLevelPreview)
        .Field("NotFoundLevelPreview", &Panel::NotFoundLevelPreview)
        .Field("UnknownLevelPreview", &Panel::UnknownLevelPreview);
}

} // namespace Assets::Scripts::Core::UI
