/*
 * Ties a level's button to its anchor on the map and shows that level's progress on it.
 * SetAnchorItem picks the level, and UpdateSkin looks it up through LevelId, so the anchor has to
 * be set first for the level to be found. ManualAwake builds the clip cache that UpdateSkin and
 * the OpeningAnimation routine share. UpdateSkin stops a running routine before it poses the clip,
 * so the two don't drive the cache at once.
 */
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/levelselect/LevelStatsInfo.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

// The level and the neighbour links are table fields; mItem is not among them and is set at run
// time through SetItem.
void UILevelSelector_LevelInfoItemAnchor::Declare(ClassTable& table) {
    table.Class<UILevelSelector_LevelInfoItemAnchor, UIItem>("UILevelSelector_LevelInfoItemAnchor")
        .Field("LevelId", &UILevelSelector_LevelInfoItemAnchor::LevelId)
        .Field("Left", &UILevelSelector_LevelInfoItemAnchor::Left)
        .Field("Right", &UILevelSelector_LevelInfoItemAnchor::Right)
        .Field("Top", &UILevelSelector_LevelInfoItemAnchor::Top)
        .Field("Bottom", &UILevelSelector_LevelInfoItemAnchor::Bottom);
}

void UILevelSelector_LevelInfoItem::ManualAwake() {
    // Starting sprites only: UpdateSkin replaces them when it gets as far as the medal setters.
    if (RunTimeAchievementImg != nullptr) RunTimeAchievementImg->sprite = RunTimeAchievementNone;
    if (AllSecretsFoundAchievementImg != nullptr) AllSecretsFoundAchievementImg->sprite = AllSecretsFoundAchievementNone;
    // Built from the Animation and OpenClip fields, so both must be filled in by now. UpdateSkin
    // and OpeningAnimation work on this cache and need this call to have run.
    mOpenClipCache = Effects::AnimationClipCache(Animation, OpenClip);
}

// Null detaches the button: LevelId() then gives the empty id, while the position and title stay
// as they were. The link is set on this side only; the anchor's SetItem is not called here.
void UILevelSelector_LevelInfoItem::SetAnchorItem(UILevelSelector_LevelInfoItemAnchor* anchor) {
    mItemAnchor = anchor;
    if (anchor == nullptr) return;
    if (RootTransform != nullptr) anchor->PlaceOnItem(*RootTransform);
    // The level's id doubles as the key of its name in the localized texts.
    if (TitleTxt != nullptr)
        TitleTxt->text = UILevelSelectorPanel::GetShortName(GameContext::Current().Texts().GetText(anchor->LevelId));
}

// Returns a reference, so the fallback is a static that outlives the call. With an anchor the
// reference points into the anchor itself and lasts no longer than it does.
const Nodus::GuidEx& UILevelSelector_LevelInfoItem::LevelId() const {
    static const Nodus::GuidEx none;
    return mItemAnchor != nullptr ? mItemAnchor->LevelId : none;
}

