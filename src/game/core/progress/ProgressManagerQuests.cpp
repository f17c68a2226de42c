/*
 * Derives the state of quests, cards, secrets, loot, repairs, times and the door code from stored
 * variables, level definitions and level records. Most quest questions come down to whether one
 * step is completed while its follow-up is not. Lists and totals that depend only on the level
 * definitions are worked out once and kept in the static state, while the player's own numbers are
 * read anew on each call. Current loot is the collected loot less what has been paid, and the
 * repair methods build on it. The door codes are drawn on first request and stored.
 */
#include "game/core/CMDefinesProgress.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/RepairDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserLevelsInfo.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::Core {

using Nodus::GuidEx;
namespace Progress = CMDefines::Progress;

namespace {

// Loot totals wrap as 32-bit sums do, as the level records' totals do.
std::int32_t WrappingAdd(std::int32_t l, std::int32_t r) {
    // Adding as unsigned gives the wrap without the undefined behaviour of signed overflow:
    // 2147483647 + 1 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(l) + static_cast<std::uint32_t>(r));
}

std::int32_t WrappingSubtract(std::int32_t l, std::int32_t r) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(l) - static_cast<std::uint32_t>(r));
}

} // namespace

// The one test of which levels count; the card lists, secrets, loot totals and the level-based
// achievements all go through it.
bool ProgressManager::IsLevelIncludedAndPlayable(const LevelDefineDesc& level) {
    return level.IsExistFlagOfType(TypeOfLevels::Included | TypeOfLevels::Game);
}

bool ProgressManager::IsLevelIncludedAndPlayable(GuidEx levelId) {
    const LevelsDefines* levels = Definitions().LevelsDefines;
    // Missing level definitions and an unknown id both end in a null level, which counts as not
    // playable.
    const LevelDefineDesc* level = levels != nullptr ? levels->TryGet(levelId) : nullptr;
    return level != nullptr && IsLevelIncludedAndPlayable(*level);
}

// True only in the span between two steps: false before the find, true once found and false again
// after the handover.
bool ProgressManager::FoundNotConveyed(GuidEx found, GuidEx conveyed) {
    return IsQuestCompleted(found) && !IsQuestCompleted(conveyed);
}

bool ProgressManager::GumFound() {
    return FoundNotConveyed(Progress::Part1::Glue::GumFound, Progress::Part1::Glue::GumConveyed);
}

bool ProgressManager::PvaFound() {
    return FoundNotConveyed(Progress::Part1::Glue::PvaFound, Progress::Part1::Glue::PvaConveyed);
}

bool ProgressManager::BlueDuctTapeFound() {
    return FoundNotConveyed(Progress::Part1::Glue::BlueDuctTapeFound,
                            Progress::Part1::Glue::BlueDuctTapeConveyed);
}

// Looks at the handovers alone; the found steps are not asked for.
bool ProgressManager::GlueCompleted() {
    using namespace Progress::Part1::Glue;
    return IsQuestCompleted(GumConveyed) && IsQuestCompleted(PvaConveyed) &&
           IsQuestCompleted(BlueDuctTapeConveyed);
}

bool ProgressManager::TransistorFound() {
    using namespace Progress::Part1::WeldingMachine;
    // The full path is needed because inside this method the plain name TransistorFound means the
    // method itself, which hides the constant of the same name. The same holds for CoolerFound and
    // ElectrodesFound below.
    return FoundNotConveyed(Progress::Part1::WeldingMachine::TransistorFound, TransistorConveyed);
}

bool ProgressManager::CoolerFound() {
    using namespace Progress::Part1::WeldingMachine;
    return FoundNotConveyed(Progress::Part1::WeldingMachine::CoolerFound, CoolerConveyed);
}

bool ProgressManager::ElectrodesFound() {
    using namespace Progress::Part1::WeldingMachine;
    return FoundNotConveyed(Progress::Part1::WeldingMachine::ElectrodesFound, ElectrodesConveyed);
}

bool ProgressManager::WeldingMachineCompleted() {
    using namespace Progress::Part1::WeldingMachine;
    return IsQuestCompleted(TransistorConveyed) && IsQuestCompleted(CoolerConveyed) &&
           IsQuestCompleted(ElectrodesConveyed);
}

bool ProgressManager::ArgonFound() {
    return FoundNotConveyed(Progress::Part1::Gas::ArgonFound, Progress::Part1::Gas::ArgonConveyed);
}

bool ProgressManager::GasCompleted() {
    // Argon is the one part this quest asks for, so a single handover completes it.
    return IsQuestCompleted(Progress::Part1::Gas::ArgonConveyed);
}

