#pragma once

#include "game/devtools/IRunReport.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::DevTools {

// Hears what the hero's view sounded and played: it follows the hero's jumps, landings and head hits after
// the view did, so it reads the clips the view chose, and counts the idle scenes begun. It goes with the
// level's scene.
class HeroViewProbe final : public Host::SceneComponent {
public:
    using HeroModel = LevelObjects::Models::HeroMisc::HeroModel;

    // Puts a probe into the level's scene, following the level's hero from now on (none: it follows
    // nothing).
    static HeroViewProbe& Attach(Core::Gameplay::Level& level);

    // "hero view: Jumping false, ..., IsRight 1.000, hands 0", "hero sounds: jump sounds n (<clips>), landing
    // sounds n (concrete c, metal m), head hits h", "hero effects: dust d, sparks s; shadow scale x, alpha y; idle
    // variants light l, deep k",
    // one line each; empty without a hero or its view.
    static std::string Report(const HeroViewProbe* probe, const Core::Gameplay::Level& level);

protected:
    void OnDestroy() override;

private:
    void Follow(HeroModel& hero);
    void Forget();
    void OnJump();
    void OnLanded();

    Host::Ref<HeroModel> mHero;
    std::string mJumpClips;
    std::int32_t mJumpSounds = 0;
    std::int32_t mLandingSounds = 0;
    std::int32_t mConcreteLandings = 0;
    std::int32_t mMetalLandings = 0;
    std::int32_t mHeadHits = 0;
    std::int32_t mLightVariants = 0;
    std::int32_t mDeepVariants = 0;
    Nodus::Subscription mJump;
    Nodus::Subscription mLanded;
    Nodus::Subscription mHeadPunch;
    Nodus::Subscription mVariant;
};

// The hero view's lines of each played section: a probe follows the section's hero from its start, and as
// the level is left, still up, it prints HeroViewProbe::Report.
class HeroViewReport final : public IRunReport {
public:
    void SectionStart(RunContext& run, const RunSection& section) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

private:
    Host::Ref<HeroViewProbe> mProbe;
};

} // namespace Assets::Scripts::DevTools