void UILevelSelector_LevelInfoItem::UpdateSkin(LevelAccessState accessState, bool justOpen) {
    ProgressManager& progress = GameContext::Current().Progress();
    const LevelDefineDesc* level = progress.FindLevelDefine(LevelId());
    // The record is looked up only for a level in the catalogue; otherwise SessionStats starts
    // from null and no medals are calculated.
    const Storage::UserLevelInfo* record = level != nullptr ? progress.FindLevelRecord(LevelId()) : nullptr;
    SessionStats best(record);
    if (level != nullptr) best.CalculateAchievements(LevelStatsInfo(*level));
    // Having a run time is what counts as completed; merely having entered the level is not
    // enough.
    const bool completed = best.RunTime.has_value();
    if (BottomHideSkin != nullptr) BottomHideSkin->SetActive(!completed);
    if (BottomInfoSkin != nullptr) BottomInfoSkin->SetActive(completed);

    // Must come before the clip is posed below: a routine still running would write its own time
    // on the next frame and undo the pose.
    StopRoutine(mOpeningRoutine);
    if (accessState == LevelAccessState::Open) {
        if (justOpen) {
            mOpenClipCache.SetNormalizedTime(0.0f);
            mOpenClipCache.SetSpeedScale(1.0f);
            mOpeningRoutine = StartRoutine(OpeningAnimation());
        } else {
            // Playing rewinds the clip: it is frozen at its end afterwards.
            mOpenClipCache.Play();
            // Speed 0 with time 1 holds the last frame, so a level that was already open shows no
            // animation.
            mOpenClipCache.SetSpeedScale(0.0f);
            mOpenClipCache.SetNormalizedTime(1.0f);
        }
        SetBackgroundColor(BackgroundOpenColor);
        // Example for an open level without a run time: never entered gives the unknown icon,
        // entered with 0 deaths the break icon, entered with 3 deaths the not-completed icon. The
        // medals are left untouched.
        if (!completed) {
            if (HideSkinImg != nullptr)
                HideSkinImg->sprite = !best.Entered            ? HideSkinUnknownIcon
                                      : best.NumberOfDeaths == 0 ? HideSkinBreakIcon
                                                                 : HideSkinNotCompletedIcon;
            return;
        }
    } else {
        // The same freeze as for an open level, but at time 0, the closed pose.
        mOpenClipCache.Play();
        mOpenClipCache.SetNormalizedTime(0.0f);
        mOpenClipCache.SetSpeedScale(0.0f);
        SetBackgroundColor(BackgroundLockColor);
        if (HideSkinImg != nullptr) HideSkinImg->sprite = HideSkinLockedIcon;
        // A locked level that was completed before goes on to show its medals.
        if (!completed) return;
    }
    SetLootAchievementInfo(best.LootFoundAchievement);
    SetRunTimeAchievementInfo(best.RunTimeAchievement);
    SetSecretsAchievementInfo(best.AllUniqueItemsFoundAchievement);
}

// Normal and pressed get the same colour, so a press doesn't change the tint. The forced update
// comes last so that it works with the new pair.
void UILevelSelector_LevelInfoItem::SetBackgroundColor(const Host::Color& color) {
    NormalColor = color;
    PressedColor = color;
    ForceUpdateGraphicalChanges();
}

// Sets the clip's time by hand each frame. With a length of 1 and steps of 0.25 it shows 0, 0.25,
// 0.5 and 0.75, then leaves the loop.
Host::Routine UILevelSelector_LevelInfoItem::OpeningAnimation() {
    mOpenClipCache.Play();
    mOpenClipCache.SetSpeedScale(1.0f);
    const float length = mOpenClipCache.Length();
    // A clip without length has nothing to play: it shows its end at once.
    for (float t = 0.0f; t < length; t += ApplicationController::ClampedUnscaledDeltaTime()) {
        mOpenClipCache.SetNormalizedTime(t / length);
        co_await Host::NextFrame{};
    }
    // The loop ends before it shows time 1, so the final pose is set here whatever the frame steps
    // were.
    mOpenClipCache.SetNormalizedTime(1.0f);
}

// A repeated value returns early, so the pulse isn't started again while it runs. mSelected begins
// false, so a first call with false does nothing.
void UILevelSelector_LevelInfoItem::Selected(bool selected) {
    if (selected == mSelected) return;
    mSelected = selected;
    SwitchSelectionPulse(selected, mSelectionEffectRoutine, SelectionEffectColor, SelectionEffectInterval);
}

// A medal other than gold, silver or bronze gets the none sprite, and the image is never hidden,
// unlike the loot and secrets images.
void UILevelSelector_LevelInfoItem::SetRunTimeAchievementInfo(RunTimeAchievement medal) {
    if (RunTimeAchievementImg == nullptr) return;
    RunTimeAchievementImg->sprite = medal == RunTimeAchievement::Gold     ? RunTimeAchievementGold
                                    : medal == RunTimeAchievement::Silver ? RunTimeAchievementSilver
                                    : medal == RunTimeAchievement::Bronze ? RunTimeAchievementBronze
                                                                          : RunTimeAchievementNone;
}

