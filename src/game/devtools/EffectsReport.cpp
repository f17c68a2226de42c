/*
 * Keeps one text record for each effect component that has shown something in a level and prints
 * the records when the level is left. RecordCandidates gathers components as they enter the
 * scenes, keeps each in a slot until its describer gives a line, and then moves it into a
 * RecordedList; RefreshRecorded renews the lines found and marks those whose components have gone.
 * EffectsReport drives this frame by frame: Refresh first renews, then tracks, and LevelLeft
 * prints. The describers are plain functions that can return false while there is nothing to tell,
 * and which of them fit a class is worked out once.
 */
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

NumbersText Four(const Host::Vector4& v) {
    return NumbersText{v.x, v.y, v.z, v.w};
}

// The first block stands for the whole effect; with no blocks a default vector is given, as
// front() on an empty list is not allowed.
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

// The derived looks are tried first and the base name is what remains, since each of them would
// also pass as a DissolveDestructionEffect.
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

// Like the other line functions here that can return false, it does so before touching the line. A
// waiting component then stays without a record, and an existing record keeps its last values.
bool LandingParticlesEffectLine(const Effects::LandingParticlesEffect* landing, RecordLine& line) {
    if (landing->Activations() == 0) return false;
    line.Class = RecordCast<Effects::LandingSparksEffect>(landing) != nullptr ? "LandingSparksEffect"
                 : RecordCast<Effects::LandingDustEffect>(landing) != nullptr ? "LandingDustEffect"
                                                                              : "LandingParticlesEffect";
    // The vertical speed is printed without its sign, so a fall at -12.5 reads 12.500.
    line.Values.Keep("activations {}, bursts {}, last speed {:.3f}, last count {:.3f}, authored count {:.3f}",
                     landing->Activations(), landing->Emissions(), std::abs(landing->LastSpeed().Y),
                     landing->LastCount(), landing->AuthoredCount());
    return true;
}

bool RotateEffectLine(const Effects::RotateEffect* rotate, RecordLine& line) {
    line.Class = "RotateEffect";
    line.Values.Keep("at ({:.3f}, {:.3f}), speed {:.3f}, start {:.3f}, turned {:.3f} over {:.3f} s",
                     rotate->StartAt().x, rotate->StartAt().y, rotate->speed, rotate->StartAngle(),
                     rotate->Turned(), rotate->TurnTime());
    return true;
}

bool TeslaLightingEffectLine(const Effects::TeslaLightingEffect* lightning, RecordLine& line) {
    if (lightning->Attacks() == 0) return false;
    line.Class = "TeslaLightingEffect";
    line.Values.Keep("bolts {}, attacks {}, shown {}", lightning->BoltCount(), lightning->Attacks(),
                     lightning->ShownInLastAttack());
    return true;
}

bool ShakeEffectLine(const Effects::ShakeEffect* shake, RecordLine& line) {
    if (shake->Activations() == 0) return false;
    line.Class = "ShakeEffect";
    line.Values.Keep("state {}, amount {:.3f}, activations {}", ShakeState(shake->CurrentState()),
                     shake->CurrentAmount(), shake->Activations());
    return true;
}

bool StretchEffectWhenFallingLine(const Effects::StretchEffectWhenFalling* stretch, RecordLine& line) {
    if (!stretch->Awakened()) return false;
    const Host::Vector3 scale =
        stretch->ScaleRoot != nullptr ? stretch->ScaleRoot->localScale() : stretch->ScaleValues();
    line.Class = "StretchEffectWhenFalling";
    line.Values.Keep("state {}, scale ({:.3f}, {:.3f}, {:.3f})", StretchState(stretch->CurrentState()),
                     scale.x, scale.y, scale.z);
    return true;
}

bool RoboSignalEffectLine(const Effects::RoboSignalEffect* signal, RecordLine& line) {
    if (!signal->Created()) return false;
    line.Class = "RoboSignalEffect";
    line.Values.Keep("symbols {} of {}, complete {}", signal->Emitted(), signal->SymbolsCount(),
                     YesNo(signal->EmitComplete()));
    return true;
}

bool RoboSignalRetranslatorLine(const Effects::RoboSignalRetranslator* relay, RecordLine& line) {
    line.Class = "RoboSignalRetranslator";
    line.Values.Keep("sendings {}, symbols sent {}, received {}", relay->Sendings(), relay->SymbolsSent(),
                     relay->SymbolsReceived());
    return true;
}

// The kinds in the order their work starts within one call: a skin-fall look makes its skin, then its falling
// fragments, so effects first seen in the same frame are listed in that order.
template <class... Kinds> int FirstKind(const Host::SceneComponent& component) {
    int kind = 0;
    // The fold stops at the first class that matches, and each miss adds one to kind through the
    // comma expression, which itself yields false. A match on the third class has two misses
    // behind it and gives 2; with no match kind equals the number of classes and -1 is returned
    // instead.
    const bool found = ((dynamic_cast<const Kinds*>(&component) != nullptr || (++kind, false)) || ...);
    return found ? kind : -1;
}

