#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Host {
class CanvasRenderer;
}

namespace Assets::Scripts::Core {
class IUnscaledClock;
}

namespace Assets::Scripts::Effects {

// Feeds the interface shaders the unscaled time, so they animate while the game is paused: after the render
// of each frame, the global vector ParameterName = (t / 20, t, 2t, 3t). t is the clock's time when the
// interface hands one (the application's clamped unscaled time), else the host's unscaled time.
class UnscaledTimeSetter : public Host::SceneComponent {
public:
    Host::CanvasRenderer* Target = nullptr;
    std::string ParameterName = "_UnscaledTime";
    const Core::IUnscaledClock* Clock = nullptr;

    static void Declare(ClassTable& table);

protected:
    void Update() override;
    void OnRenderObject() override;

private:
    bool mDirty = true;
};

} // namespace Assets::Scripts::Effects
