#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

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

// The digests of a run: with every above 0, a probe in the level play starts in and in each level play goes
// on in. At the play's end in a level still up it prints "state digest: <16 hex digits>" of that level, and
// the probes stop: what follows the play is no play.
class DigestReport final : public IRunReport {
public:
    explicit DigestReport(std::int32_t every) : mEvery(every) {}

    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) override;
    void PlayEnd(RunContext& run, EndOfPlay& end) override;

private:
    void Attach(RunContext& run, Core::Gameplay::BaseLevel& level);

    std::int32_t mEvery = 0;
    std::vector<Host::Ref<DigestProbe>> mProbes;
};

} // namespace Assets::Scripts::DevTools
