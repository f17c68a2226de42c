/*
 * Writes a line when the volume target of the followed level's music changes during play.
 * PlayStart sets the time origin and the first level, SectionStart switches to the next level, and
 * Frame compares targets.
 */
#include "game/devtools/MusicLevelReport.h"
#include "game/devtools/PlayTime.h"

#include "game/core/gameplay/BaseLevel.h"
#include "game/core/music/BackgroundSoundController.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

void MusicLevelReport::Follow(Core::Gameplay::BaseLevel* level) {
    mMusic = level != nullptr ? level->Services().Music : Host::Ref<Core::BackgroundSoundController>();
    // The target found here is the baseline and isn't reported: following at 1.0 and then dropping
    // to 0.4 writes one line, with 0.400.
    if (mMusic.get() != nullptr) mTarget = mMusic->VolumeTarget();
}

void MusicLevelReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) {
    mPlayStart = run.PlayStart;
    Follow(&level);
}

void MusicLevelReport::SectionStart(RunContext&, const RunSection& section) {
    // Sections that start before PlayStart are ignored.
    if (mPlayStart) Follow(section.Level.get());
}

void MusicLevelReport::Frame(RunContext& run) {
    const Core::BackgroundSoundController* music = mMusic.get();
    if (!mPlayStart || music == nullptr || music->VolumeTarget() == mTarget) return;
    mTarget = music->VolumeTarget();
    run.Out << fmt::format("music level at {}: {:.3f}\n", PlayTimeText(mPlayStart), mTarget);
}

} // namespace Assets::Scripts::DevTools
