#pragma once

#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <iosfwd>

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::DevTools {

// Prints "digest at step <n>: <16 hex digits>" after every so many working steps of a level. Its fixed tick
// runs after the one that steps the level, since it is enabled later, so each line is the state at the end
// of step n. It only reads the level, and it goes with the level's scene.
class DigestProbe final : public Host::SceneComponent {
public:
    // Puts a probe into the level's scene; every must be above 0, out must outlive the probe.
    static DigestProbe& Attach(Core::Gameplay::Level& level, std::int32_t every, std::ostream& out);

protected:
    void FixedUpdate() override;

private:
    Host::Ref<Core::Gameplay::Level> mLevel;
    std::int32_t mEvery = 0;
    std::int32_t mLastFrame = 0;
    std::ostream* mOut = nullptr;
};

} // namespace Assets::Scripts::DevTools
