/*
 * A count of holders closes the gate: a passing wait raises it through its callback, and Release
 * lowers it, never below zero.
 */
#include "game/utils/RoutineSemo.h"

namespace Assets::Scripts::Utils {

bool RoutineSemo::SemoInstruction::keepWaiting() {
    if (mSemo->mWaiters > 0) return true;
    mOnComplete();
    return false;
}

RoutineSemo::SemoInstruction RoutineSemo::Wait() {
    return SemoInstruction(*this, [this] { ++mWaiters; });
}

void RoutineSemo::Release() {
    mWaiters = mWaiters - 1 > 0 ? mWaiters - 1 : 0;
}

} // namespace Assets::Scripts::Utils
