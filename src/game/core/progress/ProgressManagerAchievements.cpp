/*
 * Decides when achievements count as earned and feeds the progress variables they rest on. The
 * updates for a hero's death and for a passed level read the level records and write counters,
 * flags and quest steps. UpdateAchievements takes the key of one variable, tests it by its table
 * row and raises mOnAchivementChanged when the rule holds. Two constant tables drive this: one
 * gives each achievement its rule, the other ties a damage source's class mark to a killer flag.
 * The level records have to hold the death or the run before these updates are called, since the
 * totals are read from there.
 */
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/levelobjects/models/common/DamageContracts.h"
#include "game/levelobjects/models/common/KillerMarks.h"
#include "game/levelobjects/models/mobs/IReasonableNpc.h"
#include "host/content/ClassTable.h"
#include "host/core/Engine.h"
#include "host/platform/Logger.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <typeindex>

namespace Assets::Scripts::Core {

using Nodus::GuidEx;
using Storage::SaveType;
namespace Achievements = CMDefines::Progress::Achievements;

namespace {

// IsTrue reads the variable as a bool. The other two read it as an integer and want exact
// equality, so a count above the wanted value does not earn.
enum class Condition { IsTrue, EqualsTarget, EqualsAvailableLoot };

struct AchievementRow {
    GuidEx Key;
    std::string_view Name;
    Condition Rule = Condition::IsTrue;
    // Read only under EqualsTarget; rows with another rule leave it at 0.
    std::int32_t Target = 0;
};

// In the order the rule tests them; NumberOfDeaths and UsedSaves earn nothing by themselves.
constexpr std::array<AchievementRow, 34> AchievementRows{{
    {Achievements::Waking, "Waking"},
    {Achievements::FirstSteps, "FirstSteps"},
    {Achievements::Crest, "Crest"},
    {Achievements::Mechanic, "Mechanic"},
    {Achievements::Electrician, "Electrician"},
    {Achievements::Hopelessness, "Hopelessness"},
    {Achievements::ArmedAndDangerous, "ArmedAndDangerous"},
    {Achievements::Renegade, "Renegade"},
    {Achievements::Samurai, "Samurai"},
    {Achievements::Stoic, "Stoic", Condition::EqualsTarget, Achievements::StoicValue},
    {Achievements::Gourmet, "Gourmet", Condition::EqualsTarget, Achievements::NumberOfKillTypes},
    {Achievements::Enigma, "Enigma", Condition::EqualsTarget, Achievements::EnigmaValue},
    {Achievements::Immortal, "Immortal"},
    {Achievements::Master, "Master"},
    {Achievements::OneHundredYearsOld, "OneHundredYearsOld"},
    {Achievements::Brutus, "Brutus"},
    {Achievements::Angler, "Angler"},
    {Achievements::FakeGold, "FakeGold"},
    {Achievements::Grandmaster, "Grandmaster"},
    {Achievements::ThunderRod, "ThunderRod"},
    {Achievements::FastFoot, "FastFoot"},
    {Achievements::XRayVision, "XRayVision"},
    {Achievements::AbsolutePrecision, "AbsolutePrecision"},
    {Achievements::Walker, "Walker"},
    {Achievements::Mnemonic, "Mnemonic"},
    {Achievements::Munchkin, "Munchkin"},
    {Achievements::SolomonsKey, "SolomonsKey"},
    {Achievements::MountainKing, "MountainKing"},
    {Achievements::Odd, "Odd"},
    {Achievements::LazyRise, "LazyRise"},
    {Achievements::MasterOfKey, "MasterOfKey"},
    {Achievements::MasterOfLore, "MasterOfLore"},
    {Achievements::GoldRush, "GoldRush", Condition::EqualsAvailableLoot},
    {Achievements::Flash, "Flash"},
}};

// The killers of the hero by the class-table mark of the damage source's class; a class declared on a marked
// base counts as the base does. Tested in this order, the first match wins.
struct KillerRow {
    const char* ClassMark;
    // Key of the bool variable that records a death by this killer; UpdateAchievementGourmet
    // writes it and UpdateAchievements reads it back.
    GuidEx Mark;
    std::string_view Name;
};

namespace KillerMarks = LevelObjects::Models::Common::KillerMarks;

// A source that bears both the Trap and the Spikes mark counts as Trap, because that row stands
// earlier.
constexpr std::array<KillerRow, 19> KillerRows{{
    {KillerMarks::Chopper, Achievements::KilledChopper, "KilledChopper"},
    {KillerMarks::Acid, Achievements::KilledAcid, "KilledAcid"},
    {KillerMarks::Armature, Achievements::KilledArmature, "KilledArmature"},
    {KillerMarks::Trap, Achievements::KilledTrap, "KilledTrap"},
    {KillerMarks::Burner, Achievements::KilledBurner, "KilledBurner"},
    {KillerMarks::RadiationSubstance, Achievements::KilledRadiationSubstance, "KilledRadiationSubstance"},
    {KillerMarks::Spikes, Achievements::KilledSpikes, "KilledSpikes"},
    {KillerMarks::Tesla, Achievements::KilledTesla, "KilledTesla"},
    {KillerMarks::BallLighting, Achievements::KilledBallLighting, "KilledBallLighting"},
    {KillerMarks::Cable, Achievements::KilledCable, "KilledCable"},
    {KillerMarks::Cleaner, Achievements::KilledCleaner, "KilledCleaner"},
    {KillerMarks::Coil, Achievements::KilledCoil, "KilledCoil"},
    {KillerMarks::Copter, Achievements::KilledCopter, "KilledCopter"},
    {KillerMarks::Crusher, Achievements::KilledCrusher, "KilledCrusher"},
    {KillerMarks::Gauss, Achievements::KilledGauss, "KilledGauss"},
    {KillerMarks::Magnet, Achievements::KilledMagnet, "KilledMagnet"},
    {KillerMarks::PlasmaGun, Achievements::KilledPlasmaGun, "KilledPlasmaGun"},
    {KillerMarks::Press, Achievements::KilledPress, "KilledPress"},
    {KillerMarks::GarbageBriquette, Achievements::KilledGarbageBriquette, "KilledGarbageBriquette"},
}};

void LogAchievement(std::string_view name) {
    // The name is copied into a std::string because a string literal and a string_view cannot be
    // joined with +.
    Host::Log("<color=#FFCCCC>" + std::string(name) + ".</color>");
}

// The hit's source is asked while it lives; one destroyed since (a projectile that hit and died) by the class
// it had as it dealt the hit.
bool SourceHasMark(const ProgressManager::DamageSourceInfo& hit, std::string_view mark) {
    // Without a current engine there is no class table to ask, so the hit counts as unmarked.
    Host::Engine* engine = Host::Engine::TryCurrent();
    if (engine == nullptr || hit.Source == nullptr) return false;
    if (const auto* object = dynamic_cast<const Host::Object*>(hit.LiveSource()))
        return engine->classes().IsMarked(*object, mark);
    // A live source gets this far only if it is not a Host::Object, and then it has no mark. The
    // class recorded with the hit is used just for a source that is gone.
    if (hit.LiveSource() != nullptr || hit.SourceClass() == nullptr) return false;
    // Climbs from the recorded class through its bases until one bears the mark; a null from Find
    // ends the loop before its first step.
    for (const Host::ClassInfo* type = engine->classes().Find(std::type_index(*hit.SourceClass()));
         type != nullptr; type = type->base())
        if (type->HasMark(mark)) return true;
    return false;
}

// Null means no source or no fitting mark. Any other result points into the constexpr table, so it
// stays valid for the whole run.
const KillerRow* KillerOf(const std::optional<ProgressManager::DamageSourceInfo>& damageSource) {
    if (!damageSource || damageSource->Source == nullptr) return nullptr;
    for (const KillerRow& row : KillerRows)
        if (SourceHasMark(*damageSource, row.ClassMark)) return &row;
    return nullptr;
}

// Goes through unsigned arithmetic because signed overflow is undefined; 2147483647 becomes
// -2147483648.
std::int32_t WrappingIncrement(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u);
}

} // namespace

