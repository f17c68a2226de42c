#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"

#include <optional>

namespace Assets::Scripts::Core {
class BackgroundSoundController;
}

namespace Assets::Scripts::DevTools {

// "music level at <t>: <target>" each time the level's music controller is given a new target for its
// volume level (t as the other lines of play write it, the target with 3 decimals); the target at the start
// of play is not a line.
class MusicLevelReport final : public IRunReport {
public:
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void SectionStart(RunContext& run, const RunSection& section) override;
    void Frame(RunContext& run) override;

private:
    void Follow(Core::Gameplay::BaseLevel* level);

    std::optional<double> mPlayStart;
    Host::Ref<Core::BackgroundSoundController> mMusic;
    float mTarget = 0.0f;
};

} // namespace Assets::Scripts::DevTools
