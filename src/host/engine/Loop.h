#pragma once

#include "host/core/Fwd.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Host {

// Runs frames. One frame, in this order:
//  1. the clock advances (by the simulated frame length unless a length is given);
//  2. pending Start calls;
//  3. the fixed ticks gathered by the scaled time, each FixedUpdate on every component (Start first for
//     components enabled meanwhile);
//  4. Update;
//  5. the tasks: worker results, timed delays and yielded tasks are continued;
//  6. the routines;
//  7. LateUpdate;
//  8. every enabled camera renders, lowest depth first; then the render callbacks;
//  9. destruction requested during the frame;
// 10. one step of every running scene operation (loads and unloads);
// 11. the asset loads asked for (Resources::LoadAssetAsync).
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
    Engine& mEngine;
    float mFrameLength;
    std::vector<std::pair<std::uint64_t, RenderCallback>> mRenderCallbacks;
    std::uint64_t mNextToken = 1;
};

} // namespace Host
