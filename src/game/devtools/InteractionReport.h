#pragma once

#include "game/devtools/IRunReport.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/heromisc/HeroInteractionType.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <cstddef>
#include <cstdint>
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

// What the heroes of the levels the runner plays used and carry. It takes each new active play level up once
// per frame, after the frame's tasks, so the walk out of a level's entrance is seen from its first step: each
// use the interaction part announced (its kind, object and level times) and, for door walks, whether the
// hero's input stayed off throughout; the inventory at the end. At a play's end in a level still up it prints
// the inventory line, the uses and the door walks.
class InteractionReport final : public IRunReport {
public:
    using HeroInteractionType = LevelObjects::Models::HeroMisc::HeroInteractionType;

    explicit InteractionReport(Host::Engine& engine);
    ~InteractionReport() override;
    InteractionReport(const InteractionReport&) = delete;
    InteractionReport& operator=(const InteractionReport&) = delete;

    // The uses of the level followed last: "hero interaction: <Type> with <object> at <t> s, ended at <t> s"
    // (or "still running") per use, in order; "hero interactions: none" without one.
    std::vector<std::string> Lines() const;
    // Every door walk of every level followed, in order: "hero door walk: <Type> <door> in <scene> at <t> s,
    // ended at <t> s, input off" ("still running"; "input on at <t> s" once a frame found it on).
    std::vector<std::string> DoorWalkLines() const;
    // "hero inventory: <Kind> x<count>[ <colour or key>], ..." ("empty" without items); none without a hero.
    static std::optional<std::string> InventoryLine(const Core::Gameplay::Level& level);

    static std::string TypeName(HeroInteractionType type);
    static bool IsDoorWalk(HeroInteractionType type);

    void PlayEnd(RunContext& run, EndOfPlay& end) override;

private:
    struct Use {
        HeroInteractionType Type = HeroInteractionType::None;
        std::string Object;
        std::string Scene;
        std::size_t Level = 0;
        float Start = 0.0f;
        std::optional<float> End;
        std::optional<float> InputOnAt;
    };

    void Frame();
    void Follow(Core::Gameplay::Level* level);
    void OnStateChanged(LevelObjects::Models::HeroMisc::IInteractingObject* object, HeroInteractionType type);
    float LevelTime() const;

    Host::Engine& mEngine;
    std::uint64_t mCallback = 0;
    Host::Ref<Core::Gameplay::Level> mLevel;
    Host::Ref<LevelObjects::Models::HeroMisc::HeroInteraction> mPart;
    Nodus::Subscription mStateChanged;
    // Counts the levels followed; a use belongs to the one it was announced in.
    std::size_t mLevels = 0;
    std::vector<Use> mUses;
};

} // namespace Assets::Scripts::DevTools
