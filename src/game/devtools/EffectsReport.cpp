#include "game/devtools/EffectsReport.h"

#include "game/core/gameplay/Level.h"
#include "game/devtools/PlayTime.h"
#include "game/devtools/RecordText.h"
#include "game/effects/BlockSetEffect.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/HeroEyes.h"
#include "game/effects/LandingParticlesEffect.h"
#include "game/effects/MeltingDestructionEffect.h"
#include "game/effects/PressureDestructionEffect.h"
#include "game/effects/RoboSignalEffect.h"
#include "game/effects/props/RoboSignalRetranslator.h"
#include "game/effects/RotateEffect.h"
#include "game/effects/SceneAnimations.h"
#include "game/effects/SceneUtilities.h"
#include "game/effects/SkinEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/SplittingOfMatterEffect.h"
#include "game/effects/StretchEffects.h"
#include "game/effects/TeslaLightingEffect.h"
#include "game/effects/TakeCollectableEffect.h"
#include "game/effects/CameraShakeReceiver.h"
#include "game/effects/lighting/BakeLight.h"
#include "game/effects/lighting/FakeLightManager.h"
#include "game/effects/screen/CameraDarknessEffect.h"
#include "game/effects/screen/ScreenDistortion.h"
#include "game/effects/surface/Boil.h"
#include "game/effects/surface/Waves.h"
#include "game/levelobjects/views/GroundAround.h"
#include "host/audio/AudioClip.h"
#include "host/content/Cloner.h"
#include "host/content/PathReferences.h"
#include "host/core/Engine.h"
#include "host/scenes/SceneManager.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

