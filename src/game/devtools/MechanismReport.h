#pragma once

#include "game/devtools/IRunReport.h"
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

// What the launch pads and conveyors of the level of each played section did: how often each pad launched and
// how far its column went out, and each belt's surface speed as the level is left. A level without them
// reports nothing.
class MechanismReport final : public IRunReport {
public:
    MechanismReport() = default;
    MechanismReport(const MechanismReport&) = delete;
    MechanismReport& operator=(const MechanismReport&) = delete;

    // "launch pad <name>: launches n, longest column l" per pad, then "conveyor <name>: surface speed s
    // (working|stopped)" per belt, in the level's order; pads and belts gone meanwhile are left out.
    std::vector<std::string> Lines() const;

    void SectionStart(RunContext& run, const RunSection& section) override;
    void LevelLeft(RunContext& run, LeftLevel& left) override;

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
