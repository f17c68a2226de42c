/*
 * Runs the results screen: it counts up loot and time, reveals the items found in the run, and
 * reports whether the player goes home or repeats. Show picks the statistics, rebuilds the item
 * icons and starts AnimateCalculation, which plays the categories in turn. A button press goes
 * through Choose, which stops a running count, lets ShowResult put the final values in place and
 * raises the event after a delay. The routines share mStatistics and the item lists, so Show must
 * fill these before the count starts.
 */
#include "game/core/ui/game/UIGameSuccessPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/gameplay/HeroLevelStatistics.h"
#include "game/core/gameplay/Level.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/common/UIAnimationPlayer.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/game/UIGameSuccessAchievement.h"
#include "game/core/ui/game/UIGameSuccessEffects.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/actions/ResultsTableModel.h"
#include "host/audio/AudioClip.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Core::UI {

namespace UIGameSuccessPanelParts {

using Gameplay::HeroLevelStatistics;

void SetShown(Host::Image* image, bool shown) {
    if (image != nullptr) image->sceneObject().SetActive(shown);
}

void SetText(Host::Text* label, std::string text) {
    if (label != nullptr) label->text = std::move(text);
}

// Prefers the level's own game and falls back to the current one, so it can return a reference
// even without a level.
GameContext& GameOf(const Gameplay::Level* level) {
    if (level != nullptr && level->Services().Game != nullptr) return *level->Services().Game;
    return GameContext::Current();
}

// Missing statistics read as 0 available, which ShowLoot prints as the total.
std::int32_t AvailableLoot(const HeroLevelStatistics* statistics) {
    const LevelStatsInfo* info = statistics != nullptr ? statistics->LevelInfo() : nullptr;
    return info != nullptr ? info->AvailableLoot : 0;
}

// Null means that no run was recorded; callers test it before reading any count or medal.
const SessionStats* CurrentRun(const HeroLevelStatistics* statistics) {
    return statistics != nullptr ? statistics->Current() : nullptr;
}

// Read from the best record, not the current run. NotExist, also given when there is no best
// record, is what hides the items icon.
AllUniqueItemsFoundAchievement BestItemsMedal(const HeroLevelStatistics* statistics) {
    const SessionStats* best = statistics != nullptr ? statistics->Best() : nullptr;
    return best != nullptr ? best->AllUniqueItemsFoundAchievement : AllUniqueItemsFoundAchievement::NotExist;
}

// An id missing from the end list counts as not found.
bool FoundAtEnd(const SessionStats::ItemStates& end, const Nodus::GuidEx& key) {
    for (const auto& [id, found] : end)
        if (id == key) return found;
    return false;
}

// True for an empty list, so a category without items in this level does not stand in the way of
// the items medal.
bool AllFound(const SessionStats::ItemStates& states) {
    return std::all_of(states.begin(), states.end(), [](const auto& state) { return state.second; });
}

Host::RectTransform* RectOf(Host::Image* image) {
    return image != nullptr ? image->sceneObject().GetComponent<Host::RectTransform>() : nullptr;
}

} // namespace UIGameSuccessPanelParts

// Constructor and destructor are defined here, where ScaleEffect is a complete type, as the
// unique_ptr objects kept in mPulses need for deletion.
UIGameSuccessPanel::UIGameSuccessPanel() = default;
UIGameSuccessPanel::~UIGameSuccessPanel() = default;

void UIGameSuccessPanel::OnCreated() {
    UIHeroInteraction::OnCreated();
    if (HomeBtn != nullptr) HomeBtn->OnClick.Add([this](UIControl*) { HomeBtn_OnClick(); });
    if (RepeatBtn != nullptr) RepeatBtn->OnClick.Add([this](UIControl*) { RestartBtn_OnClick(); });
}

