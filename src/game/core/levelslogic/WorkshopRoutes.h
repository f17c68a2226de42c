#pragma once

#include "nodus/base/Flip2.h"
#include "nodus/base/GuidEx.h"

#include <vector>

namespace Assets::Scripts::Core {
class ProgressManager;
}

// What the workshop shows and offers, worked out from the progress alone so that every hub entry and every
// change routes the same way whatever happened before.
namespace Assets::Scripts::Core::LevelsLogic::WorkshopRoutes {

// The robot's talk: the workshop routine its talk point plays and the key the talk completes. No routine
// means the point is left as it was and the first talk comes through its trigger.
struct FatBotTalk {
    const char* Routine = nullptr;
    Nodus::GuidEx Key;
};
FatBotTalk ChooseFatBotTalk(ProgressManager& progress);

// Where the robot stands on a hub load: the anchor is the workshop's field name. A hidden robot is parked
// at its anchor under the script's control; TurnBehind turns a shown one toward the point behind it.
struct FatBotPlacement {
    const char* Anchor = nullptr;
    bool Shown = true;
    bool ManualControl = false;
    Nodus::Flip2 Flip = Nodus::Flip2::No;
    bool TurnBehind = false;
};
FatBotPlacement ChooseFatBotPlacement(ProgressManager& progress);

// A water cell of the sewer in level units; Full cells come from the full-depth template.
struct SewerCell {
    int X = 0;
    int Y = 0;
    bool Full = false;
    bool Transparent = false;
};
// The bottom row lets the light through at these columns only.
bool SewerColumnTransparent(int x);
// The cells of the drained or the flooded sewer in the order they are made.
void SewerCells(bool drained, std::vector<SewerCell>& cells);

} // namespace Assets::Scripts::Core::LevelsLogic::WorkshopRoutes