// The index is a sort key for records found in the same frame, and a negative one keeps the class
// from being a candidate at all. An effect therefore needs a place in this list as well as a
// describer. A derived class takes the kind of the first listed class it casts to.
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
void PlaceInScene(const Host::SceneComponent& component, std::vector<std::pair<int, std::size_t>>& place) {
    place.clear();
    const Host::SceneObject& object = component.sceneObject();
    // Built from the inside out and then turned round. For the second component of an object that
    // is child 3 of root 1, the pairs go in as (0, 1), (1, 3), (1, 1) and end as (1, 1), (1, 3),
    // (0, 1). The 0 sorts an object's own components before those of its children, whose pairs
    // have a 1 at that position.
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (object.componentAt(i) == &component) place.emplace_back(0, i);
    for (const Host::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        place.emplace_back(1, t->GetSiblingIndex());
    std::reverse(place.begin(), place.end());
}

// Goes up to the root first and writes on the way back, so a leaf two levels down reads
// Root/Child/Leaf. The text is appended, which is why WritePath clears it beforehand.
void AppendPath(std::string& out, const Host::Transform& transform) {
    if (const Host::Transform* parent = transform.parent()) {
        AppendPath(out, *parent);
        out += '/';
    }
    out += transform.sceneObject().name();
}

// Room for at least size items, growing by half again at least, so making room as each item comes stays linear.
template <class T> void MakeRoom(std::vector<T>& items, std::size_t size) {
    // With a capacity of 100, a need for 101 reserves 150, while a need for 400 reserves 400.
    // Reserving just the size needed could move all items again with each one added.
    if (items.capacity() < size) items.reserve(std::max(size, items.capacity() + items.capacity() / 2));
}

// The object's path with the copies' suffixes left out, written over out's own text.
void WritePath(std::string& out, const Host::SceneObject& object) {
    out.clear();
    AppendPath(out, object.transform());
    // The search goes on from the cut itself, as the following text has moved there, so two
    // suffixes in a row both go.
    for (auto at = out.find(Host::Cloner::CloneSuffix); at != std::string::npos;
         at = out.find(Host::Cloner::CloneSuffix, at))
        out.erase(at, Host::Cloner::CloneSuffix.size());
}

NumbersText Three(const Host::Vector3& v) {
    return NumbersText{v.x, v.y, v.z};
}

PartText Cells(const Nodus::Bounds2i& box) {
    return PartText("({}, {}, {}, {})", box.MinX, box.MinY, box.MaxX, box.MaxY);
}

bool GroundAroundLine(const LevelObjects::Views::GroundAround* ground, RecordLine& line) {
    if (ground->Triangles() == 0) return false;
    line.Class = "GroundAround";
    PartText covers;
    // Covers are taken to be numbered from 0 without gaps; the first number without a cover ends
    // the loop. Two covers give a text such as "0 shown, 1 hidden".
    for (std::int32_t i = 0; ground->HasCover(i); ++i) {
        if (!covers.Empty()) covers.Append(", ");
        covers.Append("{} {}", i, ground->IsSecretShown(i) ? "shown" : "hidden");
    }
    line.Values.Keep("bounds {}, border cells {}, holes {}, triangles {}, covers ({})",
                     Cells(ground->BuiltBounds()), Cells(ground->BorderCells()), ground->Holes(),
                     ground->Triangles(), covers);
    return true;
}

bool MoverByLineLine(const Effects::MoverByLine* mover, RecordLine& line) {
    const Effects::Line* path = mover->Line;
    // An empty path is turned away here because the last point is read below with back().
    if (path == nullptr || path->Points().empty()) return false;
    line.Class = "MoverByLine";
    const Host::Vector3 at =
        mover->Target != nullptr ? mover->Target->transform().position() : Host::Vector3();
    line.Values.Keep("line length {:.3f}, distance {:.3f}, at {}, last point {}", path->CalculatedLength(),
                     mover->Distance(), Three(at), Three(path->Points().back()->transform().position()));
    return true;
}

bool BlinkerLine(const Effects::Blinker* blinker, RecordLine& line) {
    line.Class = "Blinker";
    line.Values.Keep("objects {}, switches {}", blinker->objs.size(), blinker->Switches());
    return true;
}

bool HeroEyesLine(const Effects::HeroEyes* eyes, RecordLine& line) {
    if (eyes->Blinks() == 0) return false;
    line.Class = "HeroEyes";
    line.Values.Keep("blinks {}, glances {}", eyes->Blinks(), eyes->Glances());
    return true;
}

bool FakeLightManagerLine(const Effects::FakeLightManager* lights, RecordLine& line) {
    line.Class = "FakeLightManager";
    line.Values.Keep("agents {}, count {}, dispatches {}, lights off {} of {}", lights->agents().size(),
                     lights->count(), lights->dispatches(), lights->lightsOff(), lights->lightsFound());
    return true;
}

bool BakeLightLine(const Effects::BakeLight* bake, RecordLine& line) {
    line.Class = "BakeLight";
    line.Values.Keep("map {} x {}, lights {}, bakes {}", bake->sizex(), bake->sizey(), bake->lightCount(),
                     bake->bakes());
    return true;
}

bool ConeMapLine(const Effects::ConeMap* cone, RecordLine& line) {
    const Host::Texture2D* tex = cone->tex();
    if (tex == nullptr) return false;
    line.Class = "ConeMap";
    // The centre is the pixel at half the width and height, so (32, 32) in a texture of 64 by 64.
    line.Values.Keep("size {}, centre blue {:.3f}, corner blue {:.3f}", tex->width(),
                     tex->GetPixel(tex->width() / 2, tex->height() / 2).b, tex->GetPixel(0, 0).b);
    return true;
}

bool BoilLine(const Effects::Boil* boil, RecordLine& line) {
    const auto& p = boil->points();
    line.Class = "Boil";
    line.Values.Keep("points ({:.3f}, {:.3f}, {:.3f}, {:.3f})", p[0].value, p[1].value, p[2].value,
                     p[3].value);
    return true;
}

bool CameraShakeReceiverLine(const Effects::CameraShakeReceiver* shake, RecordLine& line) {
    if (shake->Blows() == 0) return false;
    const Host::Vector3 turn = shake->AnchorTurn();
    line.Class = "CameraShakeReceiver";
    // Adding 0.0f turns a negative zero into a plain one, so an anchor at rest prints 0.000 and
    // not -0.000.
    line.Values.Keep("blows {}, running {}, strongest {:.3f}, anchor turn ({:.3f}, {:.3f}, {:.3f})",
                     shake->Blows(), shake->Running(), shake->Peak(), turn.x + 0.0f, turn.y + 0.0f,
                     turn.z + 0.0f);
    return true;
}

bool CameraDarknessEffectLine(const Effects::CameraDarknessEffect* darkness, RecordLine& line) {
    if (darkness->requests() == 0) return false;
    line.Class = "CameraDarknessEffect";
    line.Values.Keep("darkness {:.3f}, holders {}, passes {}", darkness->darkness(),
                     darkness->holders().size(), darkness->passes());
    return true;
}

bool ExplosionPostEffectLine(const Effects::ExplosionPostEffect* explosion, RecordLine& line) {
    if (explosion->adds() == 0) return false;
    line.Class = "ExplosionPostEffect";
    line.Values.Keep("slots running {}, passes {}", explosion->runningSlots(), explosion->passes());
    return true;
}

bool WavesLine(const Effects::Waves* waves, RecordLine& line) {
    if (waves->added() == 0) return false;
    line.Class = "Waves";
    line.Values.Keep("waves {}, peak {:.3f}", waves->waves().size(), waves->peak());
    return true;
}

} // namespace EffectsReportText

