/*
 * Measures how far platforms and saws move while a level is played, and prints the totals.
 * TrackReport attaches a probe when a played section starts; the probe compares positions once per
 * level step and adds up the distances, while an event subscription counts platform turns. When
 * the level is left, the report writes the probe's lines to the run's output.
 */
#include "game/devtools/TrackProbe.h"

#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/SawModel.h"
#include "host/content/Cloner.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

namespace Assets::Scripts::DevTools {

using LevelObjects::Models::Static::MovePlatformModel;
using LevelObjects::Models::Static::SawModel;

namespace {

// Adds the straight distance since the last call: from (0, 0) to (3, 4) adds 5. A curved track is
// thus measured as a chain of short chords, and a model that moves and returns between two calls
// adds nothing. When the model is gone, the total and the last position stay as they were.
template <class T> void Advance(T& traveller) {
    const auto* model = traveller.Model.get();
    if (model == nullptr) return;
    const Nodus::Vector2f position = model->Position();
    traveller.Travelled += std::hypot(position.X - traveller.Last.X, position.Y - traveller.Last.Y);
    traveller.Last = position;
}

} // namespace

TrackProbe& TrackProbe::Attach(Core::Gameplay::Level& level) {
    Host::Scene* scene = level.sceneObject().scene();
    if (scene == nullptr) throw Nodus::InvalidOperationException("the level is in no scene");
    auto* probe = Host::SceneObject::Create("TrackProbe", *scene)->AddComponent<TrackProbe>();
    probe->mLevel = &level;
    // Starting from the level's current frame number makes the probe wait for the next step before
    // it measures; 0 stands in while the level has no step object.
    probe->mLastFrame = level.Step() != nullptr ? level.Step()->Frame() : 0;
    std::vector<MovePlatformModel*> platforms;
    level.GetObjects(platforms);
    // The turn counters hold pointers into the list: its size is fixed before the first subscription.
    probe->mPlatforms.resize(platforms.size());
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        auto& followed = probe->mPlatforms[i];
        followed.Model = platforms[i];
        followed.Last = platforms[i]->Position();
        followed.ChangeMovingDirection =
            platforms[i]->OnChangeMovingDirection.Subscribe([&followed] { ++followed.Turns; });
    }
    std::vector<SawModel*> saws;
    level.GetObjects(saws);
    // Saws get no turn counter, so nothing points into this list and it may grow as it is filled.
    for (SawModel* saw : saws) probe->mSaws.push_back({saw, saw->Position()});
    return *probe;
}

void TrackProbe::OnDestroy() {
    // Clearing the lists destroys the turn subscriptions before the counters they write to could
    // be used again.
    mPlatforms.clear();
    mSaws.clear();
}

void TrackProbe::FixedUpdate() {
    const Core::Gameplay::Level* level = mLevel.get();
    if (level == nullptr || level->Step() == nullptr) return;
    const std::int32_t frame = level->Step()->Frame();
    // A tick in which the level made no step shows the same frame number and is skipped, so one
    // level step is measured once.
    if (frame == mLastFrame) return;
    mLastFrame = frame;
    for (auto& followed : mPlatforms) Advance(followed);
    for (auto& followed : mSaws) Advance(followed);
}

// The position printed is the one seen at the last measured step, not a fresh reading; only
// "moving" or "stopped" is asked of the platform at the time of the call.
std::vector<std::string> TrackProbe::Lines() const {
    std::vector<std::string> lines;
    for (const auto& followed : mPlatforms)
        if (const MovePlatformModel* platform = followed.Model.get())
            lines.push_back(fmt::format("platform {}: travelled {:.3f}, at ({:.3f}, {:.3f}), turns {}, {}",
                                        Host::Cloner::NameWithoutClones(platform->sceneObject().name()),
                                        followed.Travelled, followed.Last.X, followed.Last.Y, followed.Turns,
                                        platform->Moving() ? "moving" : "stopped"));
    for (const auto& followed : mSaws)
        if (const SawModel* saw = followed.Model.get())
            lines.push_back(fmt::format("saw {}: travelled {:.3f}, at ({:.3f}, {:.3f})",
                                        Host::Cloner::NameWithoutClones(saw->sceneObject().name()),
                                        followed.Travelled, followed.Last.X, followed.Last.Y));
    return lines;
}

void TrackReport::SectionStart(RunContext&, const RunSection& section) {
    // Dropped first, so that a section which is not played, or whose level is of another type,
    // does not print the lines of the section before.
    mProbe.reset();
    auto* level = dynamic_cast<Core::Gameplay::Level*>(section.Level.get());
    if (section.Played && level != nullptr) mProbe = &TrackProbe::Attach(*level);
}

void TrackReport::LevelLeft(RunContext& run, LeftLevel& left) {
    const TrackProbe* probe = mProbe.get();
    // Nothing is printed without a level, or when the probe has already gone with its scene.
    if (left.Level == nullptr || probe == nullptr) return;
    for (const std::string& line : probe->Lines()) run.Out << line << "\n";
}

} // namespace Assets::Scripts::DevTools
