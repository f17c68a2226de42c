#pragma once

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

// What hurt and what changed in a level the runner plays: the hero's death with its last hit, and the
// objects made and destroyed during play by class. It outlives the level, so that a level ended by the
// hero's death is still reported.
class HurtReport {
public:
    HurtReport(Core::Gameplay::Level& level, const Host::ClassTable& classes);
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

private:
    struct Death {
        float LevelTime = 0.0f;
        std::optional<LevelObjects::Models::Common::DamageSourceInfo> Hit;
        std::string SourceType;
    };

    std::string TypeOf(const std::type_info& type) const;

    const Host::ClassTable& mClasses;
    Host::Ref<Core::Gameplay::Level> mLevel;
    Nodus::Subscription mObjectCreate;
    Nodus::Subscription mObjectDestroy;
    Nodus::Subscription mHeroDestroyed;
    std::map<std::string, std::int32_t> mCreated;
    std::map<std::string, std::int32_t> mDestroyed;
    std::optional<Death> mDeath;
};

} // namespace Assets::Scripts::DevTools
