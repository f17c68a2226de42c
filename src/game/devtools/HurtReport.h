#pragma once

#include "game/devtools/IRunReport.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"
#include "nodus/step/IStepObserver.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

namespace Host {
class ClassTable;
}

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::DevTools {

// What hurt and what changed in the level of each played section, from the section's start: the hero's
// death with its last hit, or the last hit of a hero still alive, printed as the level is left (a level left
// by its death route tells the death as the route is taken), and the objects made and destroyed by class
// until the section ends, printed then (the level takes down what it queued for destruction as it goes). A
// death in play is told as the level's end in play.
class HurtReport final : public IRunReport, private Nodus::IStepObserver {
public:
    explicit HurtReport(const Host::ClassTable& classes) : mClasses(classes) {}
    ~HurtReport() override;
    HurtReport(const HurtReport&) = delete;
    HurtReport& operator=(const HurtReport&) = delete;

    bool HeroDied() const { return mDeath.has_value(); }
    // "hero died: level time <t> s, last hit <kind> <value> from <source type>"; none while the hero lives.
    std::optional<std::string> DeathLine() const;
    // "hero last hit: level time <t> s, <kind> <value> from <source type>", the time of the step in which the
    // hero's record of its last hit last changed; none before the first hit.
    std::optional<std::string> LastHitLine() const;
    // "created during play: <Type> x<n>, ..." ("none" when nothing was).
    std::string CreatedLine() const;
    // "destroyed during play: <Type> x<n>, ...".
    std::string DestroyedLine() const;

    // The name of a damage kind.
    static std::string KindName(LevelObjects::Models::Common::DamageType kind);

    void SectionStart(RunContext& run, const RunSection& section) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;
    void PlayEnd(RunContext& run, EndOfPlay& end) override;
    void SectionEnd(RunContext& run, const RunSection& section) override;

private:
    struct Death {
        float LevelTime = 0.0f;
        std::optional<LevelObjects::Models::Common::DamageSourceInfo> Hit;
        std::string SourceType;
    };

    struct Hit {
        float LevelTime = 0.0f;
        LevelObjects::Models::Common::DamageSourceInfo Info;
        std::string SourceType;
    };

    void OnDebug(bool) override {}
    void OnWorkChanged(bool) override {}
    // Before every tick: the hit the hero took in the step before, while its source is still there.
    void OnUpdate() override { PollHeroHit(); }
    void PollHeroHit();

    void Follow(Core::Gameplay::Level& level);
    void Forget();
    void Died(const LevelObjects::Models::HeroMisc::HeroModel* hero);
    std::string TypeOf(const std::type_info& type) const;

    const Host::ClassTable& mClasses;
    Host::Ref<Core::Gameplay::Level> mLevel;
    bool mFollowed = false;
    // The level was left: its death is told, or it had none.
    bool mLeft = false;
    Host::Ref<LevelObjects::Models::HeroMisc::HeroModel> mHero;
    Nodus::Subscription mObjectCreate;
    Nodus::Subscription mObjectDestroy;
    Nodus::Subscription mHeroDestroyed;
    std::map<std::string, std::int32_t> mCreated;
    std::map<std::string, std::int32_t> mDestroyed;
    std::optional<Death> mDeath;
    bool mObserved = false;
    std::optional<Hit> mHeroHit;
    // A hero died in a level of the run's play.
    bool mAnyDeath = false;
};

} // namespace Assets::Scripts::DevTools
