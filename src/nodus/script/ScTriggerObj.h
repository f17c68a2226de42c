#pragma once

#include "nodus/script/ScInterfaces.h"
#include "nodus/script/ScPool.h"

namespace Nodus::Script {

class ScScene;

// Where a script being set up declares its triggers: each goes under the scene's current script into a
// pool of this object's own.
class ScTriggerObj : public ScITrigger {
public:
    explicit ScTriggerObj(ScScene& scene) : mScene(scene) {}

    void ChangeVariable(std::string_view) override {}
    void UnitEntersRegion(std::string_view name) override;
    void UnitLeavesRegion(std::string_view name) override;

    const ScPool& entersRegionPool() const { return mEntersRegion; }
    const ScPool& leavesRegionPool() const { return mLeavesRegion; }

private:
    ScPool mEntersRegion;
    ScPool mLeavesRegion;
    ScScene& mScene;
};

} // namespace Nodus::Script