// Tests the key three times over: against the achievement's own rule, for the combined Absolute
// achievement and against the killer flags. The variable must already hold its new value, since
// the rules read it back by key. A key that fits none of the three does nothing, and the event
// type is not looked at.
void ProgressManager::UpdateAchievements(GuidEx key, ProgressEventType) {
    const auto row = std::find_if(AchievementRows.begin(), AchievementRows.end(),
                                  [&key](const AchievementRow& r) { return r.Key == key; });
    if (row != AchievementRows.end()) {
        bool earned = false;
        switch (row->Rule) {
        case Condition::IsTrue:
            earned = GetBoolVariable(key);
            break;
        case Condition::EqualsTarget:
            earned = GetIntVariable(key) == row->Target;
            break;
        case Condition::EqualsAvailableLoot:
            earned = GetIntVariable(key) == GetAvailableLoot();
            break;
        }
        if (earned) {
            LogAchievement(row->Name);
            // Raised on each call in which the rule holds, so a listener can receive the same key
            // more than once.
            Static().mOnAchivementChanged.Raise(key);
        }
    }

    // Absolute needs four achievements at once, so it is tested only when one of them is the key;
    // whichever is met last completes the set. With the three flags set and 400 loot available, a
    // GoldRush value of 399 gives nothing and 400 raises it.
    if ((key == Achievements::Flash || key == Achievements::GoldRush || key == Achievements::MasterOfLore ||
         key == Achievements::MasterOfKey) &&
        GetBoolVariable(Achievements::MasterOfKey) && GetBoolVariable(Achievements::MasterOfLore) &&
        GetIntVariable(Achievements::GoldRush) == GetAvailableLoot() &&
        GetBoolVariable(Achievements::Flash)) {
        LogAchievement("Absolute");
        Static().mOnAchivementChanged.Raise(Achievements::Absolute);
    }

    for (const KillerRow& killer : KillerRows) {
        if (killer.Mark != key) continue;
        // A killer flag is logged but raises no event; its effect on achievements comes through
        // the Gourmet count.
        if (GetBoolVariable(key)) LogAchievement(killer.Name);
        break;
    }
}

