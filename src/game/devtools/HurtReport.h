#pragma once

#include "game/devtools/IRunReport.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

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
// death with its last hit, printed as the level is left (a level left by its death route tells the death as
// the route is taken), and the objects made and destroyed by class until the section ends, printed then (the
// level takes down what it queued for destruction as it goes). A death in play is told as the level's end in
// play.
class HurtReport final : public IRunReport {
public:
    explicit HurtReport(const Host::ClassTable& classes) : mClasses(classes) {}
    HurtReport(const HurtReport&) = delete;
    HurtReport& operator=(const HurtReport&) = delete;

    bool HeroDied() const { return mDeath.has_value(); }
    // "hero died: level time <t> s, last hit <kind> <value> from <source type>"; none while the hero lives.
    std::optional<std::string> DeathLine() const;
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

    void Follow(Core::Gameplay::Level& level);
    void Forget();
    void Died(const LevelObjects::Models::HeroMisc::HeroModel* hero);
    std::string TypeOf(const std::type_info& type) const;

    const Host::ClassTable& mClasses;
    Host::Ref<Core::Gameplay::Level> mLevel;
    bool mFollowed = false;
    // The level was left: its death is told, or it had none.
    bool mLeft = false;
    Nodus::Subscription mObjectCreate;
    Nodus::Subscription mObjectDestroy;
    Nodus::Subscription mHeroDestroyed;
    std::map<std::string, std::int32_t> mCreated;
    std::map<std::string, std::int32_t> mDestroyed;
    std::optional<Death> mDeath;
    // A hero died in a level of the run's play.
    bool mAnyDeath = false;
};

} // namespace Assets::Scripts::DevTools
