#pragma once

#include "game/core/progress/ProgressEnums.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/core/storage/SaveType.h"
#include "game/core/storage/StorageFwd.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Assets::Scripts::Core {

class DefaultTemplatesLinker;
struct LevelDefineDesc;

// The one entry point through which the game reads and changes the player's progress. Every write goes to
// the progress store first (and, for the saved set, to its file); only a write that changed the stored
// value raises OnProgressChanged, synchronously, so a subscriber that writes another variable raises a
// nested change before the outer raise reaches the later subscribers. A subscriber's exception leaves the
// write after the value was stored.
//
// One per game (GameContext::Progress); main thread only.
class ProgressManager {
public:
    using CardState = ::Assets::Scripts::Core::CardState;
    using ProgressChangedEvent = Nodus::Event<Nodus::GuidEx, ProgressEventType>;
    using AchivementChangedEvent = Nodus::Event<Nodus::GuidEx>;
    using DamageSourceInfo = LevelObjects::Models::Common::DamageSourceInfo;
    using LevelLoader = std::function<void(const Nodus::GuidEx& levelId)>;

    struct LevelAccessEntry {
        Nodus::GuidEx LevelId;
        LevelAccessState State = LevelAccessState::Locked;

        friend bool operator==(const LevelAccessEntry&, const LevelAccessEntry&) = default;
    };

    ProgressManager();
    ~ProgressManager();
    ProgressManager(const ProgressManager&) = delete;
    ProgressManager& operator=(const ProgressManager&) = delete;

    // Start-up hands over the stores it made and loaded and the definitions catalogue; before this every
    // read and write fails as an invalid operation. With the progress store alone, whatever needs the
    // level records or the catalogue fails the same way.
    void Initialize(Storage::UserProgressInfo& userProgressInfo);
    void Initialize(Storage::UserProgressInfo& userProgressInfo,
                           Storage::UserLevelsInfo& userLevelsInfo,
                           const DefaultTemplatesLinker& definitions);
    // Start-up has handed over the progress store.
    bool IsInitialized() const { return Static().mUserProgressInfo != nullptr; }
    // How the first level is loaded; the application controller sets it at start-up.
    void SetLevelLoader(LevelLoader loader);
    // For tests: no stores, no catalogue, no loader, and the rules as when made.
    void Reset();
    // For tests: the code door draws from a generator with this seed from now on.
    void SeedRandom(std::int32_t seed);

    ProgressChangedEvent& OnProgressChanged();
    AchivementChangedEvent& OnAchivementChanged();

    // Each returns true when the stored value changed; only then is OnProgressChanged raised. A forced int
    // write raises it even without a change and still returns false.
    bool SetBoolVariable(Nodus::GuidEx key, bool value, ProgressEventType eventType,
                                Storage::SaveType saveType = Storage::SaveType::Storage);
    bool SetIntVariable(Nodus::GuidEx key, std::int32_t value, ProgressEventType eventType,
                               Storage::SaveType saveType = Storage::SaveType::Storage, bool force = false);
    // Values within the framework tolerance count as unchanged.
    bool SetFloatVariable(Nodus::GuidEx key, float value, ProgressEventType eventType,
                                 Storage::SaveType saveType = Storage::SaveType::Storage);
    bool SetGuidVariable(Nodus::GuidEx key, Nodus::GuidEx value, ProgressEventType eventType,
                                Storage::SaveType saveType = Storage::SaveType::Storage);

    // The saved value, else the in-memory one, else false, 0 or the all-zero id.
    bool GetBoolVariable(Nodus::GuidEx key);
    std::int32_t GetIntVariable(Nodus::GuidEx key);
    Nodus::GuidEx GetGuidVariable(Nodus::GuidEx key);
    // Takes the variable out of the saved set (writing the file when it was there) and the in-memory set,
    // without a change event.
    void RemoveVariable(Nodus::GuidEx key);

