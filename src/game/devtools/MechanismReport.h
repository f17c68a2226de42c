#pragma once

#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class Level;
}

namespace Assets::Scripts::LevelObjects::Models::Static {
class JumperModel;
class TransporterModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::DevTools {

// What the launch pads and conveyors of a level the runner plays did: how often each pad launched and how far
// its column went out, and each belt's surface speed at the end. A level without them reports nothing.
class MechanismReport {
public:
    explicit MechanismReport(Core::Gameplay::Level& level);
    MechanismReport(const MechanismReport&) = delete;
    MechanismReport& operator=(const MechanismReport&) = delete;

    // "launch pad <name>: launches n, longest column l" per pad, then "conveyor <name>: surface speed s
    // (working|stopped)" per belt, in the level's order; pads and belts gone meanwhile are left out.
    std::vector<std::string> Lines() const;

private:
    struct Pad {
        Host::Ref<LevelObjects::Models::Static::JumperModel> Model;
        std::int32_t Launches = 0;
        float Longest = 0.0f;
        Nodus::Subscription StartMoveUp;
        Nodus::Subscription MoveUp;
    };

    std::vector<Pad> mPads;
    std::vector<Host::Ref<LevelObjects::Models::Static::TransporterModel>> mBelts;
};

} // namespace Assets::Scripts::DevTools
