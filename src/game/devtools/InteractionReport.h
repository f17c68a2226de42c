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

// What the heroes of the levels the runner plays used and carry. It follows each play level from its wake, so
// the walk out of a level's entrance is seen from its first step: each use the interaction part announced
// (its kind, object and level times) and, for door walks, whether the hero's input stayed off throughout,
// looked at after each frame while a walk is under way. As the level of a played section is left, still up,
// it prints the inventory line, the level's uses and its door walks.
class InteractionReport final : public IRunReport {
public:
    using HeroInteractionType = LevelObjects::Models::HeroMisc::HeroInteractionType;

    explicit InteractionReport(Host::Engine& engine);
    ~InteractionReport() override;
    InteractionReport(const InteractionReport&) = delete;
    InteractionReport& operator=(const InteractionReport&) = delete;

    // The uses of the level of the section, in order: "hero interaction: <Type> with <object> at <t> s, ended
    // at <t> s" (or "still running") per use; "hero interactions: none" without one.
    std::vector<std::string> Lines() const;
    // The door walks of that level, in order: "hero door walk: <Type> <door> in <scene> at <t> s, ended at
    // <t> s, input off" ("still running"; "input on at <t> s" once a frame found it on).
    std::vector<std::string> DoorWalkLines() const;
    // "hero inventory: <Kind> x<count>[ <colour or key>], ..." ("empty" without items); none without a hero.
    static std::optional<std::string> InventoryLine(const Core::Gameplay::Level& level);

    static std::string TypeName(HeroInteractionType type);
    static bool IsDoorWalk(HeroInteractionType type);

    void LevelAwake(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void SectionStart(RunContext& run, const RunSection& section) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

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

    void Follow(Core::Gameplay::Level* level);
    void OnStateChanged(LevelObjects::Models::HeroMisc::IInteractingObject* object, HeroInteractionType type);
    void RenderFrame();
    float LevelTime() const;

    Host::Engine& mEngine;
    std::uint64_t mCallback = 0;
    Host::Ref<Core::Gameplay::Level> mLevel;
    Host::Ref<LevelObjects::Models::HeroMisc::HeroModel> mHero;
    Nodus::Subscription mStateChanged;
    // Door walks of the level followed not ended yet.
    std::size_t mOpenWalks = 0;
    // Counts the levels followed; a use belongs to the one it was announced in.
    std::size_t mLevels = 0;
    // The level of the open section, by that count.
    std::size_t mSectionLevel = 0;
    std::vector<Use> mUses;
};

} // namespace Assets::Scripts::DevTools