    // Saved writes with the Normal event type; the changed flag is dropped.
    void CompleteQuest(Nodus::GuidEx key);
    void ResetQuest(Nodus::GuidEx key);
    bool IsQuestCompleted(Nodus::GuidEx key);
    void SecretFound(Nodus::GuidEx key);
    bool IsSecretFound(Nodus::GuidEx key);
    // For story cards and code cards alike.
    void SetStoryState(Nodus::GuidEx key, CardState state);
    CardState GetStoryState(Nodus::GuidEx key);
    void SetRepairState(Nodus::GuidEx key, RepairState state);
    RepairState GetRepairState(Nodus::GuidEx key);
    void SetCritiqueState(Nodus::GuidEx key, Critique state);
    Critique GetCritiqueState(Nodus::GuidEx key);

    // A level counts for cards, secrets, loot and the achievements over all levels only when the catalogue
    // has it with both the Included and the Game flag.
    bool IsLevelIncludedAndPlayable(Nodus::GuidEx levelId);
    bool IsLevelIncludedAndPlayable(const LevelDefineDesc& level);

    // Quest steps the hub scripts choose their dialogues by. "Found" means found and not yet handed over.
    bool GumFound();
    bool PvaFound();
    bool BlueDuctTapeFound();
    bool GlueCompleted();
    bool TransistorFound();
    bool CoolerFound();
    bool ElectrodesFound();
    bool WeldingMachineCompleted();
    bool ArgonFound();
    bool GasCompleted();
    bool OilerFound();
    bool RobotsAttacked();
    bool MaterializerPartsFound();
    bool MaterializerCompleted();
    bool DetailOfMaterializerFound();
    bool FusesCompleted();
    bool RedFuseInserted();
    bool GreenFuseInserted();
    bool BlueFuseInserted();
    bool NotAllCodeChipsFound();

    // The card caches list the cards of every included playable level, once per occurrence.
    bool IsStoryCard(Nodus::GuidEx cardId);
    bool IsCodeCard(Nodus::GuidEx cardId);
    bool IsCardRead(Nodus::GuidEx cardId);
    std::int32_t GetCollectedStoriesCards();
    bool AreAllStoryCardsRead();
    bool AreAllCodeCardsRead();

    // Counted once per run.
    std::int32_t GetAvailableSecrets();
    std::int32_t GetFoundSecrets();

    std::int32_t GetCollectedLoot();
    std::int32_t GetCollectedLoot(Nodus::GuidEx levelId);
    // Counted once per run.
    std::int32_t GetAvailableLoot();
    std::int32_t GetAvailableLoot(Nodus::GuidEx levelId);
    // Collected loot less what was paid into repairs.
    std::int32_t GetCurrentLoot();

    std::int32_t GetSpentForRepair(Nodus::GuidEx paidLootKey);
    // What the repair still needs beyond the spendable loot, never below 0. A repair id missing from the
    // catalogue throws Nodus::Exception "Id not found: <id>.".
    std::int32_t GetTheRequiredRestToRepair(Nodus::GuidEx repairId, Nodus::GuidEx paidLootKey);

    std::int32_t GetNumberOfDeaths();
    // The sum of the best times; nothing while no record has one.
    std::optional<float> GetBestAnyTime();
    // Nothing while an included playable level has no record.
    std::optional<float> GetBestAllTime();

    // The first read makes the door's combination and the player's differing starting number, and saves
    // both.
    std::int32_t GetCodeCombination();
    std::int32_t GetUserCodeCombination();
    // The decimal digit of the combination at the index (0 is the units); 0 beyond its digits. A negative
    // index throws ArgumentOutOfRangeException.
    std::int32_t GetCodeDigitValue(std::int32_t digit);