namespace EffectsReportText {

bool DissolveDestructionEffectLine(const Effects::DissolveDestructionEffect* dissolve, RecordLine& line) {
    if (dissolve->Activations() == 0) return false;
    const Host::Color color = dissolve->GetColor();
    line.Class = DissolveClass(*dissolve);
    line.Values.Keep("activations {}, color {}, drop size {:.3f}, timer {:.3f}, params {}",
                     dissolve->Activations(), Four({color.r, color.g, color.b, color.a}),
                     dissolve->DropSize(), dissolve->Timer(),
                     Four(FirstParams(dissolve->Blocks(), "_DissolveEffectParams")));
    return true;
}

bool MeltingDestructionEffectLine(const Effects::MeltingDestructionEffect* melting, RecordLine& line) {
    if (melting->Activations() == 0) return false;
    line.Class = "MeltingDestructionEffect";
    line.Values.Keep("activations {}, emitter size {:.3f}, timer {:.3f}, params {}", melting->Activations(),
                     melting->EmitterSize(), melting->Timer(),
                     Four(FirstParams(melting->Blocks(), "_MeltingEffectParams")));
    return true;
}

bool PressureDestructionEffectLine(const Effects::PressureDestructionEffect* pressure, RecordLine& line) {
    // State None is the sign that nothing has begun, as no activation count is asked here. Should
    // the state return to None, the record keeps the values of the last look before.
    if (pressure->CurrentState() == Effects::PressureDestructionEffect::State::None) return false;
    const Host::Vector3& scale = pressure->LastScale();
    line.Class = "PressureDestructionEffect";
    line.Values.Keep("state {}, steps {}, scale ({:.3f}, {:.3f}, {:.3f})",
                     PressureState(pressure->CurrentState()), pressure->Step(), scale.x, scale.y, scale.z);
    return true;
}

bool SkinFallDestructionEffectLine(const Effects::SkinFallDestructionEffect* fall, RecordLine& line) {
    if (fall->Activations() == 0) return false;
    // Whatever is not a VirusDestructionEffect is named ElectricityDestructionEffect, so a further
    // class of this family would need its own test here.
    line.Class = RecordCast<Effects::VirusDestructionEffect>(fall) != nullptr
                     ? "VirusDestructionEffect"
                     : "ElectricityDestructionEffect";
    line.Values.Keep("activations {}, length {:.3f}", fall->Activations(), fall->Length());
    return true;
}

bool SkinEffectLine(const Effects::SkinEffect* skin, RecordLine& line) {
    if (skin->Activations() == 0) return false;
    line.Class = "SkinEffect";
    line.Values.Keep("clones {}, shown {}, sounds {}", skin->Clones().size(), skin->Shown(), skin->Sounds());
    return true;
}

bool FragmentsFromExplosionEffectLine(const Effects::FragmentsFromExplosionEffect* fragments,
                                      RecordLine& line) {
    if (fragments->Activations() == 0) return false;
    line.Class = "FragmentsFromExplosionEffect";
    line.Values.Keep("activations {}, state {}, pieces {}, records {}, lifetime {:.3f}",
                     fragments->Activations(), FragmentsState(fragments->CurrentState()),
                     fragments->Pieces.size(), fragments->Records().size(), fragments->LifeTime);
    return true;
}

bool SplittingOfMatterEffectLine(const Effects::SplittingOfMatterEffect* splitting, RecordLine& line) {
    if (splitting->Activations() == 0) return false;
    // Measures what is still left to turn: 0.000 once the model root stands at its end rotation,
    // and also where there is no model root.
    const float angle =
        splitting->ModelRoot != nullptr
            ? Host::Quaternion::Angle(splitting->ModelRoot->rotation(), splitting->EndRotation())
            : 0.0f;
    line.Class = "SplittingOfMatterEffect";
    line.Values.Keep("activations {}, creation {}, running {}, angle to end {:.3f}", splitting->Activations(),
                     YesNo(splitting->IsCreation()), YesNo(splitting->IsRunning()), angle);
    return true;
}

bool BlockSetEffectLine(const Effects::BlockSetEffect* blockSet, RecordLine& line) {
    if (blockSet->Activations() == 0) return false;
    line.Class = "BlockSetEffect";
    line.Values.Keep("activations {}, tracks bound {}, played {}, track count {}", blockSet->Activations(),
                     blockSet->TracksBound(), blockSet->TracksPlaying(), blockSet->TrackCount());
    return true;
}

bool TakeCollectableEffectLine(const Effects::TakeCollectableEffect* pickUp, RecordLine& line) {
    if (!pickUp->Awoken()) return false;
    line.Class = "TakeCollectableEffect";
    line.Values.Keep("clip {}, played {}",
                     pickUp->Clip() != nullptr ? std::string_view(pickUp->Clip()->name())
                                               : std::string_view("none"),
                     YesNo(pickUp->Played()));
    return true;
}

} // namespace EffectsReportText