// The order matters: the statistics feed the two flags and the item lists, and all of them must be
// ready before the routine starts, since it reads them as it goes.
void UIGameSuccessPanel::Show(Host::Object* sender) {
    using namespace UIGameSuccessPanelParts;
    UIHeroInteraction::Show(sender);
    const UILevelPart* part = LevelPart();
    Gameplay::Level* level = part != nullptr ? part->Target : nullptr;
    ShowLevelName(level);

    LevelObjects::Models::Actions::ResultsTableModel* results =
        level != nullptr ? level->GetResultsTableModel() : nullptr;
    // A level door lends the screen in any level: without a results block it shows empty counts, and the
    // choice still reaches whoever showed it.
    if (results == nullptr) {
        Host::LogWarning("The results screen was shown in a level without a results table; it shows no counts.");
        mStatistics = nullptr;
    } else {
        mStatistics = &results->Statistics();
    }

    // Both start as true and are lowered by any category with an item not found. Without a run
    // they stay true, but the count and the final result read them only when there is a run.
    mAllItemsFoundInPreviousSession = true;
    mAllItemsFoundInCurrentSession = true;
    if (const SessionStats* run = CurrentRun(mStatistics)) {
        for (const auto* start : {&run->QuestItemsOnSessionStart, &run->StoryCardsOnSessionStart,
                                  &run->CodeCardsOnSessionStart})
            if (!AllFound(*start)) mAllItemsFoundInPreviousSession = false;
        for (const auto* end : {&run->QuestItemsOnSessionEnd, &run->StoryCardsOnSessionEnd, &run->CodeCardsOnSessionEnd})
            if (!AllFound(*end)) mAllItemsFoundInCurrentSession = false;
    }
    CollectUniqueItems(level);

    // Showing the screen again during a count does not start a second routine writing to the same
    // texts.
    if (!Counting()) mAnimateCalculationRoutine = StartRoutine(AnimateCalculation());
}

// The localized text, shortened, wins over the name in the level's definition; with neither, the
// name is empty.
void UIGameSuccessPanel::ShowLevelName(const Gameplay::Level* level) {
    std::string name;
    if (level != nullptr) {
        GameContext& game = UIGameSuccessPanelParts::GameOf(level);
        if (const LevelDefineDesc* entry = game.Progress().FindLevelDefine(level->Id())) name = entry->Name;
        if (game.Texts().HasText(level->Id())) name = UILevelSelectorPanel::GetShortName(game.Texts().GetText(level->Id()));
    }
    // Set before the caption is refreshed, so a text that uses the constant picks up this level's
    // name. It is also set when the name is empty, so the previous level's name does not linger.
    Localization::TextConstantsManager::SetConstant("LevelName", std::move(name));
    if (Caption != nullptr) Caption->UpdateText(std::nullopt);
}

