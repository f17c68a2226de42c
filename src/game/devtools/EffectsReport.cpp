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
#include <typeinfo>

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
    if (RecordCast<Effects::AcidDestructionEffect>(&effect) != nullptr) return "AcidDestructionEffect";
    if (RecordCast<Effects::RadiationDestructionEffect>(&effect) != nullptr)
        return "RadiationDestructionEffect";
    if (RecordCast<Effects::RustDestructionEffect>(&effect) != nullptr) return "RustDestructionEffect";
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
    if (const auto* landing = RecordCast<Effects::LandingParticlesEffect>(&component)) {
        if (landing->Activations() == 0) return false;
        className = RecordCast<Effects::LandingSparksEffect>(landing) != nullptr ? "LandingSparksEffect"
                    : RecordCast<Effects::LandingDustEffect>(landing) != nullptr ? "LandingDustEffect"
                                                                                            : "LandingParticlesEffect";
        FormatInto(values,
                   "activations {}, bursts {}, last speed {:.3f}, last count {:.3f}, authored count {:.3f}",
                   landing->Activations(), landing->Emissions(), std::abs(landing->LastSpeed().Y),
                   landing->LastCount(), landing->AuthoredCount());
        return true;
    }
    if (const auto* rotate = RecordCast<Effects::RotateEffect>(&component)) {
        className = "RotateEffect";
        FormatInto(values, "at ({:.3f}, {:.3f}), speed {:.3f}, start {:.3f}, turned {:.3f} over {:.3f} s",
                   rotate->StartAt().x, rotate->StartAt().y, rotate->speed, rotate->StartAngle(),
                   rotate->Turned(), rotate->TurnTime());
        return true;
    }
    if (const auto* lightning = RecordCast<Effects::TeslaLightingEffect>(&component)) {
        if (lightning->Attacks() == 0) return false;
        className = "TeslaLightingEffect";
        FormatInto(values, "bolts {}, attacks {}, shown {}", lightning->BoltCount(), lightning->Attacks(),
                   lightning->ShownInLastAttack());
        return true;
    }
    if (const auto* shake = RecordCast<Effects::ShakeEffect>(&component)) {
        if (shake->Activations() == 0) return false;
        className = "ShakeEffect";
        FormatInto(values, "state {}, amount {:.3f}, activations {}", ShakeState(shake->CurrentState()),
                   shake->CurrentAmount(), shake->Activations());
        return true;
    }
    if (const auto* stretch = RecordCast<Effects::StretchEffectWhenFalling>(&component)) {
        if (!stretch->Awakened()) return false;
        const Host::Vector3 scale =
            stretch->ScaleRoot != nullptr ? stretch->ScaleRoot->localScale() : stretch->ScaleValues();
        className = "StretchEffectWhenFalling";
        FormatInto(values, "state {}, scale ({:.3f}, {:.3f}, {:.3f})", StretchState(stretch->CurrentState()),
                   scale.x, scale.y, scale.z);
        return true;
    }
    if (const auto* signal = RecordCast<Effects::RoboSignalEffect>(&component)) {
        if (!signal->Created()) return false;
        className = "RoboSignalEffect";
        FormatInto(values, "symbols {} of {}, complete {}", signal->Emitted(), signal->SymbolsCount(),
                   YesNo(signal->EmitComplete()));
        return true;
    }
    if (const auto* relay = RecordCast<Effects::RoboSignalRetranslator>(&component)) {
        className = "RoboSignalRetranslator";
        FormatInto(values, "sendings {}, symbols sent {}, received {}", relay->Sendings(),
                   relay->SymbolsSent(), relay->SymbolsReceived());
        return true;
    }
    return false;
}

// The kinds in the order their work starts within one call: a skin-fall look makes its skin, then its falling
// fragments, so effects first seen in the same frame are listed in that order.
template <class... Kinds> int FirstKind(const Host::SceneComponent& component) {
    int kind = 0;
    const bool found = ((dynamic_cast<const Kinds*>(&component) != nullptr || (++kind, false)) || ...);
    return found ? kind : -1;
}

int EffectKind(const Host::SceneComponent& component) {
    return FirstKind<Effects::DissolveDestructionEffect, Effects::MeltingDestructionEffect,
                     Effects::PressureDestructionEffect, Effects::SkinFallDestructionEffect, Effects::SkinEffect,
                     Effects::FragmentsFromExplosionEffect, Effects::SplittingOfMatterEffect,
                     Effects::LandingParticlesEffect, Effects::RotateEffect, Effects::ShakeEffect,
                     Effects::TeslaLightingEffect, Effects::StretchEffectWhenFalling, Effects::RoboSignalEffect,
                     Effects::RoboSignalRetranslator, Effects::FakeLightManager, Effects::BakeLight, Effects::ConeMap,
                     Effects::Boil, Effects::CameraDarknessEffect, Effects::CameraShakeReceiver,
                     Effects::ExplosionPostEffect, Effects::Waves, Effects::BlockSetEffect,
                     Effects::TakeCollectableEffect, LevelObjects::Views::GroundAround, Effects::MoverByLine,
                     Effects::Blinker, Effects::HeroEyes>(component);
}

