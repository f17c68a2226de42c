#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/heromisc/HeroInteractionType.h"
#include "host/core/Ref.h"
#include "nodus/base/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {
class HeroInteraction;
class IInteractingObject;
} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc

namespace Assets::Scripts::DevTools {

// What the hero of a level the runner plays used and carries: each use the interaction part announced (its
// kind, object and level times), and the inventory at the end.
class InteractionReport {
public:
    using HeroInteractionType = LevelObjects::Models::HeroMisc::HeroInteractionType;

    explicit InteractionReport(Core::Gameplay::Level& level);
    ~InteractionReport();
    InteractionReport(const InteractionReport&) = delete;
    InteractionReport& operator=(const InteractionReport&) = delete;

    // "hero interaction: <Type> with <object> at <t> s, ended at <t> s" (or "still running") per use, in
    // order; "hero interactions: none" without one.
    std::vector<std::string> Lines() const;
    // "hero inventory: <Kind> x<count>[ <colour or key>], ..." ("empty" without items); none without a hero.
    static std::optional<std::string> InventoryLine(const Core::Gameplay::Level& level);

    static std::string TypeName(HeroInteractionType type);

private:
    struct Use {
        HeroInteractionType Type = HeroInteractionType::None;
        std::string Object;
        float Start = 0.0f;
        std::optional<float> End;
    };

    void OnStateChanged(LevelObjects::Models::HeroMisc::IInteractingObject* object, HeroInteractionType type);
    float LevelTime() const;

    Host::Ref<Core::Gameplay::Level> mLevel;
    Host::Ref<LevelObjects::Models::HeroMisc::HeroInteraction> mPart;
    Nodus::EventToken mToken = 0;
    std::vector<Use> mUses;
};

} // namespace Assets::Scripts::DevTools
