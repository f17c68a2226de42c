#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::DevTools {

// Prints "digest at step <n>: <16 hex digits>" after every so many working steps of a level, counted from its
// start. Its fixed tick runs after the one that steps the level, since it is enabled later, so each line is
// the state at the end of step n. It only reads the level, and it goes with the level's scene.
class DigestProbe final : public Host::SceneComponent {
public:
    // Where each line goes, asked at each line.
    using Output = std::function<std::ostream&(Core::Gameplay::Level&)>;

    // Puts a probe into the level's scene; every must be above 0.
    static DigestProbe& Attach(Core::Gameplay::Level& level, std::int32_t every, Output out);

protected:
    void FixedUpdate() override;

private:
    Host::Ref<Core::Gameplay::Level> mLevel;
    std::int32_t mEvery = 0;
    std::int32_t mLastFrame = 0;
    Output mOut;
};

// The digests of a run: with every above 0, a probe in each play level woken until the play ends, from its
// first step, whose lines fall into the level's section. At the play's end it takes the state digest of the
// level play ended in, still up (or woken after a route and still coming up), for the report's last line,
// "state digest: <16 hex digits>" (RunTotals::Digest); with none, that of the level up next. The probes stop
// at the play's end: what follows the play is no play.
class DigestReport final : public IRunReport {
public:
    explicit DigestReport(std::int32_t every) : mEvery(every) {}

    void LevelAwake(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) override;
    void PlayEnd(RunContext& run, EndOfPlay& end) override;

private:
    std::int32_t mEvery = 0;
    bool mPlayOver = false;
    std::vector<Host::Ref<DigestProbe>> mProbes;
};

} // namespace Assets::Scripts::DevTools