// Builds the list in two passes: first an entry for every item in the run's start lists, then an
// icon object for each entry. Objects from an earlier showing are destroyed first, so showing the
// screen again does not stack icons.
void UIGameSuccessPanel::CollectUniqueItems(const Gameplay::Level* level) {
    using namespace UIGameSuccessPanelParts;
    for (UIUniqueItem& item : mAllUniqueItems)
        if (item.UIInstance != nullptr) Host::Destroy(&item.UIInstance->sceneObject());
    mAllUniqueItems.clear();
    mChangedUniqueItems.clear();
    const SessionStats* run = CurrentRun(mStatistics);
    if (run == nullptr) return;

    GameContext& game = GameOf(level);
    const DefaultTemplatesLinker* definitions = game.Definitions();
    QuestItemsDefines* quests = game.QuestItems();
    StoriesItemsDefines* stories = game.Stories();
    CodeChipsItemsDefines* codes = definitions != nullptr ? definitions->CodeChipsItemsDefines : nullptr;

    // Keeps the state at the start of the run and notes the item as changed if the end state
    // differs: one not found at the start but found at the end is added unfound, and its index is
    // recorded. Indexes are stored because the vector may move its entries as it grows, which
    // would break pointers.
    const auto add = [this](Host::Sprite* icon, const auto& state, const SessionStats::ItemStates& end) {
        mAllUniqueItems.emplace_back(icon, state.second);
        if (FoundAtEnd(end, state.first) != state.second) mChangedUniqueItems.push_back(mAllUniqueItems.size() - 1);
    };
    // A definition that is missing or has no sprite falls back to the default icon, so no item is
    // dropped from the list.
    for (const auto& state : run->QuestItemsOnSessionStart) {
        Host::Sprite* icon = nullptr;
        if (auto* entry = quests != nullptr ? const_cast<QuestItemsDefines::ItemsDefineDesc*>(quests->TryGet(state.first))
                                            : nullptr)
            icon = entry->UIIcon.Value();
        add(icon != nullptr ? icon : DefaultQuestItemIcon, state, run->QuestItemsOnSessionEnd);
    }
    // The sprite belongs to the story type named by the entry, so both lookups must succeed;
    // otherwise the default is used.
    for (const auto& state : run->StoryCardsOnSessionStart) {
        Host::Sprite* icon = nullptr;
        if (const auto* entry = stories != nullptr ? stories->TryGet(state.first) : nullptr)
            if (auto* type = const_cast<StoriesItemsDefines::TypeDefineDesc*>(stories->GetTypeDefine(entry->StoryType)))
                icon = type->UIIcon.Value();
        add(icon != nullptr ? icon : DefaultStoryChipIcon, state, run->StoryCardsOnSessionEnd);
    }
    // Code cards are looked up like story cards, through their type, and share the story chip's
    // default icon.
    for (const auto& state : run->CodeCardsOnSessionStart) {
        Host::Sprite* icon = nullptr;
        if (const auto* entry = codes != nullptr ? codes->TryGet(state.first) : nullptr)
            if (auto* type = const_cast<CodeChipsItemsDefines::TypeDefineDesc*>(codes->GetTypeDefine(entry->CodeType)))
                icon = type->UIIcon.Value();
        add(icon != nullptr ? icon : DefaultStoryChipIcon, state, run->CodeCardsOnSessionEnd);
    }

    // The lists stay filled without a template, but each UIInstance remains null; the code that
    // reveals the items checks for that.
    if (AchievementTemplate == nullptr) return;
    for (UIUniqueItem& item : mAllUniqueItems) {
        // Without a root for the icons they are placed directly under the panel.
        Host::Transform* parent = AchievementsRoot != nullptr ? &AchievementsRoot->transform() : &transform();
        item.UIInstance = Host::Instantiate(*AchievementTemplate, parent, false);
        item.UIInstance->sceneObject().SetActive(true);
        item.UIInstance->SetIcon(item.Icon);
        // Shows the state before the run. Items found in it stay in the unknown look until
        // AnimateCalculation or ShowResult opens them.
        item.UIInstance->SetSkin(item.Found ? UIGameSuccessPanel_Achievement::Skin::Open
                                            : UIGameSuccessPanel_Achievement::Skin::Unknown);
    }
}

// Prints the count against the level's total, such as "7/20"; without statistics the total is 0.
void UIGameSuccessPanel::ShowLoot(std::int32_t value) {
    UIGameSuccessPanelParts::SetText(LootTxt,
                                     fmt::format("{}/{}", value, UIGameSuccessPanelParts::AvailableLoot(mStatistics)));
}

// None leaves the sprite as it is; both callers check for it first and then play no medal either.
void UIGameSuccessPanel::ShowTimeMedal() {
    const SessionStats* run = UIGameSuccessPanelParts::CurrentRun(mStatistics);
    if (RunTimeMedalIconImg == nullptr || run == nullptr) return;
    switch (run->RunTimeAchievement) {
    case RunTimeAchievement::Bronze:
        RunTimeMedalIconImg->sprite = BronzeRunTimeAchievementSpt;
        break;
    case RunTimeAchievement::Silver:
        RunTimeMedalIconImg->sprite = SilverRunTimeAchievementSpt;
        break;
    case RunTimeAchievement::Gold:
        RunTimeMedalIconImg->sprite = GoldRunTimeAchievementSpt;
        break;
    case RunTimeAchievement::None:
        break;
    }
}

// All sounds of the screen go through this one source. A clip that was not set is simply silent.
void UIGameSuccessPanel::PlayClip(const Host::AudioClip* clip) {
    if (AudioSource == nullptr || clip == nullptr) return;
    AudioSource->SetClip(clip);
    AudioSource->Play(0.0f, 0.0f);
}

// The routine and the caller both use the pulse through its address, so it is held by unique_ptr:
// the object stays in place when the vector grows. Auto-stop is off by default, so the pulse keeps
// running between the calls to SetMaxScale.
ScaleEffect* UIGameSuccessPanel::StartPulse(Host::Image* image) {
    mPulses.push_back(std::make_unique<ScaleEffect>(UIGameSuccessPanelParts::RectOf(image)));
    ScaleEffect* pulse = mPulses.back().get();
    StartRoutine(pulse->Run());
    return pulse;
}