// Without a damage source the death still counts for the totals, but not for ThunderRod, Gourmet
// or the robots' talk. The talk also needs the attacker to be alive still, since a null LiveSource
// fails the cast.
void ProgressManager::UpdateInformationOfAchievementsWhenHeroIsDiesInLevel(
    GuidEx levelId, const std::optional<DamageSourceInfo>& damageSource) {
    UpdateNumberOfDeaths();
    UpdateAchievementOfStoic();
    UpdateAchievementOfImmortal();
    UpdateAchievementOfThunderRod(levelId, damageSource);
    // The count rises only if SetBoolVariable returns true for the killer's flag, so one death
    // adds at most one.
    if (UpdateAchievementGourmet(damageSource))
        SetIntVariable(Achievements::Gourmet, WrappingIncrement(GetIntVariable(Achievements::Gourmet)),
                       ProgressEventType::Normal);
    // An attack by a robot the hero can reason with starts the talk about it.
    if (damageSource &&
        dynamic_cast<const LevelObjects::Models::Mobs::IReasonableNpc*>(damageSource->LiveSource()) &&
        IsQuestCompleted(CMDefines::Progress::Part1::Glue::Intro))
        CompleteQuest(CMDefines::Progress::Events::AttackRobotsTalk);
}

void ProgressManager::UpdatingInformationOfAchievementsWhenHeroPassedLevel(GuidEx levelId) {
    // An unknown or unplayable level leaves both achievements as they were.
    if (!IsLevelIncludedAndPlayable(levelId)) return;
    UpdateAchievementOfFlash();
    UpdateAchievementOfGoldRush();
}

