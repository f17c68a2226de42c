#pragma once

#include "nodus/containers/ObserverList.h"

#include <cstdint>
#include <functional>

namespace Nodus {

class IStepObserver;
class IUnpacking;

// Turns the host's fixed ticks into a level's steps. Every tick counts a frame and, while the driver works,
// runs one working step that advances the level clock by exactly DeltaTime. A debug viewer can hold the level
// (ticks still come, but run held steps and the clock stands) and hand it a number of working steps to run.
class Step {
public:
    // Called once per tick: true for a working step, false for a held one.
    using OneFrame = std::function<void(bool work)>;

    static constexpr float DeltaTime = 0.015625f;

    explicit Step(OneFrame oneFrame);
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

    float Time() const { return mTime; }
    std::int32_t Frame() const { return mFrame; }
    // Working steps still pending.
    std::int32_t Counter() const { return mCounter; }

    // One fixed tick. When the callback throws in a working step, the clock and the counter stay as they
    // were.
    void Update();
    // Level time back to 0; the frame count and the counter stay.
    void Reset();

    bool Work() const { return mWork; }
    void SetWork(bool value);

    bool Debug() const { return mDebug; }
    void SetDebug(bool value);

    // Observers see the work flag and every tick; none by default. One attached
    // while debugging is on reads Debug() itself. False when it was attached already.
    bool AddObserver(IStepObserver& observer) { return mObservers.Add(observer); }
    // False when it was not attached.
    bool RemoveObserver(IStepObserver& observer) { return mObservers.Remove(observer); }
    const Containers::ObserverList<IStepObserver>& Observers() const { return mObservers; }

    // A viewer's command, as its packet carries it: the new work flag (one byte), then the new pending count
    // (signed 32-bit), where a negative count counts as 0. A packet too short for both changes nothing.
    void Receive(IUnpacking& packet);

    // Closes the debug link once; later calls do nothing.
    void Dispose();

private:
    float mTime = 0.0f;
    std::int32_t mFrame = 0;
    bool mDispose = false;
    bool mDebug = false;
    OneFrame mOneFrame;
    std::int32_t mCounter = 0;
    bool mWork = true;
    Containers::ObserverList<IStepObserver> mObservers;
};

} // namespace Nodus
