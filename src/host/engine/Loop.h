#pragma once

#include "host/core/Fwd.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Host {

// Runs frames. One frame, in this order:
//  1. the clock advances (by the simulated frame length unless a length is given); the debug interface's
//     presses made so far become due;
//  2. the input update at the frame's unscaled time: the queued state events reach the devices and the
//     actions' callbacks run; then the named axes move;
//  3. pending Start calls;
//  4. the fixed ticks gathered by the scaled time, each FixedUpdate on every component (Start first for
//     components enabled meanwhile), then the trigger contacts;
//  5. Update;
//  6. the tasks: worker results, timed delays and yielded tasks are continued;
//  7. the routines;
//  8. LateUpdate;
//  9. every enabled camera renders, lowest depth first, each render followed by the components'
//     OnRenderObject; then the render callbacks (one added during the walk is first called next frame, one
//     removed during it is not called after its removal);
//     then the debug interface's pass: OnGUI on every component that draws in it;
// 10. destruction requested during the frame;
// 11. one step of every running scene operation (loads and unloads);
// 12. the asset loads asked for (Resources::LoadAssetAsync).
class Loop {
public:
    explicit Loop(Engine& engine, float frameLength);

    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    float frameLength() const { return mFrameLength; }
    // Throws invalid_argument unless positive and finite.
    void SetFrameLength(float seconds);

    void RunFrame() { RunFrame(mFrameLength); }
    void RunFrame(float unscaledSeconds);
    void RunFrames(int count);
    // Runs frames until done() holds (tested before each frame) or maxFrames have run, or the application
    // quits; returns whether done() held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    using RenderCallback = std::function<void()>;
    std::uint64_t AddRenderCallback(RenderCallback callback);
    void RemoveRenderCallback(std::uint64_t token);

private:
    struct RenderEntry {
        std::uint64_t token = 0;
        RenderCallback callback;
        bool removed = false;
    };

    void RunRenderCallbacks();

    Engine& mEngine;
    float mFrameLength;
    // Walked in place, so a warm frame allocates nothing: a callback added during the walk waits in
    // mAddedRenderCallbacks (the walked list must not move under the running callback), and one removed
    // is only marked until the walk ends.
    std::vector<RenderEntry> mRenderCallbacks;
    std::vector<RenderEntry> mAddedRenderCallbacks;
    bool mWalkingRenderCallbacks = false;
    bool mRenderCallbacksRemoved = false;
    std::uint64_t mNextToken = 1;
};

} // namespace Host
