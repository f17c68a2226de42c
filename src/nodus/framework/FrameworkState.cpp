#include "nodus/framework/FrameworkState.h"

#include "nodus/base/Random.h"
#include "nodus/base/Route.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/statemachine/programs/SmProgram.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/timers/Clock.h"

namespace Nodus {

// Left as they are, since no run can tell them from fresh ones:
// - the constant tables built on first use (operations, conversions, the null Var);
// - the counter in the names of temporary files, which only has to differ from one write to the next;
// - the per-thread generator of new GUIDs, random by design (fresh keys).
void ResetFrameworkState() {
    Random::Reset();
    Physics::PxFilter::ResetShared();
    StateMachine::SmProgram::ResetTemplates();
    StateMachine::SmScene::ResetCache();
    Route::ResetCache();
    Timers::ResetClock();
}

} // namespace Nodus
