#include "game/devtools/DigestProbe.h"

#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelDigest.h"
#include "host/core/SceneObject.h"
#include "host/core/Scene.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

DigestProbe& DigestProbe::Attach(Core::Gameplay::Level& level, std::int32_t every, std::ostream& out) {
    if (every <= 0) throw Nodus::ArgumentOutOfRangeException("every");
    Host::Scene* scene = level.sceneObject().scene();
    if (scene == nullptr) throw Nodus::InvalidOperationException("the level is in no scene");
    auto* probe = Host::SceneObject::Create("DigestProbe", *scene)->AddComponent<DigestProbe>();
    probe->mLevel = &level;
    probe->mEvery = every;
    probe->mLastFrame = level.Step() != nullptr ? level.Step()->Frame() : 0;
    probe->mOut = &out;
    return *probe;
}

void DigestProbe::FixedUpdate() {
    const Core::Gameplay::Level* level = mLevel.get();
    if (level == nullptr || !level->IsAwake() || level->Step() == nullptr) return;
    const std::int32_t frame = level->Step()->Frame();
    if (frame == mLastFrame) return;
    mLastFrame = frame;
    if (frame % mEvery == 0)
        *mOut << fmt::format("digest at step {}: {}\n", frame,
                             Core::Gameplay::DigestText(Core::Gameplay::LevelDigest(*level)));
}

void DigestReport::Attach(RunContext& run, Core::Gameplay::BaseLevel& level) {
    auto* played = dynamic_cast<Core::Gameplay::Level*>(&level);
    if (mEvery > 0 && played != nullptr) mProbes.emplace_back(&DigestProbe::Attach(*played, mEvery, run.Out));
}

void DigestReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) {
    Attach(run, level);
}

void DigestReport::LevelUp(RunContext& run, Core::Gameplay::BaseLevel& level, LevelUpKind kind) {
    if (kind == LevelUpKind::Next) Attach(run, level);
}

void DigestReport::PlayEnd(RunContext& run, EndOfPlay& end) {
    if (end.Level == nullptr) return;
    run.Out << "state digest: " << Core::Gameplay::DigestText(Core::Gameplay::LevelDigest(*end.Level)) << "\n";
    for (const Host::Ref<DigestProbe>& probe : mProbes)
        if (probe) probe->SetEnabled(false);
}

} // namespace Assets::Scripts::DevTools
