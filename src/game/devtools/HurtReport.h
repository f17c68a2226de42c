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

// What hurt and what changed in the level the runner plays, from the start of play: the hero's death with its
// last hit, and the objects made and destroyed during play by class, printed at the play's end. It outlives
// the level, so that a level ended by the hero's death is still reported, and that end is told as the
// level's end in play.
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

    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void PlayEnd(RunContext& run, EndOfPlay& end) override;

private:
    struct Death {
        float LevelTime = 0.0f;
        std::optional<LevelObjects::Models::Common::DamageSourceInfo> Hit;
        std::string SourceType;
    };

    void Follow(Core::Gameplay::Level& level);
    std::string TypeOf(const std::type_info& type) const;

    const Host::ClassTable& mClasses;
    Host::Ref<Core::Gameplay::Level> mLevel;
    bool mFollowed = false;
    Nodus::Subscription mObjectCreate;
    Nodus::Subscription mObjectDestroy;
    Nodus::Subscription mHeroDestroyed;
    std::map<std::string, std::int32_t> mCreated;
    std::map<std::string, std::int32_t> mDestroyed;
    std::optional<Death> mDeath;
};

} // namespace Assets::Scripts::DevTools