// The last step gets the closing sound: with 15 steps that is step 14.
void UIGameSuccessPanel::PlayCountSound(int step, int steps) {
    PlayClip(step + 1 >= steps ? CountdownCompleteClip : CountdownClip);
}

// Plays loot, then time, then items, with a pause between them. Each co_await is a point at which
// Choose may stop the routine, so ShowResult must be able to finish the screen from any of them.
// The step handlers capture locals by reference, which works because these live in the routine's
// frame while the count is awaited.
Host::Routine UIGameSuccessPanel::AnimateCalculation() {
    using namespace UIGameSuccessPanelParts;
    ShowLoot(0);
    SetText(RunTimeTxt, TimerEmptyText);
    const SessionStats* run = CurrentRun(mStatistics);
    // Nothing was recorded: zero counts and no medals.
    if (run == nullptr) co_return;
    // Without items in the best record the items icon is hidden. If everything was already found
    // before this run, the medal is shown from the start, as nothing is left to reveal later.
    const bool itemsExist = BestItemsMedal(mStatistics) != AllUniqueItemsFoundAchievement::NotExist;
    if (!itemsExist)
        SetShown(FoundItemsIconImg, false);
    else if (mAllItemsFoundInPreviousSession)
        SetShown(FoundItemsMedalIconImg, true);
    co_await ApplicationController::WaitForSecondsUnscaled(StartCalculationDelay);

    const std::int32_t collected = run->CollectedLoot;
    const std::int32_t available = AvailableLoot(mStatistics);
    ScaleEffect* lootPulse = StartPulse(LootImage);
    // A count to 0 would have no steps and so no sound; this branch gives the empty result a
    // single pulse and the closing sound.
    if (collected <= 0) {
        lootPulse->SetMaxScale();
        PlayClip(CountdownCompleteClip);
    } else {
        // Each step shows its share of the total, rounded down. For 40 loot there are 15 steps:
        // the first shows 2, as 40 / 15 is about 2.7, and the last has share 1 and shows exactly
        // 40.
        CalculateEffect count(0.0f, static_cast<float>(collected), AnimationSteps, [&](int step, int steps) {
            const float share = std::clamp(static_cast<float>(step + 1) / static_cast<float>(steps), 0.0f, 1.0f);
            PlayCountSound(step, steps);
            lootPulse->SetMaxScale();
            ShowLoot(static_cast<std::int32_t>(std::floor(share * static_cast<float>(collected))));
        });
        co_await count.Execute();
    }
    // Collecting the full amount earns the medal; a level with 0 available meets this even when
    // nothing was collected.
    if (collected >= available) {
        PlayClip(GetAchievementClip);
        GetAchievementAnimationEffect medal(LootMedalAchievementAnim);
        co_await medal.Execute();
    }
    co_await ApplicationController::WaitForSecondsUnscaled(BetweenCategoriesCalculationDelay);

    // A run without a time counts as 0. Below one second the effect has no steps, so the text
    // keeps TimerEmptyText during the animation.
    const float runTime = run->RunTime.value_or(0.0f);
    ScaleEffect* timePulse = StartPulse(TimeIconImg);
    {
        // Here the share is not rounded before formatting, so the last step shows the exact run
        // time. At 95.5 seconds the count makes 15 steps in 1.5 seconds.
        CalculateEffect count(0.0f, runTime, AnimationSteps, [&](int step, int steps) {
            const float share = std::clamp(static_cast<float>(step + 1) / static_cast<float>(steps), 0.0f, 1.0f);
            PlayCountSound(step, steps);
            timePulse->SetMaxScale();
            SetText(RunTimeTxt, SessionStats::FormatTime(share * runTime));
        });
        co_await count.Execute();
    }
    co_await ApplicationController::WaitForSecondsUnscaled(BetweenCategoriesCalculationDelay);

    // Without a time medal the sprite, sound and clip are left out, but the pause after it is
    // kept.
    if (run->RunTimeAchievement != RunTimeAchievement::None) {
        ShowTimeMedal();
        PlayClip(GetAchievementClip);
        GetAchievementAnimationEffect medal(RunTimeMedalAchievementAnim);
        co_await medal.Execute();
    }
    co_await ApplicationController::WaitForSecondsUnscaled(BetweenCategoriesCalculationDelay);

    if (!mAllUniqueItems.empty()) SetShown(FoundItemsIconImg, true);
    // With nothing new in this run both the reveal and the items medal are skipped; a full set
    // from earlier runs already had its medal shown at the beginning.
    if (!mChangedUniqueItems.empty()) {
        ScaleEffect* itemsPulse = StartPulse(FoundItemsIconImg);
        for (std::size_t index : mChangedUniqueItems) {
            // The index fits because CollectUniqueItems rebuilds both lists together. Without an
            // icon object the sound, pulse and waiting time still play.
            UIGameSuccessPanel_Achievement* icon = mAllUniqueItems[index].UIInstance;
            // Must come before the effect: SetSkin replaces the icon's whole colour, including the
            // alpha that the effect animates from then on.
            if (icon != nullptr) icon->SetSkin(UIGameSuccessPanel_Achievement::Skin::Open);
            PlayClip(GetItemClip);
            itemsPulse->SetMaxScale();
            UIGetUniqueItemEffect appear(icon != nullptr ? icon->IconImg : nullptr);
            co_await appear.Execute();
            co_await ApplicationController::WaitForSecondsUnscaled(BetweenGetUniqueItemDelay);
        }
        if (mAllItemsFoundInCurrentSession) {
            PlayClip(GetAchievementClip);
            GetAchievementAnimationEffect medal(FoundItemsMedalAchievementAnim);
            co_await medal.Execute();
        }
    }
    mAnimateCalculationRoutine = {};
}