namespace EffectsReportText {

// In the order the lines were looked for: the destruction looks, the small effects, the art, the scenery.
// Those whose lines come when they are told tell each time they activate (SceneObservers::TellActivated).
constexpr RecordDescriber EffectDescribers[] = {
    Describing<Effects::DissolveDestructionEffect, &DissolveDestructionEffectLine>(0, LineComes::WhenTold),
    Describing<Effects::MeltingDestructionEffect, &MeltingDestructionEffectLine>(0, LineComes::WhenTold),
    Describing<Effects::PressureDestructionEffect, &PressureDestructionEffectLine>(0, LineComes::WhenTold),
    Describing<Effects::SkinFallDestructionEffect, &SkinFallDestructionEffectLine>(0, LineComes::WhenTold),
    Describing<Effects::SkinEffect, &SkinEffectLine>(0, LineComes::WhenTold),
    Describing<Effects::FragmentsFromExplosionEffect, &FragmentsFromExplosionEffectLine>(0, LineComes::WhenTold),
    Describing<Effects::SplittingOfMatterEffect, &SplittingOfMatterEffectLine>(0, LineComes::WhenTold),
    Describing<Effects::BlockSetEffect, &BlockSetEffectLine>(0, LineComes::WhenTold),
    Describing<Effects::TakeCollectableEffect, &TakeCollectableEffectLine>(0),
    Describing<Effects::LandingParticlesEffect, &LandingParticlesEffectLine>(1, LineComes::WhenTold),
    Describing<Effects::RotateEffect, &RotateEffectLine>(1),
    Describing<Effects::TeslaLightingEffect, &TeslaLightingEffectLine>(1, LineComes::WhenTold),
    Describing<Effects::ShakeEffect, &ShakeEffectLine>(1, LineComes::WhenTold),
    Describing<Effects::StretchEffectWhenFalling, &StretchEffectWhenFallingLine>(1),
    Describing<Effects::RoboSignalEffect, &RoboSignalEffectLine>(1),
    Describing<Effects::RoboSignalRetranslator, &RoboSignalRetranslatorLine>(1),
    Describing<Effects::FakeLightManager, &FakeLightManagerLine>(2),
    Describing<Effects::BakeLight, &BakeLightLine>(2),
    Describing<Effects::ConeMap, &ConeMapLine>(2),
    Describing<Effects::Boil, &BoilLine>(2),
    Describing<Effects::CameraShakeReceiver, &CameraShakeReceiverLine>(2, LineComes::WhenTold),
    Describing<Effects::CameraDarknessEffect, &CameraDarknessEffectLine>(2, LineComes::WhenTold),
    Describing<Effects::ExplosionPostEffect, &ExplosionPostEffectLine>(2, LineComes::WhenTold),
    Describing<Effects::Waves, &WavesLine>(2, LineComes::WhenTold),
    Describing<LevelObjects::Views::GroundAround, &GroundAroundLine>(3),
    Describing<Effects::MoverByLine, &MoverByLineLine>(3),
    Describing<Effects::Blinker, &BlinkerLine>(3),
    Describing<Effects::HeroEyes, &HeroEyesLine>(3, LineComes::WhenTold),
};

} // namespace EffectsReportText