// Where the component lies in its scene, ordered as a depth-first walk meets it: each object down from the
// root by its index among its siblings, then the component by its index on its object, which comes first.
std::vector<std::pair<int, std::size_t>> PlaceInScene(const Host::SceneComponent& component) {
    std::vector<std::pair<int, std::size_t>> place;
    const Host::SceneObject& object = component.sceneObject();
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (object.componentAt(i) == &component) place.emplace_back(0, i);
    for (const Host::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        place.emplace_back(1, t->GetSiblingIndex());
    std::reverse(place.begin(), place.end());
    return place;
}

PartText Three(const Host::Vector3& v) {
    return PartText("({:.3f}, {:.3f}, {:.3f})", v.x, v.y, v.z);
}

PartText Cells(const Nodus::Bounds2i& box) {
    return PartText("({}, {}, {}, {})", box.MinX, box.MinY, box.MaxX, box.MaxY);
}

// The ground, the movers, blinkers and eyes of the level art.
bool DescribeScenery(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* ground = RecordCast<LevelObjects::Views::GroundAround>(&component)) {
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
    if (const auto* mover = RecordCast<Effects::MoverByLine>(&component)) {
        const Effects::Line* line = mover->Line;
        if (line == nullptr || line->Points().empty()) return false;
        className = "MoverByLine";
        const Host::Vector3 at = mover->Target != nullptr ? mover->Target->transform().position() : Host::Vector3();
        FormatInto(values, "line length {:.3f}, distance {:.3f}, at {}, last point {}",
                   line->CalculatedLength(), mover->Distance(), Three(at),
                   Three(line->Points().back()->transform().position()));
        return true;
    }
    if (const auto* blinker = RecordCast<Effects::Blinker>(&component)) {
        className = "Blinker";
        FormatInto(values, "objects {}, switches {}", blinker->objs.size(), blinker->Switches());
        return true;
    }
    if (const auto* eyes = RecordCast<Effects::HeroEyes>(&component)) {
        if (eyes->Blinks() == 0) return false;
        className = "HeroEyes";
        FormatInto(values, "blinks {}, glances {}", eyes->Blinks(), eyes->Glances());
        return true;
    }
    return false;
}

// The image and lighting effects of the level art, which no code starts.
bool DescribeArt(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* lights = RecordCast<Effects::FakeLightManager>(&component)) {
        className = "FakeLightManager";
        FormatInto(values, "agents {}, count {}, dispatches {}, lights off {} of {}", lights->agents().size(),
                   lights->count(), lights->dispatches(), lights->lightsOff(), lights->lightsFound());
        return true;
    }
    if (const auto* bake = RecordCast<Effects::BakeLight>(&component)) {
        className = "BakeLight";
        FormatInto(values, "map {} x {}, lights {}, bakes {}", bake->sizex(), bake->sizey(),
                   bake->lightCount(), bake->bakes());
        return true;
    }
    if (const auto* cone = RecordCast<Effects::ConeMap>(&component)) {
        const Host::Texture2D* tex = cone->tex();
        if (tex == nullptr) return false;
        className = "ConeMap";
        FormatInto(values, "size {}, centre blue {:.3f}, corner blue {:.3f}", tex->width(),
                   tex->GetPixel(tex->width() / 2, tex->height() / 2).b, tex->GetPixel(0, 0).b);
        return true;
    }
    if (const auto* boil = RecordCast<Effects::Boil>(&component)) {
        const auto& p = boil->points();
        className = "Boil";
        FormatInto(values, "points ({:.3f}, {:.3f}, {:.3f}, {:.3f})", p[0].value, p[1].value, p[2].value,
                   p[3].value);
        return true;
    }
    if (const auto* shake = RecordCast<Effects::CameraShakeReceiver>(&component)) {
        if (shake->Blows() == 0) return false;
        const Host::Vector3 turn = shake->AnchorTurn();
        className = "CameraShakeReceiver";
        FormatInto(values, "blows {}, running {}, strongest {:.3f}, anchor turn ({:.3f}, {:.3f}, {:.3f})",
                   shake->Blows(), shake->Running(), shake->Peak(), turn.x + 0.0f, turn.y + 0.0f,
                   turn.z + 0.0f);
        return true;
    }
    if (const auto* darkness = RecordCast<Effects::CameraDarknessEffect>(&component)) {
        if (darkness->requests() == 0) return false;
        className = "CameraDarknessEffect";
        FormatInto(values, "darkness {:.3f}, holders {}, passes {}", darkness->darkness(),
                   darkness->holders().size(), darkness->passes());
        return true;
    }
    if (const auto* explosion = RecordCast<Effects::ExplosionPostEffect>(&component)) {
        if (explosion->adds() == 0) return false;
        className = "ExplosionPostEffect";
        FormatInto(values, "slots running {}, passes {}", explosion->runningSlots(), explosion->passes());
        return true;
    }
    if (const auto* waves = RecordCast<Effects::Waves>(&component)) {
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
    if (const auto* dissolve = RecordCast<Effects::DissolveDestructionEffect>(&component)) {
        if (dissolve->Activations() == 0) return false;
        const Host::Color color = dissolve->GetColor();
        className = DissolveClass(*dissolve);
        FormatInto(values, "activations {}, color {}, drop size {:.3f}, timer {:.3f}, params {}",
                   dissolve->Activations(), Four({color.r, color.g, color.b, color.a}), dissolve->DropSize(),
                   dissolve->Timer(), Four(FirstParams(dissolve->Blocks(), "_DissolveEffectParams")));
        return true;
    }
    if (const auto* melting = RecordCast<Effects::MeltingDestructionEffect>(&component)) {
        if (melting->Activations() == 0) return false;
        className = "MeltingDestructionEffect";
        FormatInto(values, "activations {}, emitter size {:.3f}, timer {:.3f}, params {}",
                   melting->Activations(), melting->EmitterSize(), melting->Timer(),
                   Four(FirstParams(melting->Blocks(), "_MeltingEffectParams")));
        return true;
    }
    if (const auto* pressure = RecordCast<Effects::PressureDestructionEffect>(&component)) {
        if (pressure->CurrentState() == Effects::PressureDestructionEffect::State::None) return false;
        const Host::Vector3& scale = pressure->LastScale();
        className = "PressureDestructionEffect";
        FormatInto(values, "state {}, steps {}, scale ({:.3f}, {:.3f}, {:.3f})",
                   PressureState(pressure->CurrentState()), pressure->Step(), scale.x, scale.y, scale.z);
        return true;
    }
    if (const auto* fall = RecordCast<Effects::SkinFallDestructionEffect>(&component)) {
        if (fall->Activations() == 0) return false;
        className = RecordCast<Effects::VirusDestructionEffect>(fall) != nullptr
                        ? "VirusDestructionEffect"
                        : "ElectricityDestructionEffect";
        FormatInto(values, "activations {}, length {:.3f}", fall->Activations(), fall->Length());
        return true;
    }
    if (const auto* skin = RecordCast<Effects::SkinEffect>(&component)) {
        if (skin->Activations() == 0) return false;
        className = "SkinEffect";
        FormatInto(values, "clones {}, shown {}, sounds {}", skin->Clones().size(), skin->Shown(),
                   skin->Sounds());
        return true;
    }
    if (const auto* fragments = RecordCast<Effects::FragmentsFromExplosionEffect>(&component)) {
        if (fragments->Activations() == 0) return false;
        className = "FragmentsFromExplosionEffect";
        FormatInto(values, "activations {}, state {}, pieces {}, records {}, lifetime {:.3f}",
                   fragments->Activations(), FragmentsState(fragments->CurrentState()),
                   fragments->Pieces.size(), fragments->Records().size(), fragments->LifeTime);
        return true;
    }
    if (const auto* splitting = RecordCast<Effects::SplittingOfMatterEffect>(&component)) {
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
    if (const auto* blockSet = RecordCast<Effects::BlockSetEffect>(&component)) {
        if (blockSet->Activations() == 0) return false;
        className = "BlockSetEffect";
        FormatInto(values, "activations {}, tracks bound {}, played {}, track count {}",
                   blockSet->Activations(), blockSet->TracksBound(), blockSet->TracksPlaying(),
                   blockSet->TrackCount());
        return true;
    }
    if (const auto* pickUp = RecordCast<Effects::TakeCollectableEffect>(&component)) {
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

RecordCandidates::~RecordCandidates() {
    Stop();
}

void RecordCandidates::Follow() {
    Host::Engine* engine = Host::Engine::TryCurrent();
    Host::SceneObservers* observers = engine != nullptr ? &engine->sceneObservers() : nullptr;
    if (observers != nullptr && observers == mFollowedRaw && !mFollowed.expired()) return;
    // Another engine: what was learnt of the last one's scenes no longer holds.
    Stop();
    mWalked.clear();
    if (observers == nullptr) return;
    observers->Add(*this);
    mFollowed = engine->sceneObserversHandle();
    mFollowedRaw = observers;
}

void RecordCandidates::Stop() {
    if (const std::shared_ptr<Host::SceneObservers> observers = mFollowed.lock()) observers->Remove(*this);
    mFollowed.reset();
    mFollowedRaw = nullptr;
}

void RecordCandidates::Clear() {
    Stop();
    mWalked.clear();
    mCandidates.clear();
    mOffered.clear();
    mOfferedKept = 0;
    mFound.clear();
}

int RecordCandidates::KindOfType(const Host::SceneComponent& component) {
    const std::type_index type(typeid(component));
    if (const auto it = mKinds.find(type); it != mKinds.end()) return it->second;
    return mKinds.emplace(type, mKindOf(component)).first->second;
}

void RecordCandidates::Offer(Host::SceneComponent& component) {
    const int kind = KindOfType(component);
    if (kind < 0) return;
    Host::Ref<Host::SceneComponent>& offered = mOffered[&component];
    if (offered.get() == &component) return;
    offered = &component;
    mCandidates.push_back(Candidate{Host::Ref<Host::SceneComponent>(&component), kind});
}

void RecordCandidates::OfferTree(const Host::SceneObject& object) {
    object.Visit(true, [this](Host::SceneComponent& component) {
        Offer(component);
        return true;
    });
}

void RecordCandidates::OnEnterScene(Host::SceneObject& object) {
    OfferTree(object);
}

void RecordCandidates::OnComponentAdded(Host::SceneComponent& component) {
    Offer(component);
}

void RecordCandidates::Track(std::vector<RecordedComponent>& entries, const std::vector<const Host::Scene*>& scenes,
                             DescribeRecorded describe) {
    Follow();
    for (const Host::Scene* scene : scenes) {
        if (std::find(mWalked.begin(), mWalked.end(), scene) != mWalked.end()) continue;
        for (const Host::SceneObject* root : scene->GetRootObjects()) OfferTree(*root);
        mWalked.push_back(scene);
    }
    std::erase_if(mCandidates, [&](Candidate& candidate) {
        const Host::SceneComponent* component = candidate.Component.get();
        if (component == nullptr) return true;
        const auto scene = std::find(scenes.begin(), scenes.end(), component->sceneObject().scene());
        if (scene == scenes.end() || (mActiveOnly && !component->sceneObject().activeInHierarchy())) return false;
        Found found;
        if (!describe(*component, found.Entry.Class, found.Entry.Values)) return false;
        found.SceneRank = static_cast<std::size_t>(scene - scenes.begin());
        found.Kind = candidate.Kind;
        found.Place = EffectsReportText::PlaceInScene(*component);
        found.Entry.Component = candidate.Component;
        found.Entry.Seen = component;
        mFound.push_back(std::move(found));
        return true;
    });
    std::sort(mFound.begin(), mFound.end(), [](const Found& a, const Found& b) {
        if (a.SceneRank != b.SceneRank) return a.SceneRank < b.SceneRank;
        if (a.Kind != b.Kind) return a.Kind < b.Kind;
        return a.Place < b.Place;
    });
    for (Found& found : mFound) {
        found.Entry.Path =
            Host::Cloner::NameWithoutClones(Host::PathReferences::PathOf(found.Entry.Component->sceneObject()));
        entries.push_back(std::move(found.Entry));
    }
    mFound.clear();
    // The addresses of components gone, from time to time, so the index keeps to what lives.
    if (mOffered.size() > 2 * mOfferedKept + 256) {
        std::erase_if(mOffered, [](const auto& offered) { return offered.second.get() != offered.first; });
        mOfferedKept = mOffered.size();
    }
}

void PrintRecorded(std::ostream& out, const char* kind, const std::vector<RecordedComponent>& entries) {
    for (const RecordedComponent& entry : entries) {
        out << fmt::format("{} {} {}: {}", kind, entry.Class, entry.Path, entry.Values);
        if (!entry.GoneAt.empty()) out << ", gone at " << entry.GoneAt;
        out << '\n';
    }
}

int EffectRecords::KindOf(const Host::SceneComponent& component) {
    return EffectsReportText::EffectKind(component);
}

void EffectRecords::Refresh(const Host::Scene* scene, const std::string& now) {
    RefreshRecorded(mEntries, now, &Describe);
    if (scene == nullptr) return;
    mScenes.assign(1, scene);
    // The camera and what else outlives a level live in the persistent scene.
    if (Host::Engine* engine = Host::Engine::TryCurrent())
        if (Host::Scene& kept = engine->scenes().persistentScene(); &kept != scene) mScenes.push_back(&kept);
    mCandidates.Track(mEntries, mScenes, &Describe);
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