// Puts the final values in place without waiting, after Choose has cut the count short. It does
// not ask how far the count got: texts, skins and medals are set outright, so repeating what was
// already shown does no harm.
void UIGameSuccessPanel::ShowResult() {
    using namespace UIGameSuccessPanelParts;
    const SessionStats* run = CurrentRun(mStatistics);
    ShowLoot(run != nullptr ? run->CollectedLoot : 0);
    // A run without a recorded time shows a formatted 0 here; TimerEmptyText is used only when
    // there is no run.
    SetText(RunTimeTxt, run != nullptr ? SessionStats::FormatTime(run->RunTime.value_or(0.0f)) : TimerEmptyText);
    if (run != nullptr) {
        if (BestItemsMedal(mStatistics) != AllUniqueItemsFoundAchievement::NotExist) {
            SetShown(FoundItemsIconImg, true);
            if (run->CollectedLoot >= AvailableLoot(mStatistics))
                GetAchievementAnimationEffect(LootMedalAchievementAnim).PlayToEndInstantly();
        } else {
            SetShown(FoundItemsIconImg, false);
        }
        if (run->RunTimeAchievement != RunTimeAchievement::None) {
            ShowTimeMedal();
            GetAchievementAnimationEffect(RunTimeMedalAchievementAnim).PlayToEndInstantly();
        }
        if (!mChangedUniqueItems.empty()) {
            // Opens all changed items at once, without the one-by-one appearance.
            for (std::size_t index : mChangedUniqueItems)
                if (UIGameSuccessPanel_Achievement* icon = mAllUniqueItems[index].UIInstance)
                    icon->SetSkin(UIGameSuccessPanel_Achievement::Skin::Open);
            if (mAllItemsFoundInCurrentSession)
                GetAchievementAnimationEffect(FoundItemsMedalAchievementAnim).PlayToEndInstantly();
        }
    }
    // One closing sound stands for all the steps that were skipped.
    PlayClip(CountdownCompleteClip);
}

void UIGameSuccessPanel::HomeBtn_OnClick() { Choose(false); }

void UIGameSuccessPanel::RestartBtn_OnClick() { Choose(true); }

// Both buttons end here; only the flag tells repeat from home.
void UIGameSuccessPanel::Choose(bool repeat) {
    // The first choice holds: the input is locked until the screen goes.
    if (IsRoutineRunning(mChoiceRoutine)) return;
    LockInput(true);
    // The count must be stopped before the result is written, or its next step would overwrite the
    // final text with a partial value. If it has already finished, the screen shows its result and
    // nothing is replayed.
    if (Counting()) {
        StopRoutine(mAnimateCalculationRoutine);
        ShowResult();
    }
    mChoiceRoutine = StartRoutine(ReportChoice(repeat));
}