// Within a group the first match in the table wins, so the table's order matters, and RecordClass
// needs the entries of one group to stand together.
std::span<const RecordDescriber> EffectRecords::Describers() {
    return EffectsReportText::EffectDescribers;
}

bool EffectRecords::Describe(const Host::SceneComponent& component, std::string& className, std::string& values) {
    return DescribeRecorded(component, Describers(), className, values);
}

// Finds which describers fit a component's class, at most one from each group. The group test
// compares with the last match only, which is enough as long as the describers of a group are
// neighbours. Matches beyond the size of mMatches are left out.
RecordClass::RecordClass(const Host::SceneComponent& component, std::span<const RecordDescriber> describers) {
    for (const RecordDescriber& describer : describers) {
        const bool groupTaken = mCount > 0 && mMatches[mCount - 1].Describer->Group == describer.Group;
        if (groupTaken || mCount == mMatches.size()) continue;
        // The distance from the component to the cast object is the same for all objects of one
        // concrete class, so it is kept instead of casting again at each look. If the describer's
        // class begins 16 bytes after the component, Describe later adds 16 to the component's
        // address. The result must therefore be used only with components of the class it was made
        // from.
        if (const void* cast = describer.Cast(component))
            mMatches[mCount++] = Match{&describer, static_cast<const char*>(cast) -
                                                       reinterpret_cast<const char*>(&component)};
    }
}

// One describer that must be polled is enough to keep the class awake, and a class with no match
// gives false too.
bool RecordClass::WhenTold() const {
    for (std::size_t i = 0; i < mCount; ++i)
        if (mMatches[i].Describer->Comes != LineComes::WhenTold) return false;
    return mCount > 0;
}

// Tries the matches in table order and stops at the first that gives a line, so a later group
// speaks only when the earlier ones had nothing to tell.
bool RecordClass::Describe(const Host::SceneComponent& component, RecordLine& line) const {
    for (std::size_t i = 0; i < mCount; ++i)
        if (mMatches[i].Describer->Describe(reinterpret_cast<const char*>(&component) + mMatches[i].Offset, line))
            return true;
    return false;
}

// On false, className and values stay as the caller had them. The class is worked out anew on each
// call, which suits a single look but not a look at many components each frame.
bool DescribeRecorded(const Host::SceneComponent& component, std::span<const RecordDescriber> describers,
                      std::string& className, std::string& values) {
    RecordLine line;
    if (!RecordClass(component, describers).Describe(component, line)) return false;
    className = line.Class;
    values.clear();
    line.Values.WriteTo(values);
    return true;
}

// The text is made at the first request and kept, so a moment in which nothing goes costs no
// formatting, and all components gone in it share the same text. A text given from outside takes
// precedence.
const std::string& RecordMoment::Text() const {
    if (mGiven != nullptr) return *mGiven;
    if (mText.empty()) mText = PlayTimeText(std::optional<double>(mPlayStart));
    return mText;
}

