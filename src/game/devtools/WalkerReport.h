#pragma once

#include "game/devtools/IRunReport.h"

namespace Assets::Scripts::DevTools {

// At the end of play in a level still up that holds a developer walker (TestWalkerModel): "walker at (x, y);
// jumps n, landings n, falls n, turns n".
class WalkerReport final : public IRunReport {
public:
    void PlayEnd(RunContext& run, EndOfPlay& end) override;
};

} // namespace Assets::Scripts::DevTools
