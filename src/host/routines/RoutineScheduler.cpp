/*
 * Drives coroutines frame by frame. Start and StepWaits hand an entry to Advance, which resumes
 * the innermost nested routine and climbs to its parent when it ends. Stopping or ending sets a
 * flag and destroys the coroutine through Release, while the entry itself stays listed until
 * Compact runs with no start or step in progress. Routines can therefore start and stop others
 * without disturbing the walk. The detail functions answer from the current engine's clock and
 * scheduler.
 */
#include "host/routines/RoutineScheduler.h"

#include "host/core/Engine.h"
#include "host/core/SceneComponent.h"
#include "host/platform/Logger.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Host {

namespace detail {

int RoutineFrame() {
    return Engine::Current().time().frameCount();
}
double RoutineTime() {
    return Engine::Current().time().timeAsDouble();
}
double RoutineUnscaledTime() {
    return Engine::Current().time().unscaledTimeAsDouble();
}
double RoutineFixedTime() {
    return Engine::Current().time().fixedTimeAsDouble();
}
bool RoutineRunning(std::uint64_t id) {
    return Engine::Current().routines().IsRunning(RoutineHandle{id});
}

bool RoutineInEndOfFramePass() {
    return Engine::Current().routines().inEndOfFramePass();
}

} // namespace detail

RoutineScheduler::RoutineScheduler(Logger& log) : mLog(log) {}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(SceneComponent& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    // Ids start at 1, leaving 0 for Find to treat as no routine.
    entry->id = mNextId++;
    entry->owner = &owner;
    entry->routine = std::move(routine);
    // The entry lives on the heap, so this reference survives the vector growing when the routine
    // starts others.
    Entry& e = *entry;
    mEntries.push_back(std::move(entry));
    // Holds Compact off, since e is still used after Advance returns.
    ++mDepth;
    Advance(e, false);
    --mDepth;
    return RoutineHandle{e.id};
}

void RoutineScheduler::Advance(Entry& entry, bool askWait) {
    Routine::Handle leaf = entry.routine.mHandle;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (askWait && leaf.promise().wait) {
        // Only the innermost routine's wait is asked. One that throws ends the whole chain,
        // parents included.
        try {
            if (leaf.promise().wait->KeepWaiting()) return;
        } catch (...) {
            mLog.LogException(std::current_exception(), entry.owner);
            entry.finished = true;
            Release(entry);
            return;
        }
    }
    for (;;) {
        entry.running = true;
        leaf.resume();
        entry.running = false;
        // Still suspended, or stopped by code it ran: either way it goes no further now.
        if (!leaf.done() || entry.stopped) break;
        const Routine::Handle parent = leaf.promise().parent;
        if (!parent) {
            // An error is logged only at the outermost routine; when a nested one ends, its parent
            // is resumed instead.
            if (leaf.promise().error) mLog.LogException(leaf.promise().error, entry.owner);
            entry.finished = true;
            break;
        }
        // The nested routine is over: its parent goes on in the same frame.
        leaf = parent;
    }
    if (entry.stopped || entry.finished) Release(entry);
}

void RoutineScheduler::Step() {
    StepWaits(false);
}

void RoutineScheduler::StepEndOfFrame() {
    mEndOfFramePass = true;
    StepWaits(true);
    mEndOfFramePass = false;
}

void RoutineScheduler::StepWaits(bool endOfFrame) {
    ++mDepth;
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *mEntries[i];
        if (e.stopped || e.finished || !e.routine.valid()) continue;
        Routine::Handle leaf = e.routine.mHandle;
        while (leaf.promise().child) leaf = leaf.promise().child;
        const bool waitsForEnd = leaf.promise().wait && leaf.promise().wait->AtEndOfFrame();
        // A routine with no wait counts as not waiting for the end, so Step takes it and
        // StepEndOfFrame passes it by.
        if (waitsForEnd == endOfFrame) Advance(e, true);
    }
    --mDepth;
    Compact();
}

void RoutineScheduler::Stop(const SceneComponent& owner, RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (e && e->owner == &owner) Stop(*e);
}

void RoutineScheduler::StopAll(const SceneComponent& owner) {
    // Tearing a routine down may start or stop others, so walk by index over what exists now.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *mEntries[i];
        if (e.owner == &owner) Stop(e);
    }
}

void RoutineScheduler::Stop(Entry& entry) {
    if (entry.stopped || entry.finished) return;
    entry.stopped = true;
    // A coroutine must not be destroyed while it is executing; Advance releases a running one
    // after it suspends.
    if (!entry.running) Release(entry);
}

void RoutineScheduler::Release(Entry& entry) {
    if (entry.running) return;
    // Moved out first: destroying the frame runs destructors that may call back into the scheduler.
    Routine dropped = std::move(entry.routine);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    return e && !e->stopped && !e->finished;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto& e : mEntries)
        if (e->id == id) return e.get();
    return nullptr;
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(mEntries.begin(), mEntries.end(),
                                                  [](const auto& e) { return !e->stopped && !e->finished; }));
}

void RoutineScheduler::Compact() {
    // An outer Start or StepWaits still holds indexes or references to entries; a later sweep at
    // depth 0 removes the dead ones.
    if (mDepth > 0) return;
    std::erase_if(mEntries, [](const auto& e) { return (e->stopped || e->finished) && !e->routine.valid(); });
}

void RoutineScheduler::Clear() {
    // The size is read anew each turn, so routines that a destructor starts meanwhile are dropped
    // too.
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& e = *mEntries[i];
        // Set before the coroutine is destroyed, so a destructor asking IsRunning gets false.
        e.stopped = true;
        Routine dropped = std::move(e.routine);
    }
    mEntries.clear();
}

} // namespace Host