void RefreshRecorded(RecordedList& list, const RecordMoment& now) {
    // Live holds indexes into Entries. A component that has gone loses its index but keeps its
    // entry, so its last line and the time can still be printed. Removing entries instead would
    // shift the others and make the remaining indexes wrong.
    std::erase_if(list.Live, [&](std::size_t at) {
        RecordedComponent& entry = list.Entries[at];
        const Host::SceneComponent* component = entry.Component.get();
        if (component == nullptr || component->sceneObject().isDestroying()) {
            entry.GoneAt = now.Text();
            return true;
        }
        // The result is not needed: on false the line functions leave the line as it was.
        entry.Describer->Describe(*component, entry.Line);
        return false;
    });
}

// The observers may still hold a reference to this object from Follow, so it has to be taken out
// before it goes.
RecordCandidates::~RecordCandidates() {
    Stop();
}

void RecordCandidates::Follow() {
    Host::Engine* engine = Host::Engine::TryCurrent();
    Host::SceneObservers* observers = engine != nullptr ? &engine->sceneObservers() : nullptr;
    // The address alone is not enough, since a new engine's observers could lie where the old ones
    // were; the weak handle tells whether those followed are still alive.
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

// Forgets the waiting components but keeps the class facts, which depend on the class and not on a
// level's objects. With mWalked empty and nothing followed, the next Track subscribes and walks
// the scenes from the start; with mList null it makes room in the list again.
void RecordCandidates::Clear() {
    Stop();
    mWalked.clear();
    mSlots.clear();
    mFree.clear();
    mAwake.clear();
    mOffered.clear();
    mOfferedKept = 0;
    mFound.clear();
    mList = nullptr;
}

// Works out the kind and the describers once per concrete class, keyed by the dynamic type, and
// then serves each further component from the map. Candidates and entries point at the Describer
// inside, so a record must stay at its address while other classes are added.
const RecordCandidates::ClassFacts& RecordCandidates::FactsOf(const Host::SceneComponent& component) {
    const std::type_index type(typeid(component));
    if (const auto it = mClasses.find(type); it != mClasses.end()) return it->second;
    ClassFacts facts;
    facts.Kind = mKindOf(component);
    if (facts.Kind >= 0) facts.Describer = RecordClass(component, mDescribers);
    // A list of active components looks at the object before the line: only a line's own state may sleep.
    facts.Sleeps = !mActiveOnly && facts.Describer.WhenTold();
    return mClasses.emplace(type, facts).first->second;
}

// A slot is a waiting place with a steady index, reused after FreeSlot. Steady indexes let mAwake
// and mOffered name a candidate while others come and go.
std::uint32_t RecordCandidates::TakeSlot() {
    std::uint32_t slot = 0;
    if (!mFree.empty()) {
        slot = mFree.back();
        mFree.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(mSlots.size());
        mSlots.emplace_back();
        // Each slot can be freed at some time and can be awake, so both lists get room for all of
        // them now; FreeSlot and a waking component can then push without allocating.
        EffectsReportText::MakeRoom(mFree, mSlots.size());
        EffectsReportText::MakeRoom(mAwake, mSlots.size());
    }
    mSlots[slot].Used = true;
    mSlots[slot].Asleep = false;
    return slot;
}

// mOffered may still name the slot afterwards, so Used and the component reference are cleared
// here; by these OnComponentActivated sees that the slot is no longer that component's.
void RecordCandidates::FreeSlot(std::uint32_t slot) {
    mSlots[slot].Used = false;
    mSlots[slot].Asleep = false;
    mSlots[slot].Waiting.Entry.Component.reset();
    mFree.push_back(slot);
}

void RecordCandidates::Offer(Host::SceneComponent& component) {
    const ClassFacts& facts = FactsOf(component);
    // A class no describer takes never has a line.
    if (facts.Kind < 0 || facts.Describer.Empty()) return;
    // The index is keyed by address, and an address can be used again by a later component. A new
    // entry, or one whose old component has gone, holds a reference that does not match, and the
    // component is taken. A match means it was offered before, and a second offer does nothing,
    // even after its line was recorded.
    Offered& offered = mOffered[&component];
    if (offered.Component.get() == &component) return;
    offered.Component = &component;
    offered.Slot = TakeSlot();
    Candidate& candidate = mSlots[offered.Slot].Waiting;
    candidate.Kind = facts.Kind;
    candidate.Place.reserve(32);
    candidate.Entry.Component = &component;
    candidate.Entry.Describer = &facts.Describer;
    candidate.Entry.Line.Class = {};
    candidate.Entry.Line.Values.Clear();
    candidate.Entry.Line.Values.Reserve(64);
    EffectsReportText::WritePath(candidate.Entry.Path, component.sceneObject());
    // The object may yet be moved under another before its line comes.
    candidate.Entry.Path.reserve(candidate.Entry.Path.size() * 2 + 32);
    // Looked at in the next frame, whatever it tells before.
    mAwake.push_back(Awake{&component, &facts.Describer, offered.Slot, facts.Sleeps});
    // Room for every candidate to have its line, made as they come: the frame that finds one may make nothing.
    if (mList != nullptr) {
        EffectsReportText::MakeRoom(mList->Entries, mList->Entries.size() + WaitingCount());
        EffectsReportText::MakeRoom(mList->Live, mList->Live.size() + WaitingCount());
    }
    EffectsReportText::MakeRoom(mFound, WaitingCount());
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

// Puts a sleeping component back among the awake and leaves its line to the next Track. One that
// was not offered, or is awake already, needs nothing.
void RecordCandidates::OnComponentActivated(Host::SceneComponent& component) {
    const auto it = mOffered.find(&component);
    if (it == mOffered.end() || it->second.Component.get() != &component) return;
    Slot& slot = mSlots[it->second.Slot];
    // The slot may since have gone to another, once this one had its line.
    if (!slot.Used || !slot.Asleep || slot.Waiting.Entry.Component.get() != &component) return;
    slot.Asleep = false;
    mAwake.push_back(Awake{slot.Waiting.Entry.Component, slot.Waiting.Entry.Describer, it->second.Slot, true});
}

void RecordCandidates::Forget() {
    std::erase_if(mOffered, [](const auto& offered) { return offered.second.Component.get() != offered.first; });
    // Sets the next limit in Track: with 400 kept, the index may grow to 2 * 400 + 256 = 1056
    // before another clearing, so the cost of going through it is spread over many offers.
    mOfferedKept = mOffered.size();
    // Those asleep whose objects went are never woken.
    for (std::uint32_t at = 0; at < mSlots.size(); ++at)
        if (mSlots[at].Used && mSlots[at].Asleep && mSlots[at].Waiting.Entry.Component.get() == nullptr)
            FreeSlot(at);
}

// Moves the waiting components that now have a line into the list, in a settled order. It looks at
// the awake ones alone; those asleep are not visited until they tell. EffectRecords::Refresh calls
// it after RefreshRecorded, since a line found here is already described for this frame.
void RecordCandidates::Track(RecordedList& list, const std::vector<const Host::Scene*>& scenes) {
    // Comes before the walk, because on another engine it empties mWalked and the scenes must then
    // be walked again.
    Follow();
    for (const Host::Scene* scene : scenes) {
        // A scene is walked once; what enters it later is told by the observers.
        if (std::find(mWalked.begin(), mWalked.end(), scene) != mWalked.end()) continue;
        for (const Host::SceneObject* root : scene->GetRootObjects()) OfferTree(*root);
        mWalked.push_back(scene);
    }
    // A list not seen before gets room for all candidates already waiting, as Offer could make
    // that room only for the list it knew.
    if (mList != &list) {
        mList = &list;
        EffectsReportText::MakeRoom(list.Entries, list.Entries.size() + WaitingCount());
        EffectsReportText::MakeRoom(list.Live, list.Live.size() + WaitingCount());
    }
    // Those still awake close up in place.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < mAwake.size(); ++at) {
        Awake& awake = mAwake[at];
        const Host::SceneComponent* component = awake.Component.get();
        if (component == nullptr) {
            FreeSlot(awake.Slot);
            continue;
        }
        Candidate& candidate = mSlots[awake.Slot].Waiting;
        // Where only the scene counts, the component's own state is read first and its object only once it
        // has a line: most wait on their own state, and their objects lie elsewhere in memory. A line found
        // outside the scenes is found again once it is in them.
        const bool noLine = !mActiveOnly && !awake.Describer->Describe(*component, candidate.Entry.Line);
        // Sleeping takes the candidate out of mAwake but keeps its slot; OnComponentActivated uses
        // the slot to bring it back.
        if (noLine && awake.Sleeps) {
            mSlots[awake.Slot].Asleep = true;
            continue;
        }
        const Host::SceneObject& object = component->sceneObject();
        const auto scene = noLine ? scenes.end() : std::find(scenes.begin(), scenes.end(), object.scene());
        const bool looked = scene != scenes.end() && (!mActiveOnly || object.activeInHierarchy());
        // Kept awake for the next frame when it has no line, lies outside the scenes, or, for a
        // list of active components, is inactive. For such a list Describe runs only here, after
        // the object has passed.
        if (!looked || (mActiveOnly && !awake.Describer->Describe(*component, candidate.Entry.Line))) {
            // If entries 1 and 3 of five leave, 0, 2 and 4 end at 0, 1 and 2, and the last two
            // places are erased after the loop. The test spares an entry from being moved onto
            // itself.
            if (kept != at) mAwake[kept] = std::move(awake);
            ++kept;
            continue;
        }
        candidate.SceneRank = static_cast<std::size_t>(scene - scenes.begin());
        EffectsReportText::PlaceInScene(*component, candidate.Place);
        candidate.Entry.Seen = component;
        // Moved out before the slot is freed, because FreeSlot clears the slot's component
        // reference, which the found entry still needs.
        mFound.push_back(std::move(candidate));
        FreeSlot(awake.Slot);
    }
    mAwake.erase(mAwake.begin() + static_cast<std::ptrdiff_t>(kept), mAwake.end());
    // The scene listed first comes first whatever the kind: rank 0 with kind 5 stands before rank
    // 1 with kind 0. Within one scene the kind decides, then the place, compared pair by pair. The
    // order thus follows the layout of the scenes and not the order of offering.
    std::sort(mFound.begin(), mFound.end(), [](const Candidate& a, const Candidate& b) {
        if (a.SceneRank != b.SceneRank) return a.SceneRank < b.SceneRank;
        if (a.Kind != b.Kind) return a.Kind < b.Kind;
        return a.Place < b.Place;
    });
    for (Candidate& found : mFound) {
        // Written anew with the path the object has now; from here on the path is fixed, as
        // RefreshRecorded renews only the line and the time of going.
        EffectsReportText::WritePath(found.Entry.Path, found.Entry.Component->sceneObject());
        // The size before the push is the index the entry is about to get, so this line must come
        // first.
        list.Live.push_back(list.Entries.size());
        list.Entries.push_back(std::move(found.Entry));
    }
    mFound.clear();
    // The addresses of components gone, from time to time, so the index keeps to what lives.
    if (mOffered.size() > 2 * mOfferedKept + 256) Forget();
}

// Prints gone and living entries alike, in the order they were found, for example "effect Blinker
// Root/Lamp: objects 2, switches 7", with ", gone at" and the time added for those that went.
void PrintRecorded(std::ostream& out, const char* kind, const RecordedList& list) {
    std::string values;
    for (const RecordedComponent& entry : list.Entries) {
        values.clear();
        entry.Line.Values.WriteTo(values);
        out << fmt::format("{} {} {}: {}", kind, entry.Line.Class, entry.Path, values);
        if (!entry.GoneAt.empty()) out << ", gone at " << entry.GoneAt;
        out << '\n';
    }
}

int EffectRecords::KindOf(const Host::SceneComponent& component) {
    return EffectsReportText::EffectKind(component);
}

void EffectRecords::Refresh(const Host::Scene* scene, const RecordMoment& now) {
    // Old lines are renewed before new ones are looked for, so a line found in this frame is not
    // described twice. It also runs without a scene, so components that went with it are still
    // marked gone.
    RefreshRecorded(mEntries, now);
    if (scene == nullptr) return;
    mScenes.assign(1, scene);
    // The camera and what else outlives a level live in the persistent scene.
    if (Host::Engine* engine = Host::Engine::TryCurrent())
        if (Host::Scene& kept = engine->scenes().persistentScene(); &kept != scene) mScenes.push_back(&kept);
    mCandidates.Track(mEntries, mScenes);
}

void EffectRecords::Print(std::ostream& out) const {
    PrintRecorded(out, "effect", mEntries);
}

// Both record sets start empty with each section. Sections that are not played, or whose level is
// not a Level, are not followed, and Frame and LevelLeft then do nothing.
void EffectsReport::SectionStart(RunContext&, const RunSection& section) {
    mRecords.Clear();
    mViews.Clear();
    mFollowing = section.Played && dynamic_cast<Core::Gameplay::Level*>(section.Level.get()) != nullptr;
}

void EffectsReport::Refresh(RunContext& run) {
    // One moment serves both sets, so what goes in the same frame can carry the same time, and the
    // text need not be made twice.
    const RecordMoment now(run.PlayStart);
    mRecords.Refresh(run.Engine.activeScene(), now);
    mViews.Refresh(run.Engine.activeScene(), now);
}

void EffectsReport::Frame(RunContext& run) {
    if (mFollowing) Refresh(run);
}

void EffectsReport::LevelLeft(RunContext& run, LeftLevel& left) {
    if (!mFollowing) return;
    // A last look while the level still stands, so the printed values are those at its end; with
    // no level left, the values of the last refresh are printed.
    if (left.Level != nullptr) Refresh(run);
    mRecords.Print(run.Out);
    mViews.Print(run.Out);
    mRecords.Clear();
    mViews.Clear();
    mFollowing = false;
}

} // namespace Assets::Scripts::DevTools
