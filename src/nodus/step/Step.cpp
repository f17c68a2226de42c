#include "nodus/step/Step.h"

#include "nodus/base/Exceptions.h"
#include "nodus/memory/IUnpacking.h"
#include "nodus/step/IStepObserver.h"

#include <algorithm>
#include <utility>

namespace Nodus {

Step::Step(OneFrame oneFrame) : mOneFrame(std::move(oneFrame)) {
    if (!mOneFrame) throw ArgumentNullException("oneFrame");
}

Step::~Step() {
    Dispose();
}

namespace {

// The counts wrap as the driver's integers always have, without an overflow: a viewer may send the largest
// count while the driver works.
std::int32_t Wrapped(std::int32_t value, std::int32_t by) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(by));
}

} // namespace

void Step::Update() {
    mFrame = Wrapped(mFrame, 1);
    // Read before the link is serviced: a change a viewer sends now counts from the next tick.
    if (mWork) mCounter = Wrapped(mCounter, 1);
    mObservers.Notify([](IStepObserver& observer) { observer.OnUpdate(); });
    if (mCounter == 0) {
        mOneFrame(false);
        return;
    }
    mOneFrame(true);
    mTime += DeltaTime;
    mCounter = Wrapped(mCounter, -1);
}

void Step::Reset() {
    mTime = 0.0f;
}

void Step::SetWork(bool value) {
    if (value == mWork) return;
    mWork = value;
    mObservers.Notify([&](IStepObserver& observer) { observer.OnWorkChanged(value); });
}

void Step::SetDebug(bool value) {
    if (value == mDebug) return;
    mDebug = value;
    mObservers.Notify([&](IStepObserver& observer) { observer.OnDebug(value); });
}

void Step::Receive(IUnpacking& packet) {
    bool work = false;
    std::int32_t count = 0;
    try {
        work = packet.UnpackingBool();
        count = packet.UnpackingInt();
    } catch (const IndexOutOfRangeException&) {
        return;
    }
    SetWork(work);
    // A negative count would make every later tick a working one.
    mCounter = std::max(count, 0);
}

void Step::Dispose() {
    if (mDispose) return;
    mDispose = true;
    SetDebug(false);
}

} // namespace Nodus