bool ProgressManager::OilerFound() {
    return FoundNotConveyed(Progress::Events::OilerFound, Progress::Events::OilerConveyed);
}

// True from the moment the talk step is completed, which a death by a reasonable robot can do,
// until the talk has been held.
bool ProgressManager::RobotsAttacked() {
    return FoundNotConveyed(Progress::Events::AttackRobotsTalk, Progress::Events::AttackRobotsTalked);
}

// Stays true after the parts are handed over, because the conveyed steps are not looked at.
bool ProgressManager::MaterializerPartsFound() {
    using namespace Progress::Part2::Materializer;
    return IsQuestCompleted(CrucibleFound) && IsQuestCompleted(StabilizerFound) &&
           IsQuestCompleted(SchemeFound) && IsQuestCompleted(SplitterFound);
}

bool ProgressManager::MaterializerCompleted() {
    using namespace Progress::Part2::Materializer;
    return IsQuestCompleted(CrucibleConveyed) && IsQuestCompleted(StabilizerConveyed) &&
           IsQuestCompleted(SchemeConveyed) && IsQuestCompleted(SplitterConveyed);
}

// One part in hand is enough. With the crucible conveyed and only the scheme found the answer is
// true; once the scheme is conveyed too it is false.
bool ProgressManager::DetailOfMaterializerFound() {
    using namespace Progress::Part2::Materializer;
    return FoundNotConveyed(CrucibleFound, CrucibleConveyed) ||
           FoundNotConveyed(StabilizerFound, StabilizerConveyed) ||
           FoundNotConveyed(SchemeFound, SchemeConveyed) || FoundNotConveyed(SplitterFound, SplitterConveyed);
}

// Counts the confirm steps, not the insertions; a fuse that is inserted but unconfirmed shows up
// in the three methods below instead.
bool ProgressManager::FusesCompleted() {
    using namespace Progress::Part2::Post;
    return IsQuestCompleted(WiringCabinetRepairedRConfirm) &&
           IsQuestCompleted(WiringCabinetRepairedGConfirm) && IsQuestCompleted(WiringCabinetRepairedBConfirm);
}

bool ProgressManager::RedFuseInserted() {
    using namespace Progress::Part2::Post;
    return FoundNotConveyed(WiringCabinetRepairedR, WiringCabinetRepairedRConfirm);
}

bool ProgressManager::GreenFuseInserted() {
    using namespace Progress::Part2::Post;
    return FoundNotConveyed(WiringCabinetRepairedG, WiringCabinetRepairedGConfirm);
}

bool ProgressManager::BlueFuseInserted() {
    using namespace Progress::Part2::Post;
    return FoundNotConveyed(WiringCabinetRepairedB, WiringCabinetRepairedBConfirm);
}

bool ProgressManager::NotAllCodeChipsFound() {
    using namespace Progress::Part3::CodeDoor;
    // Stops at the first chip whose state is NotFound; a chip in any other state counts as found,
    // read or not.
    for (const GuidEx& chip : {CodeChip0, CodeChip1, CodeChip2, CodeChip3, CodeChip4})
        if (GetStoryState(chip) == CardState::NotFound) return true;
    return false;
}

const std::vector<GuidEx>& ProgressManager::CreateCacheOfStoreCards() {
    State& state = Static();
    // An engaged but empty list also counts as built, so a game without story cards is not
    // searched again. Once filled, the list does not follow changes in the level definitions.
    if (!state.mCacheOfStoryCards) {
        std::vector<GuidEx> cards;
        for (const LevelDefineDesc& level : Levels()) {
            if (!IsLevelIncludedAndPlayable(level)) continue;
            // Empty ids are unused slots and are left out. Order follows the levels, and a card
            // listed on two levels is entered twice.
            for (const GuidEx& card : level.StoryCards)
                if (card != GuidEx::Empty) cards.push_back(card);
        }
        state.mCacheOfStoryCards = std::move(cards);
    }
    return *state.mCacheOfStoryCards;
}

const std::vector<GuidEx>& ProgressManager::CreateCacheOfCodeCards() {
    State& state = Static();
    // Same scheme as the story cards, with a cache of its own, so either list can be built without
    // the other.
    if (!state.mCacheOfCodeCards) {
        std::vector<GuidEx> cards;
        for (const LevelDefineDesc& level : Levels()) {
            if (!IsLevelIncludedAndPlayable(level)) continue;
            for (const GuidEx& card : level.CodeCards)
                if (card != GuidEx::Empty) cards.push_back(card);
        }
        state.mCacheOfCodeCards = std::move(cards);
    }
    return *state.mCacheOfCodeCards;
}

