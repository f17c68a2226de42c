/*
 * Prints digests of a level's state at a fixed interval of steps and settles the run's final
 * digest. DigestReport attaches a DigestProbe to each play level as it wakes, and the probe
 * watches the step count from its own fixed tick. PlayEnd takes the closing digest and switches
 * the probes off; when it finds no awake level, a later LevelUp fills the digest in.
 */
#include "game/devtools/DigestProbe.h"

#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelDigest.h"
#include "game/devtools/RunSections.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <ostream>
#include <utility>

namespace Assets::Scripts::DevTools {

DigestProbe& DigestProbe::Attach(Core::Gameplay::Level& level, std::int32_t every, Output out) {
    // FixedUpdate divides by this number, so zero must be refused here.
    if (every <= 0) throw Nodus::ArgumentOutOfRangeException("every");
    Host::Scene* scene = level.sceneObject().scene();
    if (scene == nullptr) throw Nodus::InvalidOperationException("the level is in no scene");
    auto* probe = Host::SceneObject::Create("DigestProbe", *scene)->AddComponent<DigestProbe>();
    probe->mLevel = &level;
    probe->mEvery = every;
    // Starts from the steps already done, so a count standing at attach time gives no line until
    // it moves.
    probe->mLastFrame = level.Step() != nullptr ? level.Step()->Frame() : 0;
    probe->mOut = std::move(out);
    return *probe;
}

void DigestProbe::FixedUpdate() {
    Core::Gameplay::Level* level = mLevel.get();
    if (level == nullptr || !level->IsAwake() || level->Step() == nullptr) return;
    const std::int32_t frame = level->Step()->Frame();
    // A tick without a new step leaves the count unchanged, and the same digest is not printed
    // twice. With every at 50, lines come at steps 50, 100 and 150.
    if (frame == mLastFrame) return;
    mLastFrame = frame;
    if (frame % mEvery == 0)
        mOut(*level) << fmt::format("digest at step {}: {}\n", frame,
                                    Core::Gameplay::DigestText(Core::Gameplay::LevelDigest(*level)));
}

void DigestReport::LevelAwake(RunContext& run, Core::Gameplay::BaseLevel& level) {
    auto* played = dynamic_cast<Core::Gameplay::Level*>(&level);
    if (mEvery <= 0 || mPlayOver || played == nullptr) return;
    // The probe keeps the handler and asks it at each line, so the run's sections, held by
    // reference, must outlive the probe's ticks.
    RunSections& sections = run.Sections;
    mProbes.emplace_back(
        &DigestProbe::Attach(*played, mEvery, [&sections](Core::Gameplay::Level& at) -> std::ostream& {
            return sections.OutOf(at);
        }));
}

void DigestReport::LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind) {
    const auto* up = dynamic_cast<const Core::Gameplay::Level*>(&level);
    // Counts only after the end of play, and only if the digest is still empty, so a digest taken
    // by PlayEnd is not overwritten.
    if (mPlayOver && run.Totals.Digest.empty() && up != nullptr)
        run.Totals.Digest = Core::Gameplay::DigestText(Core::Gameplay::LevelDigest(*up));
}

void DigestReport::PlayEnd(RunContext& run, EndOfPlay& end) {
    mPlayOver = true;
    // Without a level still up, the one woken after a route and still coming up, if any.
    const RunSection* open = run.Sections.Open();
    const auto* woken =
        open != nullptr ? dynamic_cast<const Core::Gameplay::Level*>(open->Level.get()) : nullptr;
    const Core::Gameplay::Level* ended = end.Level != nullptr ? end.Level : woken;
    if (ended != nullptr && ended->IsAwake())
        run.Totals.Digest = Core::Gameplay::DigestText(Core::Gameplay::LevelDigest(*ended));
    for (const Host::Ref<DigestProbe>& probe : mProbes)
        if (probe) probe->SetEnabled(false);
}

} // namespace Assets::Scripts::DevTools
