#include "host/engine/Loop.h"

#include "host/content/Resources.h"
#include "host/core/Engine.h"
#include "host/core/Lifecycle.h"
#include "host/input/InputSystem.h"
#include "host/platform/Application.h"
#include "host/platform/Logger.h"
#include "host/render/Camera.h"
#include "host/routines/RoutineScheduler.h"
#include "host/scenes/SceneManager.h"
#include "host/tasks/TaskScheduler.h"
#include "host/time/Time.h"

#include <cmath>
#include <stdexcept>

namespace Host {

Loop::Loop(Engine& engine, float frameLength) : mEngine(engine), mFrameLength(1.0f / 60.0f) {
    SetFrameLength(frameLength);
}

void Loop::SetFrameLength(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        throw std::invalid_argument("A frame length must be positive.");
    mFrameLength = seconds;
}

void Loop::RunFrame(float unscaledSeconds) {
    Time& time = mEngine.time();
    Lifecycle& lifecycle = mEngine.lifecycle();
    lifecycle.Compact();
    time.BeginFrame(unscaledSeconds);
    mEngine.input().Update(time.unscaledTimeAsDouble());
    lifecycle.RunStarts();
    while (time.BeginFixedTick()) {
        lifecycle.RunStarts();
        lifecycle.Call(Lifecycle::Phase::FixedUpdate);
    }
    time.EndFixedTicks();
    lifecycle.RunStarts();
    lifecycle.Call(Lifecycle::Phase::Update);
    mEngine.tasks().Pump();
    mEngine.routines().Step();
    lifecycle.Call(Lifecycle::Phase::LateUpdate);
    Camera::RenderAll();
    // A callback may add or remove callbacks; those take effect next frame.
    const auto callbacks = mRenderCallbacks;
    for (const auto& [token, callback] : callbacks) {
        try {
            callback();
        } catch (...) {
            mEngine.log().LogException(std::current_exception());
        }
    }
    lifecycle.FlushDestroyed();
    mEngine.scenes().StepOperations();
    mEngine.resources().StepRequests();
}

void Loop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool Loop::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (mEngine.application().isQuitting()) return false;
        RunFrame();
    }
    return done();
}

std::uint64_t Loop::AddRenderCallback(RenderCallback callback) {
    const std::uint64_t token = mNextToken++;
    mRenderCallbacks.emplace_back(token, std::move(callback));
    return token;
}

void Loop::RemoveRenderCallback(std::uint64_t token) {
    std::erase_if(mRenderCallbacks, [&](const auto& entry) { return entry.first == token; });
}

} // namespace Host