bool ProgressManager::IsStoryCard(GuidEx cardId) {
    // A linear search; the first call also builds the list.
    const std::vector<GuidEx>& cards = CreateCacheOfStoreCards();
    return std::find(cards.begin(), cards.end(), cardId) != cards.end();
}

bool ProgressManager::IsCodeCard(GuidEx cardId) {
    const std::vector<GuidEx>& cards = CreateCacheOfCodeCards();
    return std::find(cards.begin(), cards.end(), cardId) != cards.end();
}

bool ProgressManager::IsCardRead(GuidEx cardId) {
    // A card's variable holds its CardState as a number, and only the exact value Read counts.
    return GetIntVariable(cardId) == static_cast<std::int32_t>(CardState::Read);
}

// Counts entries of the cached list, so the result runs from 0 to the length of that list.
std::int32_t ProgressManager::GetCollectedStoriesCards() {
    std::int32_t read = 0;
    for (const GuidEx& card : CreateCacheOfStoreCards())
        if (IsCardRead(card)) ++read;
    return read;
}

bool ProgressManager::AreAllCardsRead(const std::vector<GuidEx>& cards) {
    // An empty list gives true, as std::all_of does.
    return std::all_of(cards.begin(), cards.end(), [this](const GuidEx& card) { return IsCardRead(card); });
}

bool ProgressManager::AreAllStoryCardsRead() {
    return AreAllCardsRead(CreateCacheOfStoreCards());
}

bool ProgressManager::AreAllCodeCardsRead() {
    return AreAllCardsRead(CreateCacheOfCodeCards());
}

std::int32_t ProgressManager::GetAvailableSecrets() {
    State& state = Static();
    // The total rests on the level definitions alone, so it is summed once and then reused;
    // GetFoundSecrets depends on the player and is counted each time.
    if (!state.AvailableSecrets) {
        std::int32_t secrets = 0;
        for (const LevelDefineDesc& level : Levels())
            if (IsLevelIncludedAndPlayable(level))
                secrets = WrappingAdd(secrets, static_cast<std::int32_t>(level.Secrets.size()));
        state.AvailableSecrets = secrets;
    }
    return *state.AvailableSecrets;
}

std::int32_t ProgressManager::GetFoundSecrets() {
    std::int32_t found = 0;
    for (const LevelDefineDesc& level : Levels()) {
        if (!IsLevelIncludedAndPlayable(level)) continue;
        for (const GuidEx& secret : level.Secrets)
            if (IsSecretFound(secret)) ++found;
    }
    return found;
}

std::int32_t ProgressManager::GetCollectedLoot() {
    return LevelRecords().CollectedLoot();
}

std::int32_t ProgressManager::GetCollectedLoot(GuidEx levelId) {
    const Storage::UserLevelInfo* record = LevelRecords().FindLevelInfo(levelId);
    // A level without a record has yielded no loot yet.
    return record != nullptr ? record->CollectedLoot : 0;
}

std::int32_t ProgressManager::GetAvailableLoot() {
    State& state = Static();
    // Summed once over the playable levels. This is the number the GoldRush variable has to equal.
    if (!state.AvailableLoot) {
        std::int32_t loot = 0;
        for (const LevelDefineDesc& level : Levels())
            if (IsLevelIncludedAndPlayable(level)) loot = WrappingAdd(loot, level.AvailableLoot);
        state.AvailableLoot = loot;
    }
    return *state.AvailableLoot;
}

// Unlike the total, this does not ask whether the level is playable; only an unknown id or missing
// definitions give 0.
std::int32_t ProgressManager::GetAvailableLoot(GuidEx levelId) {
    const LevelsDefines* levels = Definitions().LevelsDefines;
    const LevelDefineDesc* level = levels != nullptr ? levels->TryGet(levelId) : nullptr;
    return level != nullptr ? level->AvailableLoot : 0;
}

// What is left to spend: 120 collected with 30 and 50 paid leaves 40. Each payment lives in its
// own variable, so a new kind of payment has to be in QuestsRelatedToCurrency to be deducted.
std::int32_t ProgressManager::GetCurrentLoot() {
    std::int32_t loot = GetCollectedLoot();
    for (const GuidEx& paid : Progress::QuestsRelatedToCurrency())
        loot = WrappingSubtract(loot, GetIntVariable(paid));
    return loot;
}

std::int32_t ProgressManager::GetSpentForRepair(GuidEx paidLootKey) {
    return GetIntVariable(paidLootKey);
}

