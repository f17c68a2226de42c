/*
 * Answers which level to enter next and which levels are open, from the quest steps and variables
 * of the player's progress. After the logo the first unfinished opening level is chosen, then the
 * end comics or the current hub, and the id goes to the level loader kept in the static state.
 * Level access ties each selectable level to one quest step through a table built on first use.
 * The level and door of a transition and the first-start flag are written with SaveType::Memory
 * and read back by their getters.
 */
#include "game/core/CMDefinesProgress.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/storage/UserProgressInfo.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Param.h"

#include <array>
#include <utility>

namespace Assets::Scripts::Core {

using Nodus::GuidEx;
using Storage::SaveType;
namespace Progress = CMDefines::Progress;

namespace {

struct FirstLevelRow {
    // While this step is not completed, the row's level is the one to play, provided the rows
    // above it are done.
    GuidEx Quest;
    GuidEx Level;
};

// The story's opening levels, played in this order before the hub.
constexpr std::array<FirstLevelRow, 8> FirstLevels{{
    {Progress::IntroComics::Complete, Progress::IntroComics::ComicsLevelId},
    {Progress::Intro::Level1Complete, Progress::Intro::IntroLevel1Id},
    {Progress::Intro::Level2Complete, Progress::Intro::IntroLevel2Id},
    {Progress::Part1::Education::LevelS01Complete, Progress::Part1::Education::S01LevelId},
    {Progress::Part1::Education::LevelS02Complete, Progress::Part1::Education::S02LevelId},
    {Progress::Part1::Education::LevelS03Complete, Progress::Part1::Education::S03LevelId},
    {Progress::Part1::Education::LevelS04Complete, Progress::Part1::Education::S04LevelId},
    {Progress::Part1::Education::LevelS05Complete, Progress::Part1::Education::S05LevelId},
}};

// The level stays locked until the step is completed; many levels share one step.
struct AccessRow {
    GuidEx Level;
    GuidEx Quest;
};

// The level selector's levels with the quest step that opens each.
std::vector<AccessRow> BuildAccessRows() {
    using namespace Progress;
    std::vector<AccessRow> rows;
    // The blocks below add 5 + 6 + 6 + 3 + 1 + 2 + 8 + 9 + 16 = 56 rows, so the vector never has
    // to grow. A changed number only affects this allocation, not the result.
    rows.reserve(56);
    // Gives all levels of one block the same step and keeps them in the order listed.
    const auto add = [&rows](std::initializer_list<GuidEx> levels, GuidEx quest) {
        for (const GuidEx& level : levels) rows.push_back({level, quest});
    };
    add({Part1::Education::S01LevelId, Part1::Education::S02LevelId, Part1::Education::S03LevelId,
         Part1::Education::S04LevelId, Part1::Education::S05LevelId},
        Part1::Glue::Intro);
    add({Part1::Glue::A01LevelId, Part1::Glue::A02LevelId, Part1::Glue::A03LevelId, Part1::Glue::A04LevelId,
         Part1::Glue::A05LevelId, Part1::Glue::A06LevelId},
        Part1::Glue::Intro);
    add({Part1::WeldingMachine::B01LevelId, Part1::WeldingMachine::B02LevelId,
         Part1::WeldingMachine::B03LevelId, Part1::WeldingMachine::B04LevelId,
         Part1::WeldingMachine::B05LevelId, Part1::WeldingMachine::B06LevelId},
        Part1::WeldingMachine::Intro);
    add({Part1::Gas::C01LevelId, Part1::Gas::C02LevelId, Part1::Gas::C03LevelId}, Part1::Gas::Intro);
    // C04 waits for the conveyed oiler rather than for the block's intro. It is added between C03
    // and C05 so that the rows stay in level order.
    add({Part1::Gas::C04LevelId}, Events::OilerConveyed);
    add({Part1::Gas::C05LevelId, Part1::Gas::C06LevelId}, Part1::Gas::Intro);
    add({Part2::Post::D01LevelId, Part2::Post::D02LevelId, Part2::Post::D03LevelId, Part2::Post::D04LevelId,
         Part2::Post::D05LevelId, Part2::Post::D06LevelId, Part2::Post::D07LevelId, Part2::Post::D08LevelId},
        Part2::Post::Intro);
    add({Part2::Materializer::E01LevelId, Part2::Materializer::E02LevelId, Part2::Materializer::E03LevelId,
         Part2::Materializer::E04LevelId, Part2::Materializer::E05LevelId, Part2::Materializer::E06LevelId,
         Part2::Materializer::E07LevelId, Part2::Materializer::E08LevelId, Part2::Materializer::E09LevelId},
        Part2::Materializer::Intro);
    add({Part3::CodeDoor::F01LevelId, Part3::CodeDoor::F02LevelId, Part3::CodeDoor::F03LevelId,
         Part3::CodeDoor::F04LevelId, Part3::CodeDoor::F05LevelId, Part3::CodeDoor::F06LevelId,
         Part3::CodeDoor::F07LevelId, Part3::CodeDoor::F08LevelId, Part3::CodeDoor::F09LevelId,
         Part3::CodeDoor::F10LevelId, Part3::CodeDoor::F11LevelId, Part3::CodeDoor::F12LevelId,
         Part3::CodeDoor::F13LevelId, Part3::CodeDoor::F14LevelId, Part3::CodeDoor::F15LevelId,
         Part3::CodeDoor::F16LevelId},
        Part3::CodeDoor::Intro);
    return rows;
}

const std::vector<AccessRow>& AccessRows() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<AccessRow> rows = BuildAccessRows();
    return rows;
}

} // namespace

