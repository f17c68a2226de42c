/*
 * Drives an engine one frame at a time, calling its clock, input, components, tasks, routines and
 * scenes in a fixed order, and keeps the list of render callbacks. RunFrames and RunUntil are
 * loops around RunFrame, which holds the whole order itself. A callback may add or remove
 * callbacks while the list is walked: such changes go to a waiting list or become a mark, and
 * RunRenderCallbacks applies them after the walk.
 */
#include "host/engine/Loop.h"

#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/debug/DebugGui.h"
#include "host/input/InputAxes.h"
#include "host/physics/TriggerContacts.h"
#include "host/input/InputSystem.h"
#include "host/platform/Application.h"
#include "host/platform/Logger.h"
#include "host/render/Camera.h"
#include "host/routines/RoutineScheduler.h"
#include "host/scenes/SceneManager.h"
#include "host/tasks/TaskScheduler.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Host {

// The initial 1/60 s is replaced at once by SetFrameLength, so the constructor throws for the same
// lengths as the setter does.
Loop::Loop(Engine& engine, float frameLength) : mEngine(engine), mFrameLength(1.0f / 60.0f) {
    SetFrameLength(frameLength);
}

void Loop::SetFrameLength(float seconds) {
    // NaN compares false with everything, so the test against zero alone would let it through.
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        throw std::invalid_argument("A frame length must be positive.");
    mFrameLength = seconds;
}

void Loop::RunFrame(float unscaledSeconds) {
    Time& time = mEngine.time();
    Lifecycle& lifecycle = mEngine.lifecycle();
    lifecycle.Compact();
    time.BeginFrame(unscaledSeconds);
    mEngine.gui().BeginFrame();
    mEngine.input().Update(time.unscaledTimeAsDouble());
    mEngine.axes().Update(time.unscaledDeltaTime());
    lifecycle.RunStarts();
    while (time.BeginFixedTick()) {
        lifecycle.RunStarts();
        lifecycle.Call(Lifecycle::Phase::FixedUpdate);
        mEngine.triggers().Step();
    }
    time.EndFixedTicks();
    // Components enabled by the last fixed tick or its trigger contacts get their Start here,
    // ahead of their first Update.
    lifecycle.RunStarts();
    lifecycle.Call(Lifecycle::Phase::Update);
    mEngine.tasks().Pump();
    mEngine.routines().Step();
    lifecycle.Call(Lifecycle::Phase::LateUpdate);
    Camera::RenderAll();
    RunRenderCallbacks();
    DebugGui& gui = mEngine.gui();
    gui.BeginPass(time.frameCount());
    lifecycle.Call(Lifecycle::Phase::Gui);
    gui.EndPass();
    mEngine.routines().StepEndOfFrame();
    lifecycle.FlushDestroyed();
    mEngine.scenes().StepOperations();
    mEngine.resources().StepRequests();
}

void Loop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool Loop::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before the quit check, so a condition met by the very frame that quits still
        // returns true.
        if (done()) return true;
        if (mEngine.application().isQuitting()) return false;
        RunFrame();
    }
    // Covers the last frame: with maxFrames 3, done() is asked before each of the three frames and
    // once more here.
    return done();
}

void Loop::RunRenderCallbacks() {
    mWalkingRenderCallbacks = true;
    for (RenderEntry& entry : mRenderCallbacks) {
        if (entry.removed) continue;
        try {
            entry.callback();
        } catch (...) {
            mEngine.log().LogException(std::current_exception());
        }
    }
    mWalkingRenderCallbacks = false;
    if (mRenderCallbacksRemoved) {
        std::erase_if(mRenderCallbacks, [](const RenderEntry& entry) { return entry.removed; });
        mRenderCallbacksRemoved = false;
    }
    if (!mAddedRenderCallbacks.empty()) {
        for (RenderEntry& entry : mAddedRenderCallbacks) mRenderCallbacks.push_back(std::move(entry));
        mAddedRenderCallbacks.clear();
    }
}

std::uint64_t Loop::AddRenderCallback(RenderCallback callback) {
    const std::uint64_t token = mNextToken++;
    (mWalkingRenderCallbacks ? mAddedRenderCallbacks : mRenderCallbacks)
        .push_back(RenderEntry{token, std::move(callback)});
    return token;
}

void Loop::RemoveRenderCallback(std::uint64_t token) {
    // A callback added and removed within one walk is still waiting here and is never called.
    std::erase_if(mAddedRenderCallbacks, [&](const RenderEntry& entry) { return entry.token == token; });
    if (!mWalkingRenderCallbacks) {
        std::erase_if(mRenderCallbacks, [&](const RenderEntry& entry) { return entry.token == token; });
        return;
    }
    for (RenderEntry& entry : mRenderCallbacks)
        if (entry.token == token && !entry.removed) {
            // Erasing now would shift the entries under the running loop, and would destroy the
            // function being executed when a callback removes itself.
            entry.removed = true;
            mRenderCallbacksRemoved = true;
        }
}

} // namespace Host