std::int32_t ProgressManager::GetTheRestToRepair(GuidEx repairId, GuidEx paidLootKey) {
    const RepairDefines* repairs = Definitions().RepairDefines;
    // Without repair definitions no cost can be named, so this throws rather than returning a
    // number that could pass for a paid repair.
    if (repairs == nullptr) throw Nodus::Exception("Id not found: " + repairId.ToString() + ".");
    // A cost of 100 with 30 already paid leaves 70.
    return WrappingSubtract(repairs->Get(repairId).Cost, GetSpentForRepair(paidLootKey));
}

// The loot still to be collected before the repair can be paid off. With 70 left to pay and 40 in
// hand it is 30; with 90 in hand the difference is -20 and the result is 0.
std::int32_t ProgressManager::GetTheRequiredRestToRepair(GuidEx repairId, GuidEx paidLootKey) {
    const std::int32_t rest = WrappingSubtract(GetTheRestToRepair(repairId, paidLootKey), GetCurrentLoot());
    return rest < 0 ? 0 : rest;
}

std::int32_t ProgressManager::GetNumberOfDeaths() {
    return LevelRecords().NumberOfDeaths();
}

std::optional<float> ProgressManager::GetBestAnyTime() {
    return LevelRecords().BestTime();
}

// Gives a time only once every playable level has a record; a single level without one yields no
// value.
std::optional<float> ProgressManager::GetBestAllTime() {
    const Storage::UserLevelsInfo& records = LevelRecords();
    for (const LevelDefineDesc& level : Levels())
        if (IsLevelIncludedAndPlayable(level) && records.FindLevelInfo(level.Id) == nullptr)
            return std::nullopt;
    return GetBestAnyTime();
}

// The limit has to be positive, since it is used as a divisor; the result lies in [0, limit).
std::int32_t ProgressManager::DrawCode(std::int32_t limit) {
    // Next gives [0, 2^31 - 1); values past the last whole multiple of the limit are redrawn so every code
    // is equally likely.
    constexpr std::int32_t range = 0x7fffffff;
    // For a limit of 10000 the remainder is 3647 and the bound 2147480000, so draws from there up
    // are repeated. Without this the codes 0 to 3646 would come up slightly more often.
    const std::int32_t bound = range - range % limit;
    std::int32_t value = 0;
    do {
        value = Static().mRandom.Next();
    } while (value >= bound);
    return value % limit;
}

// Draws both codes at most once per progress: the stored flag makes later calls return at once, so
// the combination does not change between visits.
void ProgressManager::CheckCodeGeneration() {
    using namespace Progress::Part3::CodeDoor;
    if (GetBoolVariable(CodeGenerated)) return;
    std::int32_t limit = 1;
    // Ten to the power of CodeLength, so a length of 4 gives codes 0 to 9999. The length has to be
    // 1 to 9: at 0 only one code exists and the loop below could not find a different one, and 10
    // no longer fits the int.
    for (std::int32_t i = 0; i < CodeLength; ++i) limit *= 10;
    const std::int32_t combination = DrawCode(limit);
    // The user's starting code is redrawn until it differs from the combination, so the door never
    // starts out solved.
    std::int32_t user = DrawCode(limit);
    while (user == combination) user = DrawCode(limit);
    SetBoolVariable(CodeGenerated, true, ProgressEventType::Normal);
    SetIntVariable(CodeCombination, combination, ProgressEventType::Normal);
    SetIntVariable(UserCodeCombination, user, ProgressEventType::Normal);
}

std::int32_t ProgressManager::GetCodeCombination() {
    // Has to come before the read, otherwise the first request would return a variable that was
    // never drawn.
    CheckCodeGeneration();
    return GetIntVariable(Progress::Part3::CodeDoor::CodeCombination);
}

std::int32_t ProgressManager::GetUserCodeCombination() {
    CheckCodeGeneration();
    return GetIntVariable(Progress::Part3::CodeDoor::UserCodeCombination);
}

std::int32_t ProgressManager::GetCodeDigitValue(std::int32_t digit) {
    // A power of ten would be a division by zero below the units; past the ninth digit it no longer fits an
    // int, and a combination of at most ten digits has nothing there.
    if (digit < 0) throw Nodus::ArgumentOutOfRangeException("The digit index is negative.");
    if (digit > 9) return 0;
    const std::int32_t combination = GetCodeCombination();
    // Needs 64 bits: for digit 9 the modulus below is 10000000000, beyond a 32-bit int.
    std::int64_t power = 1;
    for (std::int32_t i = 0; i < digit; ++i) power *= 10;
    // Digits count from the units upward. For 4071, digit 0 is 1, digit 1 is 71 / 10 = 7 and digit
    // 2 is 71 / 100 = 0, so leading and inner zeros come out as 0.
    return static_cast<std::int32_t>((combination % (power * 10)) / power);
}

} // namespace Assets::Scripts::Core
