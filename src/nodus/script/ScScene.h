#pragma once

#include "nodus/script/ScActionObj.h"
#include "nodus/script/ScInterfaces.h"
#include "nodus/script/ScPool.h"
#include "nodus/script/ScTriggerObj.h"

#include <map>
#include <string>
#include <vector>

namespace Nodus::Script {

class ScControl;

// The scripts of a scene by name. A trigger puts the scripts that wait on it on the check list; Update
// moves them on to the action list. The scene holds its scripts by reference: their owner keeps them.
class ScScene : public ScIOnTrigger {
public:
    ScScene();
    ScScene(const ScScene&) = delete;
    ScScene& operator=(const ScScene&) = delete;

    // Throws ArgumentException for a name registered already.
    void AddScript(std::string_view name, ScControl& control);
    ScControl* FindScript(std::string_view name) const;

    void OnUnitEntersRegion(std::string_view name) override;
    void OnUnitLeavesRegion(std::string_view name) override;
    // Each script of the check list in turn becomes the current one and goes onto the action list; the
    // check list is emptied.
    void Update();

    ScControl* CurrentControl() const { return mCurrentControl; }
    const std::vector<ScControl*>& checkList() const { return mCheckList; }
    const std::vector<ScControl*>& actionList() const { return mActionList; }
    ScPool& changeVariablePool() { return mChangeVariable; }
    ScPool& entersRegionPool() { return mEntersRegion; }
    ScPool& leavesRegionPool() { return mLeavesRegion; }
    ScTriggerObj& triggerObj() { return mTriggerObj; }
    ScActionObj& actionObj() { return mActionObj; }

private:
    std::map<std::string, ScControl*, std::less<>> mScripts;
    std::vector<ScControl*> mCheckList;
    std::vector<ScControl*> mActionList;
    ScPool mChangeVariable;
    ScPool mEntersRegion;
    ScPool mLeavesRegion;
    ScTriggerObj mTriggerObj;
    ScActionObj mActionObj;
    ScControl* mCurrentControl = nullptr;
};

} // namespace Nodus::Script