namespace Assets::Scripts::DevTools {

namespace EffectsReportText {

namespace Effects = Assets::Scripts::Effects;

PartText Four(const Host::Vector4& v) {
    return PartText("({:.3f}, {:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z, v.w);
}

Host::Vector4 FirstParams(const std::vector<Host::MaterialPropertyBlock>& blocks, const char* name) {
    return blocks.empty() ? Host::Vector4() : blocks.front().GetVector(name);
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

const char* PressureState(Effects::PressureDestructionEffect::State state) {
    using State = Effects::PressureDestructionEffect::State;
    switch (state) {
    case State::None: return "None";
    case State::Scale: return "Scale";
    case State::Explosion: return "Explosion";
    case State::Complete: return "Complete";
    }
    return "None";
}

const char* FragmentsState(Effects::FragmentsFromExplosionEffect::State state) {
    using State = Effects::FragmentsFromExplosionEffect::State;
    switch (state) {
    case State::Stopped: return "Stopped";
    case State::StartWithDelay: return "StartWithDelay";
    case State::Playing: return "Playing";
    }
    return "Stopped";
}

const char* DissolveClass(const Effects::DissolveDestructionEffect& effect) {
    if (dynamic_cast<const Effects::AcidDestructionEffect*>(&effect) != nullptr) return "AcidDestructionEffect";
    if (dynamic_cast<const Effects::RadiationDestructionEffect*>(&effect) != nullptr)
        return "RadiationDestructionEffect";
    if (dynamic_cast<const Effects::RustDestructionEffect*>(&effect) != nullptr) return "RustDestructionEffect";
    return "DissolveDestructionEffect";
}

const char* ShakeState(Effects::ShakeEffect::State state) {
    using State = Effects::ShakeEffect::State;
    switch (state) {
    case State::Stopped: return "Stopped";
    case State::StartWithDelay: return "StartWithDelay";
    case State::Playing: return "Playing";
    }
    return "Stopped";
}

const char* StretchState(Effects::StretchEffectWhenFalling::State state) {
    using State = Effects::StretchEffectWhenFalling::State;
    switch (state) {
    case State::None: return "None";
    case State::Falling: return "Falling";
    case State::Landing: return "Landing";
    }
    return "None";
}

// The small transform and particle effects, which have no destruction order of their own.
bool DescribeSmall(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* landing = dynamic_cast<const Effects::LandingParticlesEffect*>(&component)) {
        if (landing->Activations() == 0) return false;
        className = dynamic_cast<const Effects::LandingSparksEffect*>(landing) != nullptr ? "LandingSparksEffect"
                    : dynamic_cast<const Effects::LandingDustEffect*>(landing) != nullptr ? "LandingDustEffect"
                                                                                            : "LandingParticlesEffect";
        FormatInto(values,
                   "activations {}, bursts {}, last speed {:.3f}, last count {:.3f}, authored count {:.3f}",
                   landing->Activations(), landing->Emissions(), std::abs(landing->LastSpeed().Y),
                   landing->LastCount(), landing->AuthoredCount());
        return true;
    }
    if (const auto* rotate = dynamic_cast<const Effects::RotateEffect*>(&component)) {
        className = "RotateEffect";
        FormatInto(values, "at ({:.3f}, {:.3f}), speed {:.3f}, start {:.3f}, turned {:.3f} over {:.3f} s",
                   rotate->StartAt().x, rotate->StartAt().y, rotate->speed, rotate->StartAngle(),
                   rotate->Turned(), rotate->TurnTime());
        return true;
    }
    if (const auto* lightning = dynamic_cast<const Effects::TeslaLightingEffect*>(&component)) {
        if (lightning->Attacks() == 0) return false;
        className = "TeslaLightingEffect";
        FormatInto(values, "bolts {}, attacks {}, shown {}", lightning->BoltCount(), lightning->Attacks(),
                   lightning->ShownInLastAttack());
        return true;
    }
    if (const auto* shake = dynamic_cast<const Effects::ShakeEffect*>(&component)) {
        if (shake->Activations() == 0) return false;
        className = "ShakeEffect";
        FormatInto(values, "state {}, amount {:.3f}, activations {}", ShakeState(shake->CurrentState()),
                   shake->CurrentAmount(), shake->Activations());
        return true;
    }
    if (const auto* stretch = dynamic_cast<const Effects::StretchEffectWhenFalling*>(&component)) {
        if (!stretch->Awakened()) return false;
        const Host::Vector3 scale =
            stretch->ScaleRoot != nullptr ? stretch->ScaleRoot->localScale() : stretch->ScaleValues();
        className = "StretchEffectWhenFalling";
        FormatInto(values, "state {}, scale ({:.3f}, {:.3f}, {:.3f})", StretchState(stretch->CurrentState()),
                   scale.x, scale.y, scale.z);
        return true;
    }
    if (const auto* signal = dynamic_cast<const Effects::RoboSignalEffect*>(&component)) {
        if (!signal->Created()) return false;
        className = "RoboSignalEffect";
        FormatInto(values, "symbols {} of {}, complete {}", signal->Emitted(), signal->SymbolsCount(),
                   YesNo(signal->EmitComplete()));
        return true;
    }
    if (const auto* relay = dynamic_cast<const Effects::RoboSignalRetranslator*>(&component)) {
        className = "RoboSignalRetranslator";
        FormatInto(values, "sendings {}, symbols sent {}, received {}", relay->Sendings(),
                   relay->SymbolsSent(), relay->SymbolsReceived());
        return true;
    }
    return false;
}

// The kinds in the order their work starts within one call: a skin-fall look makes its skin, then its falling
// fragments, so effects first seen in the same frame are listed in that order.
template <class Visit> void EachEffect(const Host::Scene& scene, Visit&& visit) {
    scene.ForEachComponent<Effects::DissolveDestructionEffect>(true, visit);
    scene.ForEachComponent<Effects::MeltingDestructionEffect>(true, visit);
    scene.ForEachComponent<Effects::PressureDestructionEffect>(true, visit);
    scene.ForEachComponent<Effects::SkinFallDestructionEffect>(true, visit);
    scene.ForEachComponent<Effects::SkinEffect>(true, visit);
    scene.ForEachComponent<Effects::FragmentsFromExplosionEffect>(true, visit);
    scene.ForEachComponent<Effects::SplittingOfMatterEffect>(true, visit);
    scene.ForEachComponent<Effects::LandingParticlesEffect>(true, visit);
    scene.ForEachComponent<Effects::RotateEffect>(true, visit);
    scene.ForEachComponent<Effects::ShakeEffect>(true, visit);
    scene.ForEachComponent<Effects::TeslaLightingEffect>(true, visit);
    scene.ForEachComponent<Effects::StretchEffectWhenFalling>(true, visit);
    scene.ForEachComponent<Effects::RoboSignalEffect>(true, visit);
    scene.ForEachComponent<Effects::RoboSignalRetranslator>(true, visit);
    scene.ForEachComponent<Effects::FakeLightManager>(true, visit);
    scene.ForEachComponent<Effects::BakeLight>(true, visit);
    scene.ForEachComponent<Effects::ConeMap>(true, visit);
    scene.ForEachComponent<Effects::Boil>(true, visit);
    scene.ForEachComponent<Effects::CameraDarknessEffect>(true, visit);
    scene.ForEachComponent<Effects::CameraShakeReceiver>(true, visit);
    scene.ForEachComponent<Effects::ExplosionPostEffect>(true, visit);
    scene.ForEachComponent<Effects::Waves>(true, visit);
    scene.ForEachComponent<Effects::BlockSetEffect>(true, visit);
    scene.ForEachComponent<Effects::TakeCollectableEffect>(true, visit);
    scene.ForEachComponent<LevelObjects::Views::GroundAround>(true, visit);
    scene.ForEachComponent<Effects::MoverByLine>(true, visit);
    scene.ForEachComponent<Effects::Blinker>(true, visit);
    scene.ForEachComponent<Effects::HeroEyes>(true, visit);
}

PartText Three(const Host::Vector3& v) {
    return PartText("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}

PartText Cells(const Nodus::Bounds2i& box) {
    return PartText("({}, {}, {}, {})", box.MinX, box.MinY, box.MaxX, box.MaxY);
}

// The ground, the movers, blinkers and eyes of the level art.
bool DescribeScenery(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* ground = dynamic_cast<const LevelObjects::Views::GroundAround*>(&component)) {
        if (ground->Triangles() == 0) return false;
        className = "GroundAround";
        PartText covers;
        for (std::int32_t i = 0; ground->HasCover(i); ++i) {
            if (!covers.Empty()) covers.Append(", ");
            covers.Append("{} {}", i, ground->IsSecretShown(i) ? "shown" : "hidden");
        }
        FormatInto(values, "bounds {}, border cells {}, holes {}, triangles {}, covers ({})",
                   Cells(ground->BuiltBounds()), Cells(ground->BorderCells()), ground->Holes(),
                   ground->Triangles(), covers);
        return true;
    }
    if (const auto* mover = dynamic_cast<const Effects::MoverByLine*>(&component)) {
        const Effects::Line* line = mover->Line;
        if (line == nullptr || line->Points().empty()) return false;
        className = "MoverByLine";
        const Host::Vector3 at = mover->Target != nullptr ? mover->Target->transform().position() : Host::Vector3();
        FormatInto(values, "line length {:.3f}, distance {:.3f}, at {}, last point {}",
                   line->CalculatedLength(), mover->Distance(), Three(at),
                   Three(line->Points().back()->transform().position()));
        return true;
    }
    if (const auto* blinker = dynamic_cast<const Effects::Blinker*>(&component)) {
        className = "Blinker";
        FormatInto(values, "objects {}, switches {}", blinker->objs.size(), blinker->Switches());
        return true;
    }
    if (const auto* eyes = dynamic_cast<const Effects::HeroEyes*>(&component)) {
        if (eyes->Blinks() == 0) return false;
        className = "HeroEyes";
        FormatInto(values, "blinks {}, glances {}", eyes->Blinks(), eyes->Glances());
        return true;
    }
    return false;
}

// The image and lighting effects of the level art, which no code starts.
bool DescribeArt(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* lights = dynamic_cast<const Effects::FakeLightManager*>(&component)) {
        className = "FakeLightManager";
        FormatInto(values, "agents {}, count {}, dispatches {}, lights off {} of {}", lights->agents().size(),
                   lights->count(), lights->dispatches(), lights->lightsOff(), lights->lightsFound());
        return true;
    }
    if (const auto* bake = dynamic_cast<const Effects::BakeLight*>(&component)) {
        className = "BakeLight";
        FormatInto(values, "map {} x {}, lights {}, bakes {}", bake->sizex(), bake->sizey(),
                   bake->lightCount(), bake->bakes());
        return true;
    }
    if (const auto* cone = dynamic_cast<const Effects::ConeMap*>(&component)) {
        const Host::Texture2D* tex = cone->tex();
        if (tex == nullptr) return false;
        className = "ConeMap";
        FormatInto(values, "size {}, centre blue {:.3f}, corner blue {:.3f}", tex->width(),
                   tex->GetPixel(tex->width() / 2, tex->height() / 2).b, tex->GetPixel(0, 0).b);
        return true;
    }
    if (const auto* boil = dynamic_cast<const Effects::Boil*>(&component)) {
        const auto& p = boil->points();
        className = "Boil";
        FormatInto(values, "points ({:.3f}, {:.3f}, {:.3f}, {:.3f})", p[0].value, p[1].value, p[2].value,
                   p[3].value);
        return true;
    }
    if (const auto* shake = dynamic_cast<const Effects::CameraShakeReceiver*>(&component)) {
        if (shake->Blows() == 0) return false;
        const Host::Vector3 turn = shake->AnchorTurn();
        className = "CameraShakeReceiver";
        FormatInto(values, "blows {}, running {}, strongest {:.3f}, anchor turn ({:.3f}, {:.3f}, {:.3f})",
                   shake->Blows(), shake->Running(), shake->Peak(), turn.x + 0.0f, turn.y + 0.0f,
                   turn.z + 0.0f);
        return true;
    }
    if (const auto* darkness = dynamic_cast<const Effects::CameraDarknessEffect*>(&component)) {
        if (darkness->requests() == 0) return false;
        className = "CameraDarknessEffect";
        FormatInto(values, "darkness {:.3f}, holders {}, passes {}", darkness->darkness(),
                   darkness->holders().size(), darkness->passes());
        return true;
    }
    if (const auto* explosion = dynamic_cast<const Effects::ExplosionPostEffect*>(&component)) {
        if (explosion->adds() == 0) return false;
        className = "ExplosionPostEffect";
        FormatInto(values, "slots running {}, passes {}", explosion->runningSlots(), explosion->passes());
        return true;
    }
    if (const auto* waves = dynamic_cast<const Effects::Waves*>(&component)) {
        if (waves->added() == 0) return false;
        className = "Waves";
        FormatInto(values, "waves {}, peak {:.3f}", waves->waves().size(), waves->peak());
        return true;
    }
    return DescribeScenery(component, className, values);
}

} // namespace EffectsReportText

bool EffectRecords::Describe(const Host::SceneComponent& component, std::string& className, std::string& values) {
    using namespace EffectsReportText;
    if (const auto* dissolve = dynamic_cast<const Effects::DissolveDestructionEffect*>(&component)) {
        if (dissolve->Activations() == 0) return false;
        const Host::Color color = dissolve->GetColor();
        className = DissolveClass(*dissolve);
        FormatInto(values, "activations {}, color {}, drop size {:.3f}, timer {:.3f}, params {}",
                   dissolve->Activations(), Four({color.r, color.g, color.b, color.a}), dissolve->DropSize(),
                   dissolve->Timer(), Four(FirstParams(dissolve->Blocks(), "_DissolveEffectParams")));
        return true;
    }
    if (const auto* melting = dynamic_cast<const Effects::MeltingDestructionEffect*>(&component)) {
        if (melting->Activations() == 0) return false;
        className = "MeltingDestructionEffect";
        FormatInto(values, "activations {}, emitter size {:.3f}, timer {:.3f}, params {}",
                   melting->Activations(), melting->EmitterSize(), melting->Timer(),
                   Four(FirstParams(melting->Blocks(), "_MeltingEffectParams")));
        return true;
    }
    if (const auto* pressure = dynamic_cast<const Effects::PressureDestructionEffect*>(&component)) {
        if (pressure->CurrentState() == Effects::PressureDestructionEffect::State::None) return false;
        const Host::Vector3& scale = pressure->LastScale();
        className = "PressureDestructionEffect";
        FormatInto(values, "state {}, steps {}, scale ({:.3f}, {:.3f}, {:.3f})",
                   PressureState(pressure->CurrentState()), pressure->Step(), scale.x, scale.y, scale.z);
        return true;
    }
    if (const auto* fall = dynamic_cast<const Effects::SkinFallDestructionEffect*>(&component)) {
        if (fall->Activations() == 0) return false;
        className = dynamic_cast<const Effects::VirusDestructionEffect*>(fall) != nullptr
                        ? "VirusDestructionEffect"
                        : "ElectricityDestructionEffect";
        FormatInto(values, "activations {}, length {:.3f}", fall->Activations(), fall->Length());
        return true;
    }
    if (const auto* skin = dynamic_cast<const Effects::SkinEffect*>(&component)) {
        if (skin->Activations() == 0) return false;
        className = "SkinEffect";
        FormatInto(values, "clones {}, shown {}, sounds {}", skin->Clones().size(), skin->Shown(),
                   skin->Sounds());
        return true;
    }
    if (const auto* fragments = dynamic_cast<const Effects::FragmentsFromExplosionEffect*>(&component)) {
        if (fragments->Activations() == 0) return false;
        className = "FragmentsFromExplosionEffect";
        FormatInto(values, "activations {}, state {}, pieces {}, records {}, lifetime {:.3f}",
                   fragments->Activations(), FragmentsState(fragments->CurrentState()),
                   fragments->Pieces.size(), fragments->Records().size(), fragments->LifeTime);
        return true;
    }
    if (const auto* splitting = dynamic_cast<const Effects::SplittingOfMatterEffect*>(&component)) {
        if (splitting->Activations() == 0) return false;
        const float angle = splitting->ModelRoot != nullptr
                                ? Host::Quaternion::Angle(splitting->ModelRoot->rotation(), splitting->EndRotation())
                                : 0.0f;
        className = "SplittingOfMatterEffect";
        FormatInto(values, "activations {}, creation {}, running {}, angle to end {:.3f}",
                   splitting->Activations(), YesNo(splitting->IsCreation()), YesNo(splitting->IsRunning()),
                   angle);
        return true;
    }
    if (const auto* blockSet = dynamic_cast<const Effects::BlockSetEffect*>(&component)) {
        if (blockSet->Activations() == 0) return false;
        className = "BlockSetEffect";
        FormatInto(values, "activations {}, tracks bound {}, played {}, track count {}",
                   blockSet->Activations(), blockSet->TracksBound(), blockSet->TracksPlaying(),
                   blockSet->TrackCount());
        return true;
    }
    if (const auto* pickUp = dynamic_cast<const Effects::TakeCollectableEffect*>(&component)) {
        if (!pickUp->Awoken()) return false;
        className = "TakeCollectableEffect";
        FormatInto(values, "clip {}, played {}",
                   pickUp->Clip() != nullptr ? std::string_view(pickUp->Clip()->name())
                                             : std::string_view("none"),
                   YesNo(pickUp->Played()));
        return true;
    }
    if (DescribeSmall(component, className, values)) return true;
    return DescribeArt(component, className, values);
}

void RefreshRecorded(std::vector<RecordedComponent>& entries, const std::string& now, DescribeRecorded describe) {
    for (RecordedComponent& entry : entries) {
        if (!entry.GoneAt.empty()) continue;
        const Host::SceneComponent* component = entry.Component.get();
        if (component == nullptr || component->sceneObject().isDestroying()) {
            entry.GoneAt = now;
            continue;
        }
        describe(*component, entry.Class, entry.Values);
    }
}

void TrackRecorded(std::vector<RecordedComponent>& entries, const Host::SceneComponent& component,
                   DescribeRecorded describe) {
    const bool known = std::any_of(entries.begin(), entries.end(), [&component](const RecordedComponent& entry) {
        return entry.Seen == &component && entry.Component.get() == &component;
    });
    if (known) return;
    RecordedComponent entry;
    if (!describe(component, entry.Class, entry.Values)) return;
    entry.Component = const_cast<Host::SceneComponent*>(&component);
    entry.Seen = &component;
    entry.Path = Host::Cloner::NameWithoutClones(Host::PathReferences::PathOf(component.sceneObject()));
    entries.push_back(std::move(entry));
}

void PrintRecorded(std::ostream& out, const char* kind, const std::vector<RecordedComponent>& entries) {
    for (const RecordedComponent& entry : entries) {
        out << fmt::format("{} {} {}: {}", kind, entry.Class, entry.Path, entry.Values);
        if (!entry.GoneAt.empty()) out << ", gone at " << entry.GoneAt;
        out << '\n';
    }
}

void EffectRecords::Refresh(const Host::Scene* scene, const std::string& now) {
    RefreshRecorded(mEntries, now, &Describe);
    if (scene == nullptr) return;
    const auto track = [this](const Host::SceneComponent& component) {
        TrackRecorded(mEntries, component, &Describe);
    };
    EffectsReportText::EachEffect(*scene, track);
    // The camera and what else outlives a level live in the persistent scene.
    if (Host::Engine* engine = Host::Engine::TryCurrent())
        if (Host::Scene& kept = engine->scenes().persistentScene(); &kept != scene)
            EffectsReportText::EachEffect(kept, track);
}

void EffectRecords::Print(std::ostream& out) const {
    PrintRecorded(out, "effect", mEntries);
}

void EffectsReport::SectionStart(RunContext&, const RunSection& section) {
    mRecords.Clear();
    mViews.Clear();
    mFollowing = section.Played && dynamic_cast<Core::Gameplay::Level*>(section.Level.get()) != nullptr;
}

void EffectsReport::Refresh(RunContext& run) {
    const std::string now = PlayTimeText(std::optional<double>(run.PlayStart));
    mRecords.Refresh(run.Engine.activeScene(), now);
    mViews.Refresh(run.Engine.activeScene(), now);
}

void EffectsReport::Frame(RunContext& run) {
    if (mFollowing) Refresh(run);
}

void EffectsReport::LevelLeft(RunContext& run, LeftLevel& left) {
    if (!mFollowing) return;
    if (left.Level != nullptr) Refresh(run);
    mRecords.Print(run.Out);
    mViews.Print(run.Out);
    mRecords.Clear();
    mViews.Clear();
    mFollowing = false;
}

} // namespace Assets::Scripts::DevTools
