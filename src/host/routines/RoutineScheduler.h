#pragma once

#include "host/core/Fwd.h"
#include "host/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Host {

// Keeps the running routines in the order they were started and steps them once per frame. A routine
// stopped while it runs (by itself, or by code it calls) is torn down as soon as it suspends.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Logger& log);
    ~RoutineScheduler();

    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first part at once, then keeps it until it ends or is stopped.
    RoutineHandle Start(SceneComponent& owner, Routine routine);
    // Stops the routine when it belongs to owner.
    void Stop(const SceneComponent& owner, RoutineHandle handle);
    void StopAll(const SceneComponent& owner);
    bool IsRunning(RoutineHandle handle) const;
    // Continues every routine whose wait is over, in start order; routines started meanwhile wait a frame.
    void Step();
    // Continues, in start order, the routines that wait for the end of this frame; the loop's last pass.
    void StepEndOfFrame();
    bool inEndOfFramePass() const { return mEndOfFramePass; }
    std::size_t runningCount() const;
    // Drops every routine without running it further.
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        const SceneComponent* owner = nullptr;
        Routine routine;
        bool running = false;
        bool stopped = false;
        bool finished = false;
    };

    void Advance(Entry& entry, bool askWait);
    void StepWaits(bool endOfFrame);
    void Stop(Entry& entry);
    void Release(Entry& entry);
    Entry* Find(std::uint64_t id) const;
    void Compact();

    Logger& mLog;
    std::vector<std::unique_ptr<Entry>> mEntries;
    std::uint64_t mNextId = 1;
    int mDepth = 0;
    bool mEndOfFramePass = false;
};

} // namespace Host
