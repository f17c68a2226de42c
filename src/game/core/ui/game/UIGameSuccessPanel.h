#pragma once

#include "game/core/ui/UIHeroInteraction.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/Routine.h"
#include "nodus/base/Event.h"

#include <memory>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class HeroLevelStatistics;
class Level;
} // namespace Assets::Scripts::Core::Gameplay

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
}

namespace Host {
class AudioClip;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Host

namespace Assets::Scripts::Core::UI {

class ScaleEffect;
class UIAnimationPlayer;
class UIButton;
class UIGameSuccessPanel_Achievement;
class UIStaticTextLocalizator;

// The results screen of a completed level: the run's loot and time counted up, its medals and the level's
// unique items, those found in this run lighting up one by one; then the player's choice of Home or Repeat,
// which whoever showed it acts on. Everything runs on unscaled time, so it plays while the game is paused.
class UIGameSuccessPanel : public UIHeroInteraction, public virtual Gameplay::IResultsScreen {
public:
    static constexpr const char* TimerEmptyText = "00:00";

    // One unique item of the level.
    class UIUniqueItem {
    public:
        UIUniqueItem(Host::Sprite* icon, bool found) : Icon(icon), Found(found) {}

        Host::Sprite* Icon = nullptr;
        // Held when the run started.
        bool Found = false;
        UIGameSuccessPanel_Achievement* UIInstance = nullptr;
    };

    UIGameSuccessPanel();
    ~UIGameSuccessPanel() override;

    Nodus::Event<UIGameSuccessPanel*> OnHomeClick;
    Nodus::Event<UIGameSuccessPanel*> OnRepeatClick;

    Nodus::Event<UIGameSuccessPanel*>& HomeClickEvent() override { return OnHomeClick; }
    Nodus::Event<UIGameSuccessPanel*>& RepeatClickEvent() override { return OnRepeatClick; }

    // Template-set.
    UIStaticTextLocalizator* Caption = nullptr;
    UIButton* HomeBtn = nullptr;
    UIButton* RepeatBtn = nullptr;
    Host::Text* LootTxt = nullptr;
    Host::Text* RunTimeTxt = nullptr;
    Host::Image* LootImage = nullptr;
    Host::Image* TimeIconImg = nullptr;
    Host::Image* FoundItemsIconImg = nullptr;
    UIAnimationPlayer* LootMedalAchievementAnim = nullptr;
    UIAnimationPlayer* RunTimeMedalAchievementAnim = nullptr;
    UIAnimationPlayer* FoundItemsMedalAchievementAnim = nullptr;
    Host::Image* RunTimeMedalIconImg = nullptr;
    Host::Image* FoundItemsMedalIconImg = nullptr;
    Host::Sprite* GoldRunTimeAchievementSpt = nullptr;
    Host::Sprite* SilverRunTimeAchievementSpt = nullptr;
    Host::Sprite* BronzeRunTimeAchievementSpt = nullptr;
    Host::Sprite* DefaultStoryChipIcon = nullptr;
    Host::Sprite* DefaultQuestItemIcon = nullptr;
    Host::RectTransform* AchievementsRoot = nullptr;
    UIGameSuccessPanel_Achievement* AchievementTemplate = nullptr;
    // From a step's place within a count (first to last key) to the percentage of the count's time at which
    // it fires.
    Host::AnimationCurve AnimationSteps;
    const Host::AudioClip* CountdownClip = nullptr;
    const Host::AudioClip* CountdownCompleteClip = nullptr;
    const Host::AudioClip* GetAchievementClip = nullptr;
    const Host::AudioClip* GetItemClip = nullptr;
    Effects::AudioSourceExtended* AudioSource = nullptr;
    float StartCalculationDelay = 0.5f;
    float BetweenCategoriesCalculationDelay = 0.8f;
    float BetweenGetUniqueItemDelay = 0.5f;
    float AfterHomeOrReplayBtnClickDelay = 0.5f;

    // Names the level, takes the statistics of its results block (without one, logged, it counts nothing),
    // lays out the unique items and starts the count. The owner is the level's interface part.
    void Show(Host::Object* sender) override;
    // The final state at once, without animation.
    void ShowResult();
    // Locks the input, cuts a running count short and reports the choice after the delay.
    void HomeBtn_OnClick();
    void RestartBtn_OnClick();
    // Esc leaves the results standing.
    void OnInputActionStarted(Input::InputAction actions) override;

    // None until shown.
    const Gameplay::HeroLevelStatistics* Statistics() const { return mStatistics; }
    // True from Show until the count has ended or was cut short.
    bool Counting() const { return IsRoutineRunning(mAnimateCalculationRoutine); }
    const std::vector<UIUniqueItem>& AllUniqueItems() const { return mAllUniqueItems; }
    // Indices into AllUniqueItems of the items found in this run.
    const std::vector<std::size_t>& ChangedUniqueItems() const { return mChangedUniqueItems; }
    bool AllItemsFoundInPreviousSession() const { return mAllItemsFoundInPreviousSession; }
    bool AllItemsFoundInCurrentSession() const { return mAllItemsFoundInCurrentSession; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    Host::Routine AnimateCalculation();
    // The last step of a count sounds its end.
    void PlayCountSound(int step, int steps);
    Host::Routine ReportChoice(bool repeat);
    void Choose(bool repeat);
    void ShowLevelName(const Gameplay::Level* level);
    void CollectUniqueItems(const Gameplay::Level* level);
    void ShowLoot(std::int32_t value);
    void ShowTimeMedal();
    void PlayClip(const Host::AudioClip* clip);
    // Starts a pulsing effect on the image, kept until the panel goes.
    ScaleEffect* StartPulse(Host::Image* image);

    const Gameplay::HeroLevelStatistics* mStatistics = nullptr;
    bool mAllItemsFoundInPreviousSession = true;
    bool mAllItemsFoundInCurrentSession = true;
    std::vector<UIUniqueItem> mAllUniqueItems;
    std::vector<std::size_t> mChangedUniqueItems;
    Host::RoutineHandle mAnimateCalculationRoutine;
    Host::RoutineHandle mChoiceRoutine;
    std::vector<std::unique_ptr<ScaleEffect>> mPulses;
};

} // namespace Assets::Scripts::Core::UI
