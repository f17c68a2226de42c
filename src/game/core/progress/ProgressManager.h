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
// Class-level state for the whole run; main thread only.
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

    ProgressManager() = delete;

    // Start-up hands over the stores it made and loaded and the definitions catalogue; before this every
    // read and write fails as an invalid operation. With the progress store alone, whatever needs the
    // level records or the catalogue fails the same way.
    static void Initialize(Storage::UserProgressInfo& userProgressInfo);
    static void Initialize(Storage::UserProgressInfo& userProgressInfo,
                           Storage::UserLevelsInfo& userLevelsInfo,
                           const DefaultTemplatesLinker& definitions);
    // How the first level is loaded; the application controller sets it at start-up.
    static void SetLevelLoader(LevelLoader loader);
    // For tests: no stores, no catalogue, no loader, and the class as on its first use.
    static void Reset();
    // For tests: the code door draws from a generator with this seed from now on.
    static void SeedRandom(std::int32_t seed);

    static ProgressChangedEvent& OnProgressChanged();
    static AchivementChangedEvent& OnAchivementChanged();

    // Each returns true when the stored value changed; only then is OnProgressChanged raised. A forced int
    // write raises it even without a change and still returns false.
    static bool SetBoolVariable(Nodus::GuidEx key, bool value, ProgressEventType eventType,
                                Storage::SaveType saveType = Storage::SaveType::Storage);
    static bool SetIntVariable(Nodus::GuidEx key, std::int32_t value, ProgressEventType eventType,
                               Storage::SaveType saveType = Storage::SaveType::Storage, bool force = false);
    // Values within the framework tolerance count as unchanged.
    static bool SetFloatVariable(Nodus::GuidEx key, float value, ProgressEventType eventType,
                                 Storage::SaveType saveType = Storage::SaveType::Storage);
    static bool SetGuidVariable(Nodus::GuidEx key, Nodus::GuidEx value, ProgressEventType eventType,
                                Storage::SaveType saveType = Storage::SaveType::Storage);

    // The saved value, else the in-memory one, else false, 0 or the all-zero id.
    static bool GetBoolVariable(Nodus::GuidEx key);
    static std::int32_t GetIntVariable(Nodus::GuidEx key);
    static Nodus::GuidEx GetGuidVariable(Nodus::GuidEx key);
    // Takes the variable out of the saved set (writing the file when it was there) and the in-memory set,
    // without a change event.
    static void RemoveVariable(Nodus::GuidEx key);

    // Saved writes with the Normal event type; the changed flag is dropped.
    static void CompleteQuest(Nodus::GuidEx key);
    static void ResetQuest(Nodus::GuidEx key);
    static bool IsQuestCompleted(Nodus::GuidEx key);
    static void SecretFound(Nodus::GuidEx key);
    static bool IsSecretFound(Nodus::GuidEx key);
    // For story cards and code cards alike.
    static void SetStoryState(Nodus::GuidEx key, CardState state);
    static CardState GetStoryState(Nodus::GuidEx key);
    static void SetRepairState(Nodus::GuidEx key, RepairState state);
    static RepairState GetRepairState(Nodus::GuidEx key);
    static void SetCritiqueState(Nodus::GuidEx key, Critique state);
    static Critique GetCritiqueState(Nodus::GuidEx key);

    // A level counts for cards, secrets, loot and the achievements over all levels only when the catalogue
    // has it with both the Included and the Game flag.
    static bool IsLevelIncludedAndPlayable(Nodus::GuidEx levelId);
    static bool IsLevelIncludedAndPlayable(const LevelDefineDesc& level);

    // Quest steps the hub scripts choose their dialogues by. "Found" means found and not yet handed over.
    static bool GumFound();
    static bool PvaFound();
    static bool BlueDuctTapeFound();
    static bool GlueCompleted();
    static bool TransistorFound();
    static bool CoolerFound();
    static bool ElectrodesFound();
    static bool WeldingMachineCompleted();
    static bool ArgonFound();
    static bool GasCompleted();
    static bool OilerFound();
    static bool RobotsAttacked();
    static bool MaterializerPartsFound();
    static bool MaterializerCompleted();
    static bool DetailOfMaterializerFound();
    static bool FusesCompleted();
    static bool RedFuseInserted();
    static bool GreenFuseInserted();
    static bool BlueFuseInserted();
    static bool NotAllCodeChipsFound();

    // The card caches list the cards of every included playable level, once per occurrence.
    static bool IsStoryCard(Nodus::GuidEx cardId);
    static bool IsCodeCard(Nodus::GuidEx cardId);
    static bool IsCardRead(Nodus::GuidEx cardId);
    static std::int32_t GetCollectedStoriesCards();
    static bool AreAllStoryCardsRead();
    static bool AreAllCodeCardsRead();

    // Counted once per run.
    static std::int32_t GetAvailableSecrets();
    static std::int32_t GetFoundSecrets();

    static std::int32_t GetCollectedLoot();
    static std::int32_t GetCollectedLoot(Nodus::GuidEx levelId);
    // Counted once per run.
    static std::int32_t GetAvailableLoot();
    static std::int32_t GetAvailableLoot(Nodus::GuidEx levelId);
    // Collected loot less what was paid into repairs.
    static std::int32_t GetCurrentLoot();

    static std::int32_t GetSpentForRepair(Nodus::GuidEx paidLootKey);
    // What the repair still needs beyond the spendable loot, never below 0. A repair id missing from the
    // catalogue throws Nodus::Exception "Id not found: <id>.".
    static std::int32_t GetTheRequiredRestToRepair(Nodus::GuidEx repairId, Nodus::GuidEx paidLootKey);

    static std::int32_t GetNumberOfDeaths();
    // The sum of the best times; nothing while no record has one.
    static std::optional<float> GetBestAnyTime();
    // Nothing while an included playable level has no record.
    static std::optional<float> GetBestAllTime();

    // The first read makes the door's combination and the player's differing starting number, and saves
    // both.
    static std::int32_t GetCodeCombination();
    static std::int32_t GetUserCodeCombination();
    // The decimal digit of the combination at the index (0 is the units); 0 beyond its digits. A negative
    // index throws ArgumentOutOfRangeException.
    static std::int32_t GetCodeDigitValue(std::int32_t digit);

    // Loads the first unfinished of the intro comic, the intro and the educational levels, else the end
    // comic once the story has ended, else the current hub.
    static void SelectLevelAfterShowLogo(const void* sender = nullptr);
    // The level SelectLevelAfterShowLogo loads.
    static Nodus::GuidEx GetLevelAfterShowLogo();
    // The workshop while no hub was stored.
    static Nodus::GuidEx GetCurrentHub();
    static bool IsWithHub();
    // The level selector's 56 entries, made afresh on each call.
    static std::vector<LevelAccessEntry> GetLevelsAccess();
    static LevelAccessEntry GetLevelsAccessByQuestComplete(Nodus::GuidEx levelId, Nodus::GuidEx questKey);
    // The next level and door live in memory only.
    static Nodus::GuidEx SetNextLevel(Nodus::GuidEx levelId);
    static Nodus::GuidEx GetNextLevel();
    static void SetNextDoor(Nodus::GuidEx doorId);
    static Nodus::GuidEx GetNextDoor();
    // Marks in memory, without an event, that a play level has started in this run.
    static void SetFirstStart();
    static bool IsFirstStart();

    // Called once the death was recorded in the level records.
    static void
    UpdateInformationOfAchievementsWhenHeroIsDiesInLevel(Nodus::GuidEx levelId,
                                                         const std::optional<DamageSourceInfo>& damageSource);
    // Called once the run was recorded in the level records.
    static void UpdatingInformationOfAchievementsWhenHeroPassedLevel(Nodus::GuidEx levelId);
    // Called by the end comic right after it completed Samurai.
    static void UpdateAchievementOfMaster();

