#pragma once

#include "game/devtools/IRunReport.h"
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

namespace Assets::Scripts::LevelObjects::Models::Static {
class MovePlatformModel;
class SawModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::DevTools {

// Follows the moving platforms and saws of a level the runner plays: how far each travelled along its track
// and how often a platform changed its direction. Its fixed tick runs after the one that steps the level,
// since it is enabled later; it only reads, and it goes with the level's scene.
class TrackProbe final : public Host::SceneComponent {
public:
    // Puts a probe into the level's scene, following the platforms and saws the level holds now.
    static TrackProbe& Attach(Core::Gameplay::Level& level);

    // "platform <name>: travelled d, at (x, y), turns n, moving|stopped" per platform, then "saw <name>:
    // travelled d, at (x, y)" per saw, in the level's order; those gone meanwhile are left out.
    std::vector<std::string> Lines() const;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    template <class T> struct Traveller {
        Host::Ref<T> Model;
        Nodus::Vector2f Last;
        float Travelled = 0.0f;
        std::int32_t Turns = 0;
        Nodus::Subscription ChangeMovingDirection{};
    };

    Host::Ref<Core::Gameplay::Level> mLevel;
    std::int32_t mLastFrame = 0;
    std::vector<Traveller<LevelObjects::Models::Static::MovePlatformModel>> mPlatforms;
    std::vector<Traveller<LevelObjects::Models::Static::SawModel>> mSaws;
};

// The track lines of each played section: a probe follows the platforms and saws of the section's level from
// its start; as the level is left, still up, it prints their lines.
class TrackReport final : public IRunReport {
public:
    void SectionStart(RunContext& run, const RunSection& section) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

private:
    Host::Ref<TrackProbe> mProbe;
};

} // namespace Assets::Scripts::DevTools