namespace UILevelSelector_LevelInfoItemMedals {

// NotExist hides the image; otherwise it shows the all-found or the none sprite.
template <class Medal> void Show(Host::Image* image, Medal medal, Host::Sprite* none, Host::Sprite* allFound) {
    // The two medal enums are separate types that share the names NotExist and AllFound, hence the
    // template. A hidden image keeps its last sprite.
    if (image == nullptr) return;
    image->sceneObject().SetActive(medal != Medal::NotExist);
    if (medal != Medal::NotExist) image->sprite = medal == Medal::AllFound ? allFound : none;
}

} // namespace UILevelSelector_LevelInfoItemMedals

// The none sprite goes before the all-found one; both are plain sprite pointers, so a swap would
// still compile.
void UILevelSelector_LevelInfoItem::SetLootAchievementInfo(LootFoundAchievement medal) {
    UILevelSelector_LevelInfoItemMedals::Show(AllLootCollectedAchievementImg, medal,
                                              AllLootCollectedAchievementNoneIcon,
                                              AllLootCollectedAchievementAllFoundIcon);
}

void UILevelSelector_LevelInfoItem::SetSecretsAchievementInfo(AllUniqueItemsFoundAchievement medal) {
    UILevelSelector_LevelInfoItemMedals::Show(AllSecretsFoundAchievementImg, medal, AllSecretsFoundAchievementNone,
                                              AllSecretsFoundAchievementAllFound);
}

// Only the public fields are listed. The selection flag, routine handles, clip cache and anchor
// are run-time state that the methods above set.
void UILevelSelector_LevelInfoItem::Declare(ClassTable& table) {
    using Item = UILevelSelector_LevelInfoItem;
    table.Class<Item, UIButton>("UILevelSelector_LevelInfoItem")
        .Field("RootTransform", &Item::RootTransform)
        .Field("BackgroundImg", &Item::BackgroundImg)
        .Field("TitleTxt", &Item::TitleTxt)
        .Field("BottomHideSkin", &Item::BottomHideSkin)
        .Field("BottomInfoSkin", &Item::BottomInfoSkin)
        .Field("HideSkinImg", &Item::HideSkinImg)
        .Field("HideSkinLockedIcon", &Item::HideSkinLockedIcon)
        .Field("HideSkinUnknownIcon", &Item::HideSkinUnknownIcon)
        .Field("HideSkinNotCompletedIcon", &Item::HideSkinNotCompletedIcon)
        .Field("HideSkinBreakIcon", &Item::HideSkinBreakIcon)
        .Field("AllLootCollectedAchievementImg", &Item::AllLootCollectedAchievementImg)
        .Field("AllLootCollectedAchievementNoneIcon", &Item::AllLootCollectedAchievementNoneIcon)
        .Field("AllLootCollectedAchievementAllFoundIcon", &Item::AllLootCollectedAchievementAllFoundIcon)
        .Field("AllSecretsFoundAchievementImg", &Item::AllSecretsFoundAchievementImg)
        .Field("AllSecretsFoundAchievementNone", &Item::AllSecretsFoundAchievementNone)
        .Field("AllSecretsFoundAchievementAllFound", &Item::AllSecretsFoundAchievementAllFound)
        .Field("RunTimeAchievementImg", &Item::RunTimeAchievementImg)
        .Field("RunTimeAchievementNone", &Item::RunTimeAchievementNone)
        .Field("RunTimeAchievementGold", &Item::RunTimeAchievementGold)
        .Field("RunTimeAchievementSilver", &Item::RunTimeAchievementSilver)
        .Field("RunTimeAchievementBronze", &Item::RunTimeAchievementBronze)
        .Field("Animation", &Item::Animation)
        .Field("OpenClip", &Item::OpenClip);
}

} // namespace Assets::Scripts::Core::UI
