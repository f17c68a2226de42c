/*
 * Derives the robot's talk, the robot's place and the sewer's water cells from the arguments
 * alone, keeping no state between calls. The two choosers are ladders of checks that run from the
 * latest stage of the story down to the earliest, and the first match returns. A completed early
 * quest therefore has no effect once a later stage matches, which makes the order of the checks
 * part of the logic. The sewer functions are plain tables over fixed columns and rows.
 */
#include "game/core/levelslogic/WorkshopRoutes.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/core/progress/ProgressManager.h"

namespace Assets::Scripts::Core::LevelsLogic::WorkshopRoutes {

namespace Progress = CMDefines::Progress;
using Nodus::GuidEx;

namespace {

bool WorkshopRoutesWorks(ProgressManager& progress, GuidEx status) {
    return progress.GetRepairState(status) == RepairState::Works;
}

// Zero or less still to pay counts as paid: a rest of 0 passes, a rest of 1 does not.
bool WorkshopRoutesPaid(ProgressManager& progress, GuidEx repairId, GuidEx paidLootKey) {
    return progress.GetTheRequiredRestToRepair(repairId, paidLootKey) <= 0;
}

} // namespace

// A new stage has to go above every stage it replaces; placed lower, it would be hidden whenever
// an earlier quest is still marked completed.
FatBotTalk ChooseFatBotTalk(ProgressManager& progress) {
    using namespace Progress;
    if (progress.OilerFound()) return {"Binge_OilerFound", Events::OilerConveyed};
    // Tested before the intro quest of the same stage: with both true, a working pump gives the
    // after-repair talk and not one of the loot lines.
    if (WorkshopRoutesWorks(progress, Part3::Flooding::PumpStatus)) return {"Pump_AfterRepairComplete", {}};
    if (progress.IsQuestCompleted(Part3::Flooding::Intro))
        return {WorkshopRoutesPaid(progress, Part3::Flooding::PumpDefinitionId, Part3::Flooding::PumpRepair)
                    ? "Pump_LootFound"
                    : "Pump_LootIsNotEnough",
                {}};
    // The confirmed code and a full set of chips lead to the same routine; only an unconfirmed
    // code with chips still lacking gives CodeDoor_NotSolved.
    if (progress.IsQuestCompleted(Part3::CodeDoor::CodeConfirmed)) return {"CodeDoor_AllChipsFound", {}};
    if (progress.IsQuestCompleted(Part3::CodeDoor::Intro))
        return {progress.NotAllCodeChipsFound() ? "CodeDoor_NotSolved" : "CodeDoor_AllChipsFound", {}};
    // The key returned here is the quest tested just above, so once it is completed the next call
    // takes that branch and the intro does not repeat. The other intro talks work the same way.
    if (progress.IsQuestCompleted(Part2::Archive::RewriteFirmwareFail))
        return {"CodeDoor_Intro", Part3::CodeDoor::Intro};
    if (progress.IsQuestCompleted(Part2::BackupKey::KeyFound)) return {"SpakeKey_GetIt", {}};
    if (progress.IsQuestCompleted(Loot::FermaGun)) return {"SpakeKey_CanGetIt", {}};
    if (progress.MaterializerCompleted()) return {"Materializer_AfterAllDetailsFound", {}};
    if (progress.IsQuestCompleted(Part2::Materializer::Intro))
        return {progress.DetailOfMaterializerFound() ? "Materializer_DetailFound" : "Materializer_NothingFound",
                {}};
    if (progress.RobotsAttacked()) return {"RobotAttack", Events::AttackRobotsTalked};
    if (WorkshopRoutesWorks(progress, Part1::BigDoor::ReducerStatus)) return {"BigDoor_RepairComplete", {}};
    if (progress.IsQuestCompleted(Part1::BigDoor::Intro))
        return {WorkshopRoutesPaid(progress, Part1::BigDoor::ReducerDefinitionId, Part1::BigDoor::ReducerRepair)
                    ? "BigDoor_LootFound"
                    : "BigDoor_LootIsNotEnough",
                {}};
    if (progress.GasCompleted()) return {"BigDoor_Intro", Part1::BigDoor::Intro};
    if (progress.IsQuestCompleted(Part1::Gas::Intro)) {
        if (progress.ArgonFound()) return {"Gas_ArgonFound", Part1::Gas::ArgonConveyed};
        return {"Gas_NothingFound", {}};
    }
    if (progress.WeldingMachineCompleted()) return {"Gas_Intro", Part1::Gas::Intro};
    // One find is reported per call, in this fixed order: with a transistor and electrodes both
    // found, the transistor talk is chosen.
    if (progress.IsQuestCompleted(Part1::WeldingMachine::Intro)) {
        if (progress.TransistorFound())
            return {"WeldingMachine_TransistorsFound", Part1::WeldingMachine::TransistorConveyed};
        if (progress.CoolerFound()) return {"WeldingMachine_CoolersFound", Part1::WeldingMachine::CoolerConveyed};
        if (progress.ElectrodesFound())
            return {"WeldingMachine_ElectrodesFound", Part1::WeldingMachine::ElectrodesConveyed};
        return {"WeldingMachine_NothingFound", {}};
    }
    if (progress.GlueCompleted()) return {"WeldingMachine_Intro", Part1::WeldingMachine::Intro};
    // The bottom of the ladder: nothing later matched and the first intro is not completed, so the
    // default result with a null Routine goes back.
    if (!progress.IsQuestCompleted(Part1::Glue::Intro)) return {};
    if (progress.GumFound()) return {"Glue_GumFound", Part1::Glue::GumConveyed};
    if (progress.PvaFound()) return {"Glue_PVAFound", Part1::Glue::PvaConveyed};
    if (progress.BlueDuctTapeFound()) return {"Glue_BlueDuctTapeFound", Part1::Glue::BlueDuctTapeConveyed};
    return {"Glue_NothingFound", {}};
}

FatBotPlacement ChooseFatBotPlacement(ProgressManager& progress) {
    using namespace Progress;
    const FatBotPlacement hidden{"AnchorPointOfNonActiveFatBot", false, true, Nodus::Flip2::No, false};
    if (progress.IsQuestCompleted(Part3::ComputingNode::Intro)) return hidden;
    // Tests the intro and not the pump's state, so the robot keeps this place both before and
    // after the pump is repaired.
    if (progress.IsQuestCompleted(Part3::Flooding::Intro))
        return {"FatBotStandingPointAfterPumpTryToStart", true, false, Nodus::Flip2::Yes, true};
    // Has to stay above the Post check: that quest hides the robot and this one brings it back, so
    // with both completed the robot is shown.
    if (progress.IsQuestCompleted(Part2::Materializer::Intro))
        return {"AnchorPointOfFatBot", true, false, Nodus::Flip2::No, false};
    if (progress.IsQuestCompleted(Part2::Post::Intro)) return hidden;
    // The one placement that shows the robot and also sets ManualControl.
    if (WorkshopRoutesWorks(progress, Part1::BigDoor::ReducerStatus))
        return {"FatBotAfterReducerRepairStandingPoint", true, true, Nodus::Flip2::No, true};
    // Before the glue intro the robot stands flipped; completing that quest changes the flip and
    // nothing else.
    return {"AnchorPointOfFatBot", true, false,
            progress.IsQuestCompleted(Part1::Glue::Intro) ? Nodus::Flip2::No : Nodus::Flip2::Yes, false};
}

// The last test has no upper bound; the caller's column range sets it. Over -7 to 19 this gives
// -3, 2 and 7 to 19, which is 15 of 27 columns.
bool SewerColumnTransparent(int x) {
    return x == -3 || x == 2 || x >= 7;
}

// Earlier contents of the vector are dropped. A drained sewer yields 27 cells, a flooded one 5 +
// 27 + 27 = 59.
void SewerCells(bool drained, std::vector<SewerCell>& cells) {
    constexpr int kFirstColumn = -7;
    constexpr int kLastColumn = 19;
    cells.clear();
    if (drained) {
        for (int x = kFirstColumn; x <= kLastColumn; ++x) cells.push_back({x, -6, false, SewerColumnTransparent(x)});
        return;
    }
    // The row at -4 exists at five columns only and, unlike the two rows below it, is not Full.
    // The rows are pushed as -4, -6, -5, so a caller that relies on the order must not assume top
    // to bottom.
    for (const int x : {-3, 2, 17, 18, 19}) cells.push_back({x, -4, false, false});
    for (int x = kFirstColumn; x <= kLastColumn; ++x) cells.push_back({x, -6, true, SewerColumnTransparent(x)});
    for (int x = kFirstColumn; x <= kLastColumn; ++x) cells.push_back({x, -5, true, false});
}

} // namespace Assets::Scripts::Core::LevelsLogic::WorkshopRoutes