// The delay leaves the player time to see the final values. The flag is passed by value, so the
// routine holds its own copy after Choose has returned.
Host::Routine UIGameSuccessPanel::ReportChoice(bool repeat) {
    co_await ApplicationController::WaitForSecondsUnscaled(AfterHomeOrReplayBtnClickDelay);
    if (repeat)
        OnRepeatClick.Raise(this);
    else
        OnHomeClick.Raise(this);
}

// Input actions do nothing here; a choice is made through the two buttons.
void UIGameSuccessPanel::OnInputActionStarted(Input::InputAction) {}

// AnimationSteps drives both counts and is read by reference while they run. Left without keys, it
// gives no steps: during the animation the loot stays at 0 and the time at TimerEmptyText, though
// the medals still play.
void UIGameSuccessPanel::Declare(ClassTable& table) {
    table.Class<UIGameSuccessPanel, UIHeroInteraction>("UIGameSuccessPanel")
        .Field("Caption", &UIGameSuccessPanel::Caption)
        .Field("HomeBtn", &UIGameSuccessPanel::HomeBtn)
        .Field("RepeatBtn", &UIGameSuccessPanel::RepeatBtn)
        .Field("LootTxt", &UIGameSuccessPanel::LootTxt)
        .Field("RunTimeTxt", &UIGameSuccessPanel::RunTimeTxt)
        .Field("LootImage", &UIGameSuccessPanel::LootImage)
        .Field("TimeIconImg", &UIGameSuccessPanel::TimeIconImg)
        .Field("FoundItemsIconImg", &UIGameSuccessPanel::FoundItemsIconImg)
        .Field("LootMedalAchievementAnim", &UIGameSuccessPanel::LootMedalAchievementAnim)
        .Field("RunTimeMedalAchievementAnim", &UIGameSuccessPanel::RunTimeMedalAchievementAnim)
        .Field("FoundItemsMedalAchievementAnim", &UIGameSuccessPanel::FoundItemsMedalAchievementAnim)
        .Field("RunTimeMedalIconImg", &UIGameSuccessPanel::RunTimeMedalIconImg)
        .Field("FoundItemsMedalIconImg", &UIGameSuccessPanel::FoundItemsMedalIconImg)
        .Field("GoldRunTimeAchievementSpt", &UIGameSuccessPanel::GoldRunTimeAchievementSpt)
        .Field("SilverRunTimeAchievementSpt", &UIGameSuccessPanel::SilverRunTimeAchievementSpt)
        .Field("BronzeRunTimeAchievementSpt", &UIGameSuccessPanel::BronzeRunTimeAchievementSpt)
        .Field("DefaultStoryChipIcon", &UIGameSuccessPanel::DefaultStoryChipIcon)
        .Field("DefaultQuestItemIcon", &UIGameSuccessPanel::DefaultQuestItemIcon)
        .Field("AchievementsRoot", &UIGameSuccessPanel::AchievementsRoot)
        .Field("AchievementTemplate", &UIGameSuccessPanel::AchievementTemplate)
        .Field("AnimationSteps", &UIGameSuccessPanel::AnimationSteps)
        .Field("CountdownClip", &UIGameSuccessPanel::CountdownClip)
        .Field("CountdownCompleteClip", &UIGameSuccessPanel::CountdownCompleteClip)
        .Field("GetAchievementClip", &UIGameSuccessPanel::GetAchievementClip)
        .Field("GetItemClip", &UIGameSuccessPanel::GetItemClip)
        .Field("AudioSource", &UIGameSuccessPanel::AudioSource)
        .Field("StartCalculationDelay", &UIGameSuccessPanel::StartCalculationDelay)
        .Field("BetweenCategoriesCalculationDelay", &UIGameSuccessPanel::BetweenCategoriesCalculationDelay)
        .Field("BetweenGetUniqueItemDelay", &UIGameSuccessPanel::BetweenGetUniqueItemDelay)
        .Field("AfterHomeOrReplayBtnClickDelay", &UIGameSuccessPanel::AfterHomeOrReplayBtnClickDelay);
}

} // namespace Assets::Scripts::Core::UI