// The limit is inclusive: exactly MasterValue deaths still qualify, but a completed UsedSaves step
// rules the achievement out.
void ProgressManager::UpdateAchievementOfMaster() {
    if (GetNumberOfDeaths() <= Achievements::MasterValue && !IsQuestCompleted(Achievements::UsedSaves))
        CompleteQuest(Achievements::Master);
}

// Copies the total into a progress variable. GetNumberOfDeaths itself reads the level records, so
// the copy never feeds back into the total.
void ProgressManager::UpdateNumberOfDeaths() {
    SetIntVariable(Achievements::NumberOfDeaths, GetNumberOfDeaths(), ProgressEventType::Normal,
                   SaveType::Memory);
}

// Stores the highest death count of any single playable level, not the sum: records of 3 and 7
// deaths and one level without a record give 7. UpdateAchievements compares the result with
// StoicValue.
void ProgressManager::UpdateAchievementOfStoic() {
    const Storage::UserLevelsInfo& records = LevelRecords();
    std::int32_t most = 0;
    for (const LevelDefineDesc& level : Levels()) {
        if (!IsLevelIncludedAndPlayable(level)) continue;
        if (const Storage::UserLevelInfo* record = records.FindLevelInfo(level.Id))
            most = std::max(most, record->NumberOfDeaths);
    }
    SetIntVariable(Achievements::Stoic, most, ProgressEventType::Normal);
}

void ProgressManager::UpdateAchievementOfImmortal() {
    // Holds at one exact total only, unlike the upper limit used for Master.
    if (GetNumberOfDeaths() == Achievements::ImmortalValue) CompleteQuest(Achievements::Immortal);
}

void ProgressManager::UpdateAchievementOfThunderRod(GuidEx levelId,
                                                    const std::optional<DamageSourceInfo>& source) {
    // The source is tested before it is dereferenced; both the level and the Tesla mark have to
    // match.
    if (levelId == CMDefines::Progress::Part3::CodeDoor::F01LevelId && source &&
        SourceHasMark(*source, KillerMarks::Tesla))
        SetBoolVariable(Achievements::ThunderRod, true, ProgressEventType::Normal);
}

// Passes on what SetBoolVariable returns, which the caller uses to decide whether to count; an
// unlisted killer gives false and writes nothing.
bool ProgressManager::UpdateAchievementGourmet(const std::optional<DamageSourceInfo>& source) {
    const KillerRow* killer = KillerOf(source);
    return killer != nullptr && SetBoolVariable(killer->Mark, true, ProgressEventType::Normal);
}

void ProgressManager::UpdateAchievementOfFlash() {
    const Storage::UserLevelsInfo& records = LevelRecords();
    for (const LevelDefineDesc& level : Levels()) {
        if (!IsLevelIncludedAndPlayable(level)) continue;
        const Storage::UserLevelInfo* record = records.FindLevelInfo(level.Id);
        // One playable level without a record, without a best time or slower than its gold time
        // ends the check. With a gold time of 30, a best time of 30 passes and 30.5 does not. The
        // flag is only ever set here, not cleared.
        if (record == nullptr || !record->BestTime || *record->BestTime > level.GoldRunTime) return;
    }
    SetBoolVariable(Achievements::Flash, true, ProgressEventType::Normal);
}

void ProgressManager::UpdateAchievementOfGoldRush() {
    // Writes the collected total whatever its size; the comparison with the available loot is made
    // in UpdateAchievements.
    SetIntVariable(Achievements::GoldRush, GetCollectedLoot(), ProgressEventType::Normal);
}

} // namespace Assets::Scripts::Core
