#pragma once

#include "game/devtools/IRunReport.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/step/IStepObserver.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Host {
class ClassTable;
}

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class ILastTakenDamage;
}

namespace Assets::Scripts::DevTools {

// What the mobs of the level of each played section did, placed or made during play, told as the section
// ends (its level gone by then, or going down as the run quits): "mob <name> (<class>): from (x, y) to (x, y), turns <n>, alive" or "..., destroyed at <t>", then
// ", last hit <kind> <value>" for a mob that records its hits and ", look <look>" for one with eyes. The name
// is the scene object's, less the "(Clone)" of a copy of a template: a mob's unique name is made on first use, and taking it here would number the
// objects after it differently. Mobs are the classes the class table marks so; turns count the changes of
// orientation seen between steps.
class MobReport final : public IRunReport, private Nodus::IStepObserver {
public:
    explicit MobReport(const Host::ClassTable& classes) : mClasses(classes) {}
    ~MobReport() override;
    MobReport(const MobReport&) = delete;
    MobReport& operator=(const MobReport&) = delete;

    // Follows a play level from now on: its mobs up now, then those it makes.
    void Follow(Core::Gameplay::Level& level);
    // The lines of the levels followed that are down, each level's mobs in order; those levels are dropped.
    std::vector<std::string> TakeLinesOfLevelsDown();
    // The lines of every level followed, as things stand, up or down; every level is dropped.
    std::vector<std::string> TakeAllLines();

    void SectionStart(RunContext& run, const RunSection& section) override;
    void SectionEnd(RunContext& run, const RunSection& section) override;

private:
    struct Mob {
        Host::Ref<LevelObjects::Models::Common::Model> Model;
        std::string Name;
        std::string Class;
        Nodus::Vector2f From;
        Nodus::Vector2f To;
        Nodus::Orientation2 Orientation;
        std::int32_t Turns = 0;
        std::optional<float> DestroyedAt;
        bool RecordsHits = false;
        // The model's faces the samples read, cast once as the mob is added; valid while Model is.
        const LevelObjects::Models::Common::PositionedModel* Positioned = nullptr;
        const LevelObjects::Models::Mobs::ILastTakenDamage* Records = nullptr;
        std::optional<LevelObjects::Models::Common::DamageSourceInfo> LastHit;
        Host::Ref<LevelObjects::Models::Mobs::EyesModel> Eyes;
        bool HasEyes = false;
        std::optional<LevelObjects::Models::Mobs::LookState> Look;
        Nodus::Subscription LookChanged;
    };
    struct Followed {
        Host::Ref<Core::Gameplay::Level> Level;
        std::vector<std::unique_ptr<Mob>> Mobs;
        // Those not destroyed, which the steps sample: the destroyed stay for their lines.
        std::vector<Mob*> Live;
        Nodus::Subscription ObjectCreate;
        Nodus::Subscription ObjectDestroy;
        bool Observed = false;
    };

    void OnDebug(bool) override {}
    void OnWorkChanged(bool) override {}
    // Before every tick of a level followed: what the mobs did in the step before.
    void OnUpdate() override { SampleAll(); }

    void Add(Followed& followed, LevelObjects::Models::Common::Model& model);
    void SampleAll();
    static void Sample(Mob& mob);
    static std::string Line(const Mob& mob);
    bool IsMob(const LevelObjects::Models::Common::Model& model) const;
    std::string ClassName(const LevelObjects::Models::Common::Model& model) const;
    void Forget(Followed& followed);
    std::vector<std::string> Take(bool downOnly);

    const Host::ClassTable& mClasses;
    std::vector<std::unique_ptr<Followed>> mLevels;
};

} // namespace Assets::Scripts::DevTools
