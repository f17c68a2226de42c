#pragma once

#include "game/devtools/IRunReport.h"

namespace Assets::Scripts::DevTools {

// As the level of a played section is left, still up, with a developer walker (TestWalkerModel): "walker at
// (x, y); jumps n, landings n, falls n, turns n".
class WalkerReport final : public IRunReport {
public:
    void LevelLeft(RunContext& run, LeftLevel& left) override;
};

} // namespace Assets::Scripts::DevTools
