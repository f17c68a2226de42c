/*
 * Measures the hero of a played level and prints one line about it as the level is left. The
 * report attaches a probe at the start of a played section; the probe counts jumps, landings and
 * sit-downs through subscriptions and adds up distance on its fixed tick. The printed line joins
 * those totals with values read from the hero at that moment, so without a probe it still tells
 * the position, facing, input and explored cells.
 */
#include "game/devtools/HeroProbe.h"

#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Assets::Scripts::DevTools {

HeroProbe& HeroProbe::Attach(Core::Gameplay::Level& level) {
    Host::Scene* scene = level.sceneObject().scene();
    if (scene == nullptr) throw Nodus::InvalidOperationException("the level is in no scene");
    auto* probe = Host::SceneObject::Create("HeroProbe", *scene)->AddComponent<HeroProbe>();
    probe->mLevel = &level;
    // The level's present frame counts as already seen, so sampling begins with the next step; a
    // level without a step starts from 0.
    probe->mLastFrame = level.Step() != nullptr ? level.Step()->Frame() : 0;
    if (HeroModel* hero = level.Hero()) probe->Follow(*hero);
    return *probe;
}

void HeroProbe::Follow(HeroModel& hero) {
    mHero = &hero;
    // All three marks begin at the present position, so a hero that never moves reports travelled
    // 0 and its own height as the highest, even below y 0.
    mStart = mLast = hero.Position();
    mHighestY = mStart.Y;
    mJump = hero.OnJump.Subscribe([this] { ++mJumps; });
    mLanded = hero.OnLanded.Subscribe([this](auto*, const auto&) { ++mLandings; });
    // The event tells of a change in either direction, so the state is read back: sitting down
    // counts, standing up does not.
    mSitDown = hero.OnSitDownStateChanged.Subscribe([this] {
        if (const HeroModel* followed = mHero.get(); followed != nullptr && followed->Sitting()) ++mSitDowns;
    });
}

// The callbacks capture this, so they are dropped before the probe goes; otherwise a later jump
// would write into a destroyed component.
void HeroProbe::Forget() {
    mJump.Reset();
    mLanded.Reset();
    mSitDown.Reset();
    mHero.reset();
}

void HeroProbe::OnDestroy() {
    Forget();
}

void HeroProbe::FixedUpdate() {
    const Core::Gameplay::Level* level = mLevel.get();
    const HeroModel* hero = mHero.get();
    if (level == nullptr || hero == nullptr || level->Step() == nullptr) return;
    const std::int32_t frame = level->Step()->Frame();
    // A tick in which the level made no step adds nothing. If the frame moved by more than one,
    // the distance is the straight line between the two sampled positions.
    if (frame == mLastFrame) return;
    mLastFrame = frame;
    const Nodus::Vector2f position = hero->Position();
    // Length of the path, not distance from the start: from (0, 0) to (3, 4) and back, sampled at
    // each end, gives 5 + 5 = 10.
    mTravelled += std::hypot(position.X - mLast.X, position.Y - mLast.Y);
    mHighestY = std::max(mHighestY, position.Y);
    mLast = position;
}

std::string HeroProbe::Report(const HeroProbe* probe, const Core::Gameplay::Level& level) {
    const HeroModel* hero = level.Hero();
    if (hero == nullptr) return "hero: none";
    const Nodus::Vector2f at = hero->Position();
    std::string line = fmt::format("hero at ({:.3f}, {:.3f})", at.X, at.Y);
    if (probe != nullptr)
        line += fmt::format(", started at ({:.3f}, {:.3f}), highest y {:.3f}, travelled {:.3f}",
                            probe->mStart.X, probe->mStart.Y, probe->mHighestY, probe->mTravelled);
    line += hero->Orientation().Flip == Nodus::Flip2::No ? ", facing right" : ", facing left";
    if (probe != nullptr)
        line += fmt::format(", jumps {}, landings {}, sit-downs {}", probe->mJumps, probe->mLandings,
                            probe->mSitDowns);
    const bool inputOn = hero->InputPart != nullptr && hero->InputPart->Enable();
    const auto& cells = hero->Visibility;
    line += fmt::format(", input {}, explored cells {}", inputOn ? "on" : "off",
                        std::count(cells.begin(), cells.end(), true));
    return line;
}

std::vector<bool> HeroProbe::ExploredMask(const Core::Gameplay::Level& level) {
    const HeroModel* hero = level.Hero();
    return hero != nullptr ? hero->Visibility : std::vector<bool>();
}

void HeroReport::SectionStart(RunContext&, const RunSection& section) {
    // Cleared first, so a section that is not played, or whose level is no gameplay Level, cannot
    // print the numbers of the section before it.
    mProbe.reset();
    auto* level = dynamic_cast<Core::Gameplay::Level*>(section.Level.get());
    if (section.Played && level != nullptr) mProbe = &HeroProbe::Attach(*level);
}

void HeroReport::LevelLeft(RunContext& run, LeftLevel& left) {
    if (left.Level != nullptr) run.Out << HeroProbe::Report(mProbe.get(), *left.Level) << "\n";
}

} // namespace Assets::Scripts::DevTools
