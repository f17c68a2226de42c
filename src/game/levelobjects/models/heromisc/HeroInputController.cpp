#include "game/levelobjects/models/heromisc/HeroInputController.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

void HeroInputController::OverrideEnableState(bool state, const void* holder) {
    const auto it = std::find_if(mEntries.begin(), mEntries.end(),
                                 [holder](const Entry& entry) { return entry.Holder == holder; });
    if (it != mEntries.end())
        it->State = state;
    else
        mEntries.push_back({holder, state});
    Evaluate();
}

void HeroInputController::StopOverrideEnableState(const void* holder) {
    const auto it = std::find_if(mEntries.begin(), mEntries.end(),
                                 [holder](const Entry& entry) { return entry.Holder == holder; });
    if (it != mEntries.end()) mEntries.erase(it);
    Evaluate();
}

void HeroInputController::SetSitDownBtnState(bool pressed) {
    mSitDownBtnState = pressed;
    OnSitDownBtnChanged.Raise();
}

void HeroInputController::Evaluate() {
    const bool previous = mEnable;
    mEnable = !mEntries.empty() && mEntries.back().State;
    OnLockInputStateChanged.Raise(previous);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
