/*
 * Routes typed progress reads and writes to the store handed over by Initialize and announces
 * changes. A setter wraps its value, stores it and passes the store's changed flag to Changed,
 * which raises the event; the quest, secret, card, repair and critique methods are thin layers
 * over the bool and int variables. Everything lives in one State object, so Reset can replace it
 * whole. Store, LevelRecords and Definitions guard the borrowed pointers and throw while these are
 * null.
 */
#include "game/core/progress/ProgressManager.h"

#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "game/core/storage/UserProgressInfo.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Param.h"

#include <random>
#include <utility>

namespace Assets::Scripts::Core {

using Nodus::GuidEx;
using Storage::SaveType;

namespace {

// Every run draws another code door.
std::int32_t SeedFromDevice() {
    std::random_device device;
    // The mask clears the top bit, so the seed is never negative: 0xffffffff becomes 2147483647.
    return static_cast<std::int32_t>(device() & 0x7fffffffu);
}

} // namespace

ProgressManager::State::State(ProgressManager& owner) : mRandom(SeedFromDevice()) {
    // The handler keeps a reference to the owner, which works because the manager cannot be copied
    // or moved and owns this state. Nothing may be raised in here: the owner's mState is not set
    // until this constructor has returned.
    mOnProgressChanged.Add(
        [&owner](GuidEx key, ProgressEventType eventType) { owner.UpdateAchievements(key, eventType); });
}

ProgressManager::ProgressManager() : mState(std::make_unique<State>(*this)) {}

ProgressManager::~ProgressManager() = default;

void ProgressManager::Initialize(Storage::UserProgressInfo& userProgressInfo) {
    // Sets this one pointer; level records and definitions keep what they held, which is null in a
    // new state.
    Static().mUserProgressInfo = &userProgressInfo;
}

void ProgressManager::Initialize(Storage::UserProgressInfo& userProgressInfo,
                                 Storage::UserLevelsInfo& userLevelsInfo,
                                 const DefaultTemplatesLinker& definitions) {
    State& state = Static();
    // Only addresses are kept, so the caller must keep all three objects alive as long as the
    // manager uses them.
    state.mUserProgressInfo = &userProgressInfo;
    state.mUserLevelsInfo = &userLevelsInfo;
    state.mDefinitions = &definitions;
}

void ProgressManager::SetLevelLoader(LevelLoader loader) {
    Static().mLevelLoader = std::move(loader);
}

void ProgressManager::Reset() {
    // The old state goes with its subscribers, so references obtained from OnProgressChanged or
    // OnAchivementChanged before this call are dead afterwards.
    mState = std::make_unique<State>(*this);
}

void ProgressManager::SeedRandom(std::int32_t seed) {
    Static().mRandom = Nodus::Random(seed);
}

ProgressManager::ProgressChangedEvent& ProgressManager::OnProgressChanged() {
    return Static().mOnProgressChanged;
}

ProgressManager::AchivementChangedEvent& ProgressManager::OnAchivementChanged() {
    return Static().mOnAchivementChanged;
}

Storage::UserProgressInfo& ProgressManager::Store() {
    Storage::UserProgressInfo* store = Static().mUserProgressInfo;
    if (store == nullptr) throw Nodus::InvalidOperationException("ProgressManager has no progress store.");
    return *store;
}

Storage::UserLevelsInfo& ProgressManager::LevelRecords() {
    Storage::UserLevelsInfo* records = Static().mUserLevelsInfo;
    if (records == nullptr) throw Nodus::InvalidOperationException("ProgressManager has no level records.");
    return *records;
}

const DefaultTemplatesLinker& ProgressManager::Definitions() {
    const DefaultTemplatesLinker* definitions = Static().mDefinitions;
    if (definitions == nullptr) throw Nodus::InvalidOperationException("ProgressManager has no definitions.");
    return *definitions;
}

const std::vector<LevelDefineDesc>& ProgressManager::Levels() {
    // Static, so that the reference returned for a catalogue without levels stays valid after the
    // call.
    static const std::vector<LevelDefineDesc> none;
    const LevelsDefines* levels = Definitions().LevelsDefines;
    return levels != nullptr ? levels->Levels : none;
}

const LevelDefineDesc* ProgressManager::FindLevelDefine(GuidEx levelId) {
    const LevelsDefines* levels = Definitions().LevelsDefines;
    return levels != nullptr ? levels->TryGet(levelId) : nullptr;
}

const Storage::UserLevelInfo* ProgressManager::FindLevelRecord(GuidEx levelId) {
    return LevelRecords().FindLevelInfo(levelId);
}

bool ProgressManager::Changed(GuidEx key, bool changed, ProgressEventType eventType, bool force) {
    // The store was written while the arguments were evaluated, so subscribers already read the
    // new value. Writing 2 over 2 raises nothing; with force it raises, yet the result is still
    // false.
    if (changed || force) Static().mOnProgressChanged.Raise(key, eventType);
    return changed;
}

bool ProgressManager::SetBoolVariable(GuidEx key, bool value, ProgressEventType eventType,
                                      SaveType saveType) {
    return Changed(key, Store().SetVariable(key, Nodus::Param(value), saveType), eventType);
}

bool ProgressManager::SetIntVariable(GuidEx key, std::int32_t value, ProgressEventType eventType,
                                     SaveType saveType, bool force) {
    return Changed(key, Store().SetVariable(key, Nodus::Param(value), saveType), eventType, force);
}

bool ProgressManager::SetFloatVariable(GuidEx key, float value, ProgressEventType eventType,
                                       SaveType saveType) {
    return Changed(key, Store().SetVariable(key, Nodus::Param(value), saveType), eventType);
}

bool ProgressManager::SetGuidVariable(GuidEx key, GuidEx value, ProgressEventType eventType,
                                      SaveType saveType) {
    return Changed(key, Store().SetVariable(key, value, saveType), eventType);
}

bool ProgressManager::GetBoolVariable(GuidEx key) {
    return Store().GetBoolVariable(key);
}

std::int32_t ProgressManager::GetIntVariable(GuidEx key) {
    return Store().GetIntVariable(key);
}

GuidEx ProgressManager::GetGuidVariable(GuidEx key) {
    return Store().GetGuidExVariable(key);
}

void ProgressManager::RemoveVariable(GuidEx key) {
    // Does not pass through Changed, so the achievement rule does not run for a removal either.
    Store().RemoveVariable(key);
}

void ProgressManager::CompleteQuest(GuidEx key) {
    // Completing a quest that is already complete changes nothing in the store, so subscribers
    // hear of it once.
    SetBoolVariable(key, true, ProgressEventType::Normal);
}

void ProgressManager::ResetQuest(GuidEx key) {
    // Stores false rather than removing the variable, so that subscribers get the change event.
    SetBoolVariable(key, false, ProgressEventType::Normal);
}

bool ProgressManager::IsQuestCompleted(GuidEx key) {
    return GetBoolVariable(key);
}

void ProgressManager::SecretFound(GuidEx key) {
    SetBoolVariable(key, true, ProgressEventType::Normal);
}

bool ProgressManager::IsSecretFound(GuidEx key) {
    return GetBoolVariable(key);
}

void ProgressManager::SetStoryState(GuidEx key, CardState state) {
    // The enumerator's number is what gets saved, Read as 2 for example; renumbering CardState
    // would change the meaning of existing saves.
    SetIntVariable(key, static_cast<std::int32_t>(state), ProgressEventType::Normal);
}

ProgressManager::CardState ProgressManager::GetStoryState(GuidEx key) {
    // A card never written reads as 0, which is NotFound. The cast does not check the range.
    return static_cast<CardState>(GetIntVariable(key));
}

void ProgressManager::SetRepairState(GuidEx key, RepairState state) {
    SetIntVariable(key, static_cast<std::int32_t>(state), ProgressEventType::Normal);
}

RepairState ProgressManager::GetRepairState(GuidEx key) {
    // An unwritten key gives Broken, since that enumerator is 0.
    return static_cast<RepairState>(GetIntVariable(key));
}

void ProgressManager::SetCritiqueState(GuidEx key, Critique state) {
    SetIntVariable(key, static_cast<std::int32_t>(state), ProgressEventType::Normal);
}

Critique ProgressManager::GetCritiqueState(GuidEx key) {
    // Likewise None until a state is stored.
    return static_cast<Critique>(GetIntVariable(key));
}

} // namespace Assets::Scripts::Core
