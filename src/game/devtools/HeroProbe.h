#pragma once

#include "game/devtools/IRunReport.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"
#include "nodus/base/Vector2f.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::DevTools {

// Follows the hero of a level the runner plays: where it started, how high and how far it went, how often it
// jumped, landed and sat down. Its fixed tick runs after the one that steps the level, since it is enabled
// later. It only reads the hero, and it goes with the level's scene.
class HeroProbe final : public Host::SceneComponent {
public:
    using HeroModel = LevelObjects::Models::HeroMisc::HeroModel;

    // Puts a probe into the level's scene, following the level's hero from now on (none: it follows
    // nothing).
    static HeroProbe& Attach(Core::Gameplay::Level& level);

    // "hero at (x, y), started at (x, y), highest y h, travelled d, facing right, jumps n, landings n,
    // sit-downs n, input on, explored cells n"; "hero: none" once the level has no hero.
    static std::string Report(const HeroProbe* probe, const Core::Gameplay::Level& level);
    // The hero's explored cells as the level records keep them; empty without a hero.
    static std::vector<bool> ExploredMask(const Core::Gameplay::Level& level);

    std::int32_t Jumps() const { return mJumps; }
    std::int32_t Landings() const { return mLandings; }
    std::int32_t SitDowns() const { return mSitDowns; }
    float HighestY() const { return mHighestY; }
    float Travelled() const { return mTravelled; }

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Follow(HeroModel& hero);
    void Forget();

    Host::Ref<Core::Gameplay::Level> mLevel;
    Host::Ref<HeroModel> mHero;
    std::int32_t mLastFrame = 0;
    Nodus::Vector2f mStart;
    Nodus::Vector2f mLast;
    float mHighestY = 0.0f;
    float mTravelled = 0.0f;
    std::int32_t mJumps = 0;
    std::int32_t mLandings = 0;
    std::int32_t mSitDowns = 0;
    Nodus::Subscription mJump;
    Nodus::Subscription mLanded;
    Nodus::Subscription mSitDown;
};

// The hero line of each played section: a probe follows the hero of the section's level from its start, and
// as the level is left, still up, it prints HeroProbe::Report.
class HeroReport final : public IRunReport {
public:
    void SectionStart(RunContext& run, const RunSection& section) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

private:
    Host::Ref<HeroProbe> mProbe;
};

} // namespace Assets::Scripts::DevTools
