/*
 * Reports what the hero's view sounded and showed during a played section, in up to three lines
 * printed as the level is left. Sounds, head hits and idle variants are counted by a probe as
 * their events arrive, because a sound source holds just its current clip. The animator, the
 * effects and the shadow are read when the report is made. Both halves depend on the hero having a
 * view; without one the report is empty.
 */
#include "game/devtools/HeroViewReport.h"

#include "game/core/gameplay/Level.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/LandingParticlesEffect.h"
#include "game/effects/ShadowEffect.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/views/HeroView.h"
#include "game/levelobjects/views/HeroViewChillingVariantsChanger.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "nodus/base/Exceptions.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

using LevelObjects::Views::HeroView;

HeroViewProbe& HeroViewProbe::Attach(Core::Gameplay::Level& level) {
    Host::Scene* scene = level.sceneObject().scene();
    if (scene == nullptr) throw Nodus::InvalidOperationException("the level is in no scene");
    auto* probe = Host::SceneObject::Create("HeroViewProbe", *scene)->AddComponent<HeroViewProbe>();
    if (HeroModel* hero = level.Hero()) probe->Follow(*hero);
    return *probe;
}

void HeroViewProbe::Follow(HeroModel& hero) {
    mHero = &hero;
    // The handler reads the clip from the view's sound source, so it has to run after the view's
    // own handler has chosen one. Subscribing earlier than the view could record the clip of the
    // jump before.
    mJump = hero.OnJump.Subscribe([this] { OnJump(); });
    mLanded = hero.OnLanded.Subscribe([this](auto*, const auto&) { OnLanded(); });
    mHeadPunch = hero.OnHeadPunch.Subscribe([this](auto*) { ++mHeadHits; });
    const HeroView* view = hero.View;
    // A hero without a view or a variants changer is still followed for jumps, landings and head
    // hits; its idle variants stay at 0.
    if (auto* changer = view != nullptr ? view->HeroViewChillingVariantsChanger : nullptr)
        mVariant = changer->OnVariantChangedStart.Subscribe([this, changer] {
            // The condition picks the counter to raise, so each variant started adds one to either
            // the deep or the light count, by the variant active at that moment.
            ++(changer->ActiveVariant().IsDeep ? mDeepVariants : mLightVariants);
        });
}

void HeroViewProbe::Forget() {
    mJump.Reset();
    mLanded.Reset();
    mHeadPunch.Reset();
    mVariant.Reset();
    mHero.reset();
}

void HeroViewProbe::OnDestroy() {
    Forget();
}

void HeroViewProbe::OnJump() {
    const HeroModel* hero = mHero.get();
    const HeroView* view = hero != nullptr ? hero->View : nullptr;
    // A jump without a view or a jump sound source is not counted here, so this total can be lower
    // than the number of jumps the hero made.
    if (view == nullptr || view->JumpSound == nullptr) return;
    const Host::AudioClip* clip = view->JumpSound->Clip();
    // Counted even when the source has no clip, and "none" is then listed, so the count matches
    // the number of names: two jumps, the second without a clip, print as 2 (<name>, none).
    ++mJumpSounds;
    if (!mJumpClips.empty()) mJumpClips += ", ";
    mJumpClips += clip != nullptr ? clip->name() : "none";
}

void HeroViewProbe::OnLanded() {
    const HeroModel* hero = mHero.get();
    const HeroView* view = hero != nullptr ? hero->View : nullptr;
    if (view == nullptr || view->LandingSound == nullptr) return;
    ++mLandingSounds;
    const Host::AudioClip* clip = view->LandingSound->Clip();
    // Clips are compared by identity, and the null check keeps an empty source from matching an
    // unset concrete or metal sound. Another clip raises the total alone, so concrete plus metal
    // may be less than the landing sounds.
    if (clip != nullptr && clip == view->LandingConcreteSound) ++mConcreteLandings;
    else if (clip != nullptr && clip == view->LandingMetalSound) ++mMetalLandings;
}

std::string HeroViewProbe::Report(const HeroViewProbe* probe, const Core::Gameplay::Level& level) {
    const HeroModel* hero = level.Hero();
    const HeroView* view = hero != nullptr ? hero->View : nullptr;
    if (view == nullptr) return {};
    std::string line = "hero view: ";
    // Each item brings its own trailing comma, so without an animator the line simply goes from
    // its heading to the hands.
    if (const Host::Animator* animator = view->Animator) {
        for (const char* name : {"Jumping", "Moving", "Pushing", "Freefall", "Sitting"})
            line += fmt::format("{} {}, ", name, animator->GetBool(name) ? "true" : "false");
        for (const char* name : {"ManualJumpParameter", "BodyNormLocalSpeedX", "IsRight"})
            line += fmt::format("{} {:.3f}, ", name, animator->GetFloat(name));
    }
    line += fmt::format("hands {}\n", view->ActiveControllerIndex());
    if (probe != nullptr)
        line += fmt::format(
            "hero sounds: jump sounds {} ({}), landing sounds {} (concrete {}, metal {}), head hits {}\n",
            probe->mJumpSounds, probe->mJumpClips, probe->mLandingSounds, probe->mConcreteLandings,
            probe->mMetalLandings, probe->mHeadHits);
    // A missing effect reads as 0, the same as one that has not emitted.
    const auto emissions = [](const Effects::LandingParticlesEffect* effect) {
        return effect != nullptr ? effect->Emissions() : 0;
    };
    line += fmt::format("hero effects: dust {}, sparks {}", emissions(view->LandingDust()),
                        emissions(view->LandingSparks()));
    // The shadow is told only when both its root and its colour setter are there; otherwise the
    // line goes on without it.
    if (const Effects::ShadowEffect* shadow = view->Shadow;
        shadow != nullptr && shadow->ShadowRoot != nullptr && shadow->ColorSetter != nullptr)
        line += fmt::format("; shadow scale {:.3f}, alpha {:.3f}", shadow->ShadowRoot->localScale().x,
                            shadow->ColorSetter->Value().a);
    if (probe != nullptr)
        line += fmt::format("; idle variants light {}, deep {}", probe->mLightVariants, probe->mDeepVariants);
    // The line breaks belong to the text itself, so the caller can stream an empty report without
    // leaving a blank line.
    return line + "\n";
}

void HeroViewReport::SectionStart(RunContext&, const RunSection& section) {
    // Dropped before the checks, so a section that gets no probe is reported without the sounds
    // and idle variants counted in an earlier one.
    mProbe.reset();
    auto* level = dynamic_cast<Core::Gameplay::Level*>(section.Level.get());
    if (section.Played && level != nullptr) mProbe = &HeroViewProbe::Attach(*level);
}

void HeroViewReport::LevelLeft(RunContext& run, LeftLevel& left) {
    if (left.Level != nullptr) run.Out << HeroViewProbe::Report(mProbe.get(), *left.Level);
}

} // namespace Assets::Scripts::DevTools