private:
    // Everything the class keeps for the run, made on first use. Making it subscribes the achievement rule,
    // so the rule is always the first subscriber.
    struct State {
        State();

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

    static State& Static();
    static Storage::UserProgressInfo& Store();
    static Storage::UserLevelsInfo& LevelRecords();
    static const DefaultTemplatesLinker& Definitions();
    // The level catalogue in its order; empty when the catalogue holds none.
    static const std::vector<LevelDefineDesc>& Levels();
    static bool Changed(Nodus::GuidEx key, bool changed, ProgressEventType eventType, bool force = false);

    static bool FoundNotConveyed(Nodus::GuidEx found, Nodus::GuidEx conveyed);
    static const std::vector<Nodus::GuidEx>& CreateCacheOfStoreCards();
    static const std::vector<Nodus::GuidEx>& CreateCacheOfCodeCards();
    static bool AreAllCardsRead(const std::vector<Nodus::GuidEx>& cards);
    static std::int32_t GetTheRestToRepair(Nodus::GuidEx repairId, Nodus::GuidEx paidLootKey);
    static void CheckCodeGeneration();
    static std::int32_t DrawCode(std::int32_t limit);

    static void UpdateAchievements(Nodus::GuidEx key, ProgressEventType eventType);
    static void UpdateNumberOfDeaths();
    static void UpdateAchievementOfStoic();
    static void UpdateAchievementOfImmortal();
    static void UpdateAchievementOfThunderRod(Nodus::GuidEx levelId,
                                              const std::optional<DamageSourceInfo>& source);
    static bool UpdateAchievementGourmet(const std::optional<DamageSourceInfo>& source);
    static void UpdateAchievementOfFlash();
    static void UpdateAchievementOfGoldRush();
};

} // namespace Assets::Scripts::Core
