/*
 * Registers scripts by name and gathers those whose region events have come in. Events only fill
 * the check list; Update then drains it into the action list.
 */
#include "nodus/script/ScScene.h"

#include "nodus/base/Exceptions.h"

namespace Nodus::Script {

void ScTriggerObj::UnitEntersRegion(std::string_view name) { mEntersRegion.Add(name, mScene.CurrentControl()); }

void ScTriggerObj::UnitLeavesRegion(std::string_view name) { mLeavesRegion.Add(name, mScene.CurrentControl()); }

// Both objects merely store the reference, so passing the scene while it is still being built is
// fine.
ScScene::ScScene() : mTriggerObj(*this), mActionObj(*this) {}

void ScScene::AddScript(std::string_view name, ScControl& control) {
    // For a taken name, emplace leaves the earlier script registered.
    if (!mScripts.emplace(std::string(name), &control).second)
        throw ArgumentException("An item with the same key has already been added. Key: " + std::string(name));
}

ScControl* ScScene::FindScript(std::string_view name) const {
    const auto found = mScripts.find(name);
    return found == mScripts.end() ? nullptr : found->second;
}

// A script already waiting is not added again, so repeated events before one Update queue it once.
void ScScene::OnUnitEntersRegion(std::string_view name) { mEntersRegion.InsertTo(name, mCheckList); }

void ScScene::OnUnitLeavesRegion(std::string_view name) { mLeavesRegion.InsertTo(name, mCheckList); }

void ScScene::Update() {
    for (ScControl* control : mCheckList) {
        // The last script handled stays current after the loop; an empty check list leaves the
        // current one as it was.
        mCurrentControl = control;
        mActionList.push_back(control);
    }
    mCheckList.clear();
}

} // namespace Nodus::Script