GuidEx ProgressManager::GetLevelAfterShowLogo() {
    // The first row with an open step wins. With the comics and Level1 completed but Level2 not,
    // the result is IntroLevel2Id, even if a later row is already completed.
    for (const FirstLevelRow& row : FirstLevels)
        if (!IsQuestCompleted(row.Quest)) return row.Level;
    // Tested after the opening levels and before the hub, so a finished story leads to the end
    // comics instead of the hub.
    if (IsQuestCompleted(Progress::Part3::ComputingNode::TheEnd)) return Progress::Part3::EndComicsLevelId;
    return GetCurrentHub();
}

// The pointer argument is not used; the choice rests on progress alone.
void ProgressManager::SelectLevelAfterShowLogo(const void*) {
    const GuidEx level = GetLevelAfterShowLogo();
    const LevelLoader& loader = Static().mLevelLoader;
    // A loader has to be set in the static state beforehand; calling an empty one would fail with
    // a less telling exception.
    if (!loader) throw Nodus::InvalidOperationException("ProgressManager has no level loader.");
    loader(level);
}

GuidEx ProgressManager::GetCurrentHub() {
    const GuidEx hub = GetGuidVariable(Progress::CurrentHub);
    // An empty id means that no hub is recorded, and the workshop stands in for it.
    return hub == GuidEx::Empty ? Progress::WorkshopLevelId : hub;
}

bool ProgressManager::IsWithHub() {
    // The same step opens the S and A levels in the access table.
    return IsQuestCompleted(Progress::Part1::Glue::Intro);
}

// Returns one entry per table row, in table order. The states are worked out anew on each call, so
// a list kept by the caller does not follow later quest steps.
std::vector<ProgressManager::LevelAccessEntry> ProgressManager::GetLevelsAccess() {
    std::vector<LevelAccessEntry> access;
    access.reserve(AccessRows().size());
    for (const AccessRow& row : AccessRows())
        access.push_back(GetLevelsAccessByQuestComplete(row.Level, row.Quest));
    return access;
}

ProgressManager::LevelAccessEntry ProgressManager::GetLevelsAccessByQuestComplete(GuidEx levelId,
                                                                                  GuidEx questKey) {
    return {levelId, IsQuestCompleted(questKey) ? LevelAccessState::Open : LevelAccessState::Locked};
}

// Hands the id back unchanged, so a caller can store it and use it in one expression.
GuidEx ProgressManager::SetNextLevel(GuidEx levelId) {
    SetGuidVariable(Progress::LevelOfTransition, levelId, ProgressEventType::Normal, SaveType::Memory);
    return levelId;
}

GuidEx ProgressManager::GetNextLevel() {
    return GetGuidVariable(Progress::LevelOfTransition);
}

// Kept under its own key, apart from the level of the transition; setting one does not touch the
// other.
void ProgressManager::SetNextDoor(GuidEx doorId) {
    SetGuidVariable(Progress::DoorOfTransition, doorId, ProgressEventType::Normal, SaveType::Memory);
}

GuidEx ProgressManager::GetNextDoor() {
    return GetGuidVariable(Progress::DoorOfTransition);
}

void ProgressManager::SetFirstStart() {
    // Writes to the store directly instead of through the manager's own setters, which take an
    // event type.
    Store().SetVariable(Progress::FirstStart, Nodus::Param(true), SaveType::Memory);
}

// The stored flag has the opposite sense: true means that the first start is over. The answer is
// therefore true until SetFirstStart has run.
bool ProgressManager::IsFirstStart() {
    return !Store().GetBoolVariable(Progress::FirstStart);
}

} // namespace Assets::Scripts::Core