    // Loads the first unfinished of the intro comic, the intro and the educational levels, else the end
    // comic once the story has ended, else the current hub.
    void SelectLevelAfterShowLogo(const void* sender = nullptr);
    // The level SelectLevelAfterShowLogo loads.
    Nodus::GuidEx GetLevelAfterShowLogo();
    // The workshop while no hub was stored.
    Nodus::GuidEx GetCurrentHub();
    bool IsWithHub();
    // The catalogue entry of the level, none when the catalogue lacks it.
    const LevelDefineDesc* FindLevelDefine(Nodus::GuidEx levelId);
    // The stored record of the level, none while it has none.
    const Storage::UserLevelInfo* FindLevelRecord(Nodus::GuidEx levelId);
    // The level selector's 56 entries, made afresh on each call.
    std::vector<LevelAccessEntry> GetLevelsAccess();
    LevelAccessEntry GetLevelsAccessByQuestComplete(Nodus::GuidEx levelId, Nodus::GuidEx questKey);
    // The next level and door live in memory only.
    Nodus::GuidEx SetNextLevel(Nodus::GuidEx levelId);
    Nodus::GuidEx GetNextLevel();
    void SetNextDoor(Nodus::GuidEx doorId);
    Nodus::GuidEx GetNextDoor();
    // Marks in memory, without an event, that a play level has started in this run.
    void SetFirstStart();
    bool IsFirstStart();

    // Called once the death was recorded in the level records.
    void
    UpdateInformationOfAchievementsWhenHeroIsDiesInLevel(Nodus::GuidEx levelId,
                                                         const std::optional<DamageSourceInfo>& damageSource);
    // Called once the run was recorded in the level records.
    void UpdatingInformationOfAchievementsWhenHeroPassedLevel(Nodus::GuidEx levelId);
    // Called by the end comic right after it completed Samurai.
    void UpdateAchievementOfMaster();

private:
    // Everything the game's progress keeps. Making it subscribes the achievement rule, so the rule is always
    // the first subscriber.
    struct State {
        explicit State(ProgressManager& owner);

        Storage::UserProgressInfo* mUserProgressInfo = nullptr;
        Storage::UserLevelsInfo* mUserLevelsInfo = nullptr;
        const DefaultTemplatesLinker* mDefinitions = nullptr;
        LevelLoader mLevelLoader;
        std::optional<std::vector<Nodus::GuidEx>> mCacheOfStoryCards;
        std::optional<std::vector<Nodus::GuidEx>> mCacheOfCodeCards;
        ProgressChangedEvent mOnProgressChanged;
        AchivementChangedEvent mOnAchivementChanged;
        std::optional<std::int32_t> AvailableLoot;
        std::optional<std::int32_t> AvailableSecrets;
        Nodus::Random mRandom;
    };

    State& Static() { return *mState; }
    const State& Static() const { return *mState; }
    Storage::UserProgressInfo& Store();
    Storage::UserLevelsInfo& LevelRecords();
    const DefaultTemplatesLinker& Definitions();
    // The level catalogue in its order; empty when the catalogue holds none.
    const std::vector<LevelDefineDesc>& Levels();
    bool Changed(Nodus::GuidEx key, bool changed, ProgressEventType eventType, bool force = false);

    bool FoundNotConveyed(Nodus::GuidEx found, Nodus::GuidEx conveyed);
    const std::vector<Nodus::GuidEx>& CreateCacheOfStoreCards();
    const std::vector<Nodus::GuidEx>& CreateCacheOfCodeCards();
    bool AreAllCardsRead(const std::vector<Nodus::GuidEx>& cards);
    std::int32_t GetTheRestToRepair(Nodus::GuidEx repairId, Nodus::GuidEx paidLootKey);
    void CheckCodeGeneration();
    std::int32_t DrawCode(std::int32_t limit);

    void UpdateAchievements(Nodus::GuidEx key, ProgressEventType eventType);
    void UpdateNumberOfDeaths();
    void UpdateAchievementOfStoic();
    void UpdateAchievementOfImmortal();
    void UpdateAchievementOfThunderRod(Nodus::GuidEx levelId,
                                              const std::optional<DamageSourceInfo>& source);
    bool UpdateAchievementGourmet(const std::optional<DamageSourceInfo>& source);
    void UpdateAchievementOfFlash();
    void UpdateAchievementOfGoldRush();

    std::unique_ptr<State> mState;
};

} // namespace Assets::Scripts::Core
