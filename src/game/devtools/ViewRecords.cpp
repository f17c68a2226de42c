#include "game/devtools/EffectsReport.h"
#include "game/devtools/RecordText.h"

#include "game/effects/AnimationClipCache.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/materials/FloatSetterWithSmooth.h"
#include "game/levelobjects/models/static/hazards/BurnerModel.h"
#include "game/levelobjects/models/static/hazards/DamagedWiresModel.h"
#include "game/levelobjects/models/static/props/DrainModel.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/effects/RotateEffect.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/common/ports/Port.h"
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/static/mechanisms/TurnLedgeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/models/static/interactive/SensorModel.h"
#include "game/levelobjects/views/CollectibleViews.h"
#include "game/levelobjects/views/DeviceViews.h"
#include "game/levelobjects/views/DoorViews.h"
#include "game/levelobjects/models/static/lamps/PhysicalLampModels.h"
#include "game/levelobjects/models/static/lamps/PropsLampModel.h"
#include "game/levelobjects/models/static/props/CaptionTableModel.h"
#include "game/levelobjects/models/static/props/PropsCableModels.h"
#include "game/levelobjects/views/MachineViews.h"
#include "game/levelobjects/views/PlatformViews.h"
#include "game/levelobjects/views/FermaView.h"
#include "game/levelobjects/views/PortalViews.h"
#include "game/levelobjects/views/ProjectileViews.h"
#include "game/levelobjects/views/PropViews.h"
#include "game/levelobjects/models/static/interactive/TerminalModels.h"
#include "game/levelobjects/views/SmallMobViews.h"
#include "game/levelobjects/models/bullets/AcidBulletModel.h"
#include "game/levelobjects/models/bullets/CableBulletModel.h"
#include "game/levelobjects/models/bullets/GaussBulletModel.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/CockroachModel.h"
#include "game/levelobjects/models/mobs/CoilModel.h"
#include "game/levelobjects/views/TerminalViews.h"
#include "game/effects/materials/ColorSetter.h"
#include "host/render/Light.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/TextMesh.h"
#include "game/levelobjects/views/HazardViews.h"
#include "game/levelobjects/views/LiquidViews.h"
#include "game/levelobjects/views/TeslaView.h"
#include "game/levelobjects/views/PressViews.h"
#include "game/levelobjects/views/TurningMobViews.h"
#include "game/levelobjects/models/mobs/ActuatorModel.h"
#include "game/levelobjects/models/mobs/PressModel.h"
#include "game/effects/materials/Vector4Setter.h"
#include "host/animation/Animator.h"
#include "game/levelobjects/views/CleanerViews.h"
#include "game/levelobjects/views/EyesView.h"
#include "game/levelobjects/views/LaserViews.h"
#include "game/levelobjects/views/MagnetViews.h"
#include "game/levelobjects/models/mobs/LaserModel.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "host/audio/AudioClip.h"
#include "host/core/Scene.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"

#include <fmt/format.h>

#include <array>
#include <ostream>
#include <string_view>

namespace Assets::Scripts::DevTools {

namespace ViewRecordsText {

namespace Views = LevelObjects::Views;
namespace Portals = LevelObjects::Models::Portals;
namespace Interactive = LevelObjects::Models::Static::Interactive;

template <std::size_t N, class E> std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

std::string_view PortalState(Portals::PortalStates state) {
    static constexpr std::array<std::string_view, 4> Names{"Closed", "Opening", "Opened", "Closing"};
    return NameOf(Names, state);
}

std::string_view LeverState(Interactive::LeverState state) {
    static constexpr std::array<std::string_view, 4> Names{"Off", "TurnOn", "On", "TurnOff"};
    return NameOf(Names, state);
}

std::string_view KeyholeState(Interactive::KeyholeInsertKeyState state) {
    static constexpr std::array<std::string_view, 3> Names{"Empty", "Inserting", "Inserted"};
    return NameOf(Names, state);
}

std::string_view DirectionName(Nodus::Direction2 direction) {
    static constexpr std::array<std::string_view, 4> Names{"Right", "Top", "Left", "Bottom"};
    return NameOf(Names, direction);
}

std::string_view TurnLedgeStateName(LevelObjects::Models::Static::TurnLedgeState state) {
    static constexpr std::array<std::string_view, 4> Names{"Opened", "Closed", "Opening", "Closing"};
    return NameOf(Names, state);
}

std::string_view CauseName(std::int32_t cause) {
    static constexpr std::array<std::string_view, 2> Names{"Step", "Damage"};
    return cause < 0 ? std::string_view("none") : NameOf(Names, cause);
}

std::string_view RepairStateName(Core::RepairState state) {
    static constexpr std::array<std::string_view, 3> Names{"Broken", "Fix", "Works"};
    return NameOf(Names, state);
}

const char* YesNo(bool yes) {
    return yes ? "yes" : "no";
}

const char* Playing(const Effects::AudioSourceExtended* sound) {
    return sound != nullptr && sound->IsPlaying() ? "playing" : "stopped";
}

float SetterValue(const Effects::FloatSetter* setter) {
    return setter != nullptr ? setter->Value() : 0.0f;
}

float Speed(const Effects::RotateEffect* rotation) {
    return rotation != nullptr ? rotation->speed : 0.0f;
}

PartText Colour(const Host::Color& c) {
    return PartText("({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

std::string_view ClipName(const Effects::AnimationClipCache* cache) {
    return cache != nullptr && !cache->Name().empty() ? std::string_view(cache->Name()) : std::string_view("none");
}

PartText ClipAt(const Effects::AnimationClipCache* cache) {
    return PartText("clip {} at {:.3f}", ClipName(cache), cache != nullptr ? cache->NormalizedTime() : 0.0f);
}

const char* ShownHidden(bool shown) {
    return shown ? "shown" : "hidden";
}

std::string_view HealthStateName(LevelObjects::Models::Static::HealthState state) {
    static constexpr std::array<std::string_view, 3> Names{"Normal", "Damaged", "Destroying"};
    return NameOf(Names, state);
}

std::string_view DestructionName(Views::FermaView::Destruction look) {
    static constexpr std::array<std::string_view, 5> Names{"none", "shards", "acid", "rust", "split"};
    return NameOf(Names, look);
}

std::string_view EquipmentTypeName(LevelObjects::Models::Collected::EquipmentType type) {
    static constexpr std::array<std::string_view, 10> Names{"Screw",     "Bolt",  "Gear",        "Bearing",  "BigGear",
                                                            "BevelGear", "Cross", "HelicalGear", "SpurGear", "WormGear"};
    return NameOf(Names, type);
}

std::string_view EquipmentCostName(LevelObjects::Models::Collected::EquipmentCost cost) {
    static constexpr std::array<std::string_view, 4> Names{"?", "Iron", "Brass", "Titanium"};
    return NameOf(Names, cost);
}

template <class T> std::string_view NameOrNone(const T* object) {
    return object != nullptr ? std::string_view(object->name()) : std::string_view("none");
}

bool GirderAndLootValues(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* ferma = RecordCast<Views::FermaView>(&component)) {
        if (ferma->Model == nullptr) return false;
        const bool damaged = ferma->DamagedMesh != nullptr && ferma->MeshHolder != nullptr &&
                             ferma->MeshHolder->sharedMesh == ferma->DamagedMesh;
        className = "FermaView";
        FormatInto(values, "state {}, mesh {}, creation splitting {}, puffs {}, destruction {}",
                   HealthStateName(ferma->Model->State()), damaged ? "damaged" : "normal",
                   YesNo(ferma->SplittingCreationEnable && ferma->SplittingOfMatterDestruction != nullptr),
                   ferma->Puffs(), DestructionName(ferma->DestructionLook()));
        return true;
    }
    if (const auto* loot = RecordCast<Views::EquipmentView>(&component)) {
        const auto* model = loot->sceneObject().GetComponent<LevelObjects::Models::Collected::EquipmentModel>();
        if (model == nullptr) return false;
        className = "EquipmentView";
        FormatInto(values, "type {}, cost {}, mesh {}, material {}, shown {}",
                   EquipmentTypeName(model->mEquipmentType), EquipmentCostName(model->mCost),
                   NameOrNone(loot->BodyMeshFilter != nullptr ? loot->BodyMeshFilter->sharedMesh : nullptr),
                   NameOrNone(loot->BodyRenderer != nullptr ? loot->BodyRenderer->sharedMaterial() : nullptr),
                   YesNo(loot->ModelRoot != nullptr && loot->ModelRoot->activeSelf()));
        return true;
    }
    if (const auto* item = RecordCast<Views::ItemLookView>(&component)) {
        if (RecordCast<Views::StoryChipView>(item) != nullptr)
            className = "StoryChipView";
        else if (RecordCast<Views::CodeChipView>(item) != nullptr)
            className = "CodeChipView";
        else
            className = "QuestItemMapItemView";
        FormatInto(values, "look {}, shown {}", NameOrNone(item->LookTemplate()), YesNo(item->LookShown()));
        return true;
    }
    return false;
}

// The class name the line shows for a door view; the exit and entrance doors are door views of their own name.
std::string_view CoreType(LevelObjects::Models::Static::PropsCableCoreType type) {
    static constexpr std::array<std::string_view, 3> Names{"Single", "Two", "Three"};
    return NameOf(Names, type);
}

std::string_view OffsetType(LevelObjects::Models::Static::PropsCableConnectorOffsetType type) {
    static constexpr std::array<std::string_view, 2> Names{"Normal", "Over"};
    return NameOf(Names, type);
}

std::string LampGroupName(Core::Gameplay::LampColorGroup group) {
    using Core::Gameplay::LampColorGroup;
    switch (group) {
    case LampColorGroup::Red: return "Red";
    case LampColorGroup::Yellow: return "Yellow";
    case LampColorGroup::Green: return "Green";
    case LampColorGroup::BlueSky: return "BlueSky";
    case LampColorGroup::Blue: return "Blue";
    case LampColorGroup::White: return "White";
    case LampColorGroup::PastelYellow: return "PastelYellow";
    }
    return std::to_string(static_cast<int>(group));
}

std::string_view MeshName(const Host::MeshFilter* holder) {
    const Host::Mesh* mesh = holder != nullptr ? holder->sharedMesh : nullptr;
    return mesh != nullptr ? std::string_view(mesh->name()) : std::string_view("none");
}

PartText Point(const Host::Vector3& p) {
    return PartText("({:.3f}, {:.3f}, {:.3f})", p.x, p.y, p.z);
}

bool ActiveSelf(const Host::SceneObject* object) {
    return object != nullptr && object->activeSelf();
}

// Whether the sound ever started its source: a play cancelled within its delay was never heard.
bool Heard(const Effects::AudioSourceExtended* sound) {
    return sound != nullptr && sound->Played();
}

std::string_view ProgrammingStateName(LevelObjects::Models::Static::Interactive::ProgrammingState state) {
    static constexpr std::array<std::string_view, 3> Names{"None", "Execute", "Stop"};
    return NameOf(Names, state);
}

// "group .., seed .., light .., intensity .., <glow> ..": what both lamp views show.
PartText LampLine(Core::Gameplay::LampColorGroup group, float seed, const Host::Light* light,
                  std::string_view glowName, const Effects::ColorSetter* glow) {
    return PartText("group {}, seed {:.3f}, light {}, intensity {:.3f}, {} {}", LampGroupName(group), seed,
                    light != nullptr ? Colour(light->color) : PartText("none"),
                    light != nullptr ? light->intensity : 0.0f, glowName,
                    glow != nullptr ? Colour(glow->Value()) : PartText("none"));
}

// The prop views and the surveillance camera, which the device lines above do not cover.
bool DescribeProp(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* cable = RecordCast<Views::PropsCableView>(&component)) {
        if (cable->CableModel == nullptr) return false;
        className = "PropsCableView";
        FormatInto(values, "core {}, mesh {}, colour {}", CoreType(cable->CableModel->mCoreType),
                   MeshName(cable->MeshHolder),
                   cable->ColorPart != nullptr ? Colour(cable->ColorPart->Value()) : PartText("none"));
        return true;
    }
    if (const auto* connector = RecordCast<Views::PropsCableConnectorView>(&component)) {
        if (connector->CableModel == nullptr) return false;
        className = "PropsCableConnectorView";
        FormatInto(values, "offset {}, root at {}, mesh {}", OffsetType(connector->CableModel->mOffsetType),
                   connector->ModelRoot != nullptr ? Point(connector->ModelRoot->localPosition())
                                                   : PartText("none"),
                   MeshName(connector->MeshHolder));
        return true;
    }
    if (const auto* lamp = RecordCast<Views::PropsLampView>(&component)) {
        if (lamp->Model == nullptr) return false;
        className = "PropsLampView";
        values.assign(LampLine(lamp->Model->GetColorGroup(), lamp->Model->ColorSeed(), lamp->LampLight,
                               "halo", lamp->HaloColor)
                          .View());
        return true;
    }
    if (const auto* lamp = RecordCast<Views::PhysicalLampView>(&component)) {
        if (lamp->Model == nullptr) return false;
        className = "PhysicalLampView";
        values.assign(LampLine(lamp->Model->GetColorGroup(), lamp->Model->ColorSeed(), lamp->LampLight,
                               "glass", lamp->Lightwell)
                          .View());
        return true;
    }
    if (const auto* caption = RecordCast<Views::CaptionTableView>(&component)) {
        if (caption->Model == nullptr) return false;
        className = "CaptionTableView";
        FormatInto(values, "text \"{}\", size {:.3f}, picture {}",
                   caption->CaptionShown() ? std::string_view(caption->Caption->text) : std::string_view(),
                   caption->Caption != nullptr ? caption->Caption->characterSize : 0.0f,
                   ShownHidden(caption->PictureShown()));
        return true;
    }
    if (const auto* terminal = RecordCast<Views::TerminalView>(&component)) {
        if (terminal->Model == nullptr) return false;
        className = "TerminalView";
        FormatInto(values, "status {}, screens {}, mouth {}, turn-ons {}",
                   ShownHidden(ActiveSelf(terminal->Status)), ShownHidden(ActiveSelf(terminal->Screens)),
                   ShownHidden(ActiveSelf(terminal->MouthRoot)), terminal->TurnOns());
        return true;
    }
    if (const auto* programmer = RecordCast<Views::ProgrammerView>(&component)) {
        if (programmer->Model == nullptr) return false;
        const Host::AnimationClip* clip =
            programmer->ClipAnimation != nullptr ? programmer->ClipAnimation->playingClip() : nullptr;
        className = "ProgrammerView";
        FormatInto(values, "state {}, clip {}, prepare sound heard {}, work sound heard {}",
                   ProgrammingStateName(programmer->State()),
                   clip != nullptr ? std::string_view(clip->name()) : std::string_view("none"),
                   YesNo(Heard(programmer->PrepareSound)), YesNo(Heard(programmer->WorkSound)));
        return true;
    }
    if (const auto* camera = RecordCast<Views::SurveillanceCameraView>(&component)) {
        className = "SurveillanceCameraView";
        FormatInto(values, "view point {}, turned {:.3f} degrees in {:.3f} s", Point(camera->mViewPoint),
                   camera->TurnedDegrees(), camera->TurningTime());
        return true;
    }
    return false;
}

std::string_view DoorClass(const Views::DoorViewBase& view) {
    if (RecordCast<Views::FinishDoorView>(&view) != nullptr) return "FinishDoorView";
    if (RecordCast<Views::StartDoorView>(&view) != nullptr) return "StartDoorView";
    if (RecordCast<Views::DoorView>(&view) != nullptr) return "DoorView";
    return "DoorViewEx";
}

bool DoorValues(const Views::DoorViewBase& view, std::string& className, std::string& values) {
    Portals::PortalStates state{};
    if (const auto* portal = RecordCast<Views::DoorView>(&view)) {
        if (portal->Model == nullptr) return false;
        state = portal->Model->State();
    } else if (const auto* door = RecordCast<Views::DoorViewEx>(&view)) {
        if (door->Model == nullptr) return false;
        state = door->Model->State();
    }
    className = DoorClass(view);
    FormatInto(values, "state {}, {}, lamp {} {}, sounds {}", PortalState(state), ClipAt(view.ShownClip()),
               ShownHidden(view.LampShown()), Colour(view.LampColor()), view.Sounds());
    return true;
}

std::string_view LiquidName(LevelObjects::Models::Static::LiquidType type) {
    static constexpr std::array<std::string_view, 2> Names{"Acid", "RadiationSubstance"};
    return NameOf(Names, type);
}

// "_Cuts" z minus w of each flow block, "-" for a block not cut yet.
PartText DrainCuts(const Views::DrainView& view) {
    PartText cuts("(");
    for (std::size_t i = 0; i < view.FlowProperties.size(); ++i) {
        if (i > 0) cuts.Append(", ");
        const Effects::CommonMaterialPropertyBlock* block = view.FlowProperties[i];
        const Effects::VectorParam* cut = nullptr;
        if (block != nullptr)
            for (const Effects::VectorParam& param : block->VectorParams())
                if (param.Name == "_Cuts") cut = &param;
        if (cut != nullptr)
            cuts.Append("{:.3f}", cut->Value.z - cut->Value.w);
        else
            cuts.Append("-");
    }
    cuts.Append(")");
    return cuts;
}

bool HazardValues(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* drain = RecordCast<Views::DrainView>(&component)) {
        if (drain->Model == nullptr) return false;
        const Host::Vector3 cone = drain->Cone != nullptr ? drain->Cone->transform().localPosition() : Host::Vector3();
        className = "DrainView";
        FormatInto(values, "liquid {}, flow {}, segments shown {}, cone at ({:.3f}, {:.3f}, {:.3f}), cuts {}",
                   LiquidName(drain->Model->GetLiquidType()), drain->Model->GetFlowLength(),
                   drain->SegmentsShown(), cone.x, cone.y, cone.z, DrainCuts(*drain));
        return true;
    }
    if (const auto* burner = RecordCast<Views::BurnerView>(&component)) {
        if (burner->Model == nullptr) return false;
        className = "BurnerView";
        FormatInto(values, "working {}, amount {:.3f}, sound {}", YesNo(burner->Model->IsWork),
                   burner->AmountSetter != nullptr ? burner->AmountSetter->Value() : 0.0f,
                   burner->BurnSound != nullptr && burner->BurnSound->IsPlaying() ? "playing" : "stopped");
        return true;
    }
    if (const auto* wires = RecordCast<Views::DamagedWiresView>(&component)) {
        if (wires->Model == nullptr) return false;
        className = "DamagedWiresView";
        FormatInto(values, "live {}, amount {:.3f}", YesNo(wires->Model->IsWork),
                   wires->AmountSetter != nullptr ? wires->AmountSetter->Value() : 0.0f);
        return true;
    }
    if (const auto* mine = RecordCast<Views::MineView>(&component)) {
        className = "MineView";
        FormatInto(values, "steps {}, beeps {}, period {:.3f}, countdown {}", mine->Steps(), mine->Beeps(),
                   mine->BeepPeriod, YesNo(mine->CountdownRuns()));
        return true;
    }
    if (const auto* tesla = RecordCast<Views::TeslaView>(&component)) {
        className = "TeslaView";
        FormatInto(values, "strikes {}, emitters {}, charging at {:.3f}", tesla->Strikes(),
                   tesla->LightingEmitters.size(), tesla->ChargingClip().NormalizedTime());
        return true;
    }
    if (const auto* spikes = RecordCast<Views::SpikesView>(&component)) {
        className = "SpikesView";
        FormatInto(values, "attacks {}, attack clip speed {:.3f} for length {:.3f}", spikes->Attacks(),
                   spikes->AttackClip().NormalizeSpeed(), spikes->AttackClip().Length());
        return true;
    }
    return false;
}

// The lines of the views of what carries the hero and of the repairable machines.
bool MechanismValues(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* aerial = RecordCast<Views::AerialPlatformView>(&component)) {
        if (aerial->Model == nullptr) return false;
        className = "AerialPlatformView";
        FormatInto(values, "direction {}, head angle {:.3f}, turning {}, clip {}, hum {}",
                   DirectionName(aerial->Model->GetDirection()), aerial->HeadAngle(),
                   YesNo(aerial->Turning()), ClipName(aerial->ShownClip()), Playing(aerial->WorkSound));
        return true;
    }
    if (const auto* jumper = RecordCast<Views::JumperView>(&component)) {
        className = "JumperView";
        const float top = jumper->BodyRenderer != nullptr ? jumper->BodyRenderer->localBounds().max().y : 0.0f;
        FormatInto(values, "{}, bounds top {:.3f}, initial top {:.3f}", ClipAt(jumper->ShownClip()), top,
                   jumper->InitialLocalBounds().max().y);
        return true;
    }
    if (const auto* belt = RecordCast<Views::TransporterView>(&component)) {
        className = "TransporterView";
        FormatInto(values, "speed value {:.3f}, sound {}", SetterValue(belt->SpeedSetter),
                   Playing(belt->WorkingSound));
        return true;
    }
    if (const auto* ledge = RecordCast<Views::TurnLedgeView>(&component)) {
        if (ledge->Model == nullptr) return false;
        className = "TurnLedgeView";
        FormatInto(values, "state {}, clip at {:.3f}, speed {:.3f}",
                   TurnLedgeStateName(ledge->Model->State()), ledge->Clip().NormalizedTime(),
                   ledge->Clip().NormalizeSpeed());
        return true;
    }
    if (const auto* brick = RecordCast<Views::CrumblingBrickView>(&component)) {
        className = "CrumblingBrickView";
        FormatInto(values, "cause {}, groups {}, flown {}", CauseName(brick->Cause()),
                   brick->FragmentsAtDestruction.size(), brick->Flown());
        return true;
    }
    if (const auto* spawner = RecordCast<Views::SpawnerView>(&component)) {
        if (spawner->Model == nullptr) return false;
        className = "SpawnerView";
        FormatInto(values, "tape working {}, tape speed {:.3f}, sound {}",
                   YesNo(spawner->Model->IsTapeWorking()), SetterValue(spawner->TypeSpeedSetter),
                   Playing(spawner->WorkingSound));
        return true;
    }
    if (const auto* reducer = RecordCast<Views::ReducerView>(&component)) {
        if (reducer->Model == nullptr) return false;
        className = "ReducerView";
        FormatInto(values, "state {}, speeds ({:.3f}, {:.3f}, {:.3f}, {:.3f}, {:.3f}), chain {:.3f}",
                   RepairStateName(reducer->Model->RepairStateValue()), Speed(reducer->Clutch),
                   Speed(reducer->ShaftA1), Speed(reducer->ShaftA2), Speed(reducer->ShaftB),
                   Speed(reducer->ShaftC), SetterValue(reducer->ChainSpeed));
        return true;
    }
    return false;
}

// Signed zeros print as zeros.
PartText Three(const Host::Vector3& v) {
    return PartText("({:.3f}, {:.3f}, {:.3f})", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
}

std::string_view MobDestructionName(Views::MobDestruction look) {
    static constexpr std::array<std::string_view, 3> Names{"none", "acid", "fragments"};
    return NameOf(Names, look);
}

int AnimatorState(const Views::WalkerMobView& view) {
    return view.Animator != nullptr ? view.Animator->GetInteger("state") : 0;
}

Host::Vector3 LocalPosition(const Host::Transform* part) {
    return part != nullptr ? part->localPosition() : Host::Vector3();
}

Host::Vector3 LocalScale(const Host::Transform* part) {
    return part != nullptr ? part->localScale() : Host::Vector3::one();
}

// The lines of the turning mobs' views and of the press and the actuator.
bool MobValues(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* gauss = RecordCast<Views::GaussView>(&component)) {
        className = "GaussView";
        FormatInto(values, "state {}, turnClockwise {}, turns {}, shots {}, destruction {}",
                   AnimatorState(*gauss),
                   YesNo(gauss->Animator != nullptr && gauss->Animator->GetBool("turnClockwise")),
                   gauss->Turns(), gauss->Shots(), MobDestructionName(gauss->Destruction()));
        return true;
    }
    if (const auto* crusher = RecordCast<Views::CrusherView>(&component)) {
        className = "CrusherView";
        FormatInto(values, "state {}, footsteps {}, moveSpeedScale {:.3f}", AnimatorState(*crusher),
                   crusher->Footsteps(),
                   crusher->Animator != nullptr ? crusher->Animator->GetFloat("moveSpeedScale") : 0.0f);
        return true;
    }
    if (const auto* copter = RecordCast<Views::CopterView>(&component)) {
        className = "CopterView";
        FormatInto(values, "hits {}, turns {}", copter->Hits(), copter->Turns());
        return true;
    }
    if (const auto* press = RecordCast<Views::PressView>(&component)) {
        if (press->Model == nullptr) return false;
        className = "PressView";
        FormatInto(values,
                   "length {:.3f}, mesh height {:.3f}, stock scale {}, stock at {}, jaw at {}, hits {}",
                   press->Model->CurrentLength(), press->MeshHeight(), Three(LocalScale(press->Stock)),
                   Three(LocalPosition(press->Stock)), Three(LocalPosition(press->Jaw)), press->Hits());
        return true;
    }
    if (const auto* actuator = RecordCast<Views::ActuatorView>(&component)) {
        if (actuator->Model == nullptr) return false;
        const Host::Vector4 uv =
            actuator->ScrewUVController != nullptr ? actuator->ScrewUVController->Value() : Host::Vector4();
        className = "ActuatorView";
        FormatInto(values,
                   "length {:.3f}, screw height {:.3f}, scale {}, platform at {}, screw uv ({:.3f}, {:.3f}, "
                   "{:.3f}, {:.3f})",
                   actuator->Model->CurrentLength(), actuator->MeshHeight(),
                   Three(LocalScale(actuator->Screw)), Three(LocalPosition(actuator->Platform)), uv.x + 0.0f,
                   uv.y + 0.0f, uv.z + 0.0f, uv.w + 0.0f);
        return true;
    }
    return false;
}

std::string_view LookName(LevelObjects::Models::Mobs::LookState look) {
    static constexpr std::array<std::string_view, 7> names{"Opening", "Closed",    "Idle",         "Angry",
                                                           "Searching", "LoseControl", "RegainControl"};
    return NameOf(names, look);
}

std::string_view CleanerDestructionName(Views::CleanerView::Destruction look) {
    static constexpr std::array<std::string_view, 3> names{"none", "acid", "fragments"};
    return NameOf(names, look);
}

// The lines of the mobs' views that draw part of their own look.
bool MobViewValues(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* laser = RecordCast<Views::LaserView>(&component)) {
        if (laser->Model == nullptr) return false;
        className = "LaserView";
        FormatInto(values, "gun angle {:.3f}, rotation z {:.3f}, work sound {}", laser->Model->GunAngle(),
                   laser->RotationRoot != nullptr ? laser->RotationRoot->localEulerAngles().z : 0.0f,
                   Playing(laser->WorkSound));
        return true;
    }
    if (const auto* ray = RecordCast<Views::LaserRayView>(&component)) {
        if (ray->Model == nullptr) return false;
        className = "LaserRayView";
        FormatInto(values, "segments {}, parts in use {}, hiding {}, pooled {}",
                   ray->Model->Segments().size(), ray->PartsInUse(), ray->Hiding(), ray->Pooled());
        return true;
    }
    if (const auto* cleaner = RecordCast<Views::CleanerView>(&component)) {
        className = "CleanerView";
        const Views::CleanerBrushRotation* brush = cleaner->BrushRotationEffect;
        FormatInto(values, "brush speed {:.3f}, attacks {}, glow {:.3f}, destruction {}",
                   brush != nullptr ? brush->ClipCache().NormalizeSpeed() : 0.0f, cleaner->Attacks(),
                   cleaner->Glow(), CleanerDestructionName(cleaner->DestructionLook()));
        return true;
    }
    if (const auto* magnet = RecordCast<Views::MagnetView>(&component)) {
        if (magnet->Model == nullptr) return false;
        className = "MagnetView";
        FormatInto(values, "rolled {:.3f} over {:.3f}, width {:.3f}, arcs {}, rings {}, hum {}",
                   magnet->Rolled(), magnet->Distance(), magnet->Model->LocalBounds().Width(),
                   magnet->ElectricLights != nullptr ? magnet->ElectricLights->ActiveLightsCount() : 0,
                   magnet->ElectricRings != nullptr ? magnet->ElectricRings->ActiveLightsCount() : 0,
                   Playing(magnet->ElectricLightsSound));
        return true;
    }
    if (const auto* eyes = RecordCast<Views::EyesView>(&component)) {
        className = "EyesView";
        FormatInto(values, "look {}, clip {}, target {}", eyes->LookShown() ? LookName(eyes->Look()) : "none",
                   eyes->PlayedClip().empty() ? "none" : eyes->PlayedClip(),
                   eyes->HasTarget() ? "hero" : "none");
        return true;
    }
    return false;
}

std::string_view ShotDamageName(Core::ShotDamage damage) {
    static constexpr std::array<std::string_view, 3> Names{"OneQuarter", "Half", "One"};
    return NameOf(Names, damage);
}

// The small mob views and the projectile views.
bool MobAndShotValues(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* briquette = RecordCast<Views::GarbageBriquetteView>(&component)) {
        className = "GarbageBriquetteView";
        FormatInto(values, "hits {}, puffs {}, particles {}, landings {}", briquette->Hits(),
                   briquette->Puffs(), briquette->Particles(), briquette->Landings());
        return true;
    }
    if (const auto* coil = RecordCast<Views::CoilView>(&component)) {
        className = "CoilView";
        FormatInto(values, "rolled {:.3f} over {:.3f}, radius {:.3f}", coil->Rolled(), coil->Distance(),
                   coil->Radius);
        return true;
    }
    if (const auto* ball = RecordCast<Views::BallLightingView>(&component)) {
        if (ball->Model == nullptr) return false;
        className = "BallLightingView";
        FormatInto(values, "emitted {} over {:.3f} s, speed factor {:.3f}, lifetime {:.3f}", ball->Emitted(),
                   ball->EmittingTime(), ball->Model->SpeedCorrectionValue(), ball->LastLifetime());
        return true;
    }
    if (const auto* cockroach = RecordCast<Views::CockroachView>(&component)) {
        if (cockroach->Model == nullptr) return false;
        static constexpr std::array<std::string_view, 2> Statuses{"Run", "Wait"};
        static constexpr std::array<std::string_view, 3> Types{"Normal", "Acid", "Radiation"};
        className = "CockroachView";
        FormatInto(values, "status {}, clip {}, type {}, glow {}",
                   NameOf(Statuses, cockroach->Model->Status()), ClipName(cockroach->ShownClip()),
                   NameOf(Types, cockroach->Model->GetCockroachType()), cockroach->GlowOn() ? "on" : "off");
        return true;
    }
    if (const auto* slug = RecordCast<Views::GaussBulletView>(&component)) {
        if (slug->Model == nullptr) return false;
        className = "GaussBulletView";
        FormatInto(values, "distance {:.3f}, trail opacity {:.3f}, trail emitting {}",
                   slug->Model->CoveredDistance(), slug->TrailOpacity(), YesNo(slug->TrailEmitting()));
        return true;
    }
    if (const auto* spark = RecordCast<Views::CableBulletView>(&component)) {
        if (spark->Model == nullptr) return false;
        const Effects::ColorParam* colour = nullptr;
        if (spark->BodyPropertyBlock != nullptr)
            for (const Effects::ColorParam& param : spark->BodyPropertyBlock->ColorParams())
                if (param.Name == "_Color") colour = &param;
        className = "CableBulletView";
        FormatInto(values, "damage {}, scale {:.3f}, colour {}", ShotDamageName(spark->Model->ShotDamage()),
                   spark->Body != nullptr ? spark->Body->localScale().x : 0.0f,
                   colour != nullptr ? Colour(colour->Value) : PartText("none"));
        return true;
    }
    if (const auto* drop = RecordCast<Views::AcidBulletView>(&component)) {
        if (drop->Model == nullptr) return false;
        className = "AcidBulletView";
        FormatInto(values, "grow {:.3f}, scale {:.3f}, tail height {:.3f}", drop->Model->GetGrowState(),
                   drop->Body != nullptr ? drop->Body->transform().localScale().x : 0.0f, drop->TailHeight());
        return true;
    }
    return false;
}

} // namespace ViewRecordsText

bool ViewRecords::Describe(const Host::SceneComponent& component, std::string& className, std::string& values) {
    using namespace ViewRecordsText;
    if (const auto* door = RecordCast<Views::DoorViewBase>(&component))
        return DoorValues(*door, className, values);
    if (const auto* gate = RecordCast<Views::GateView>(&component)) {
        if (gate->Portal() == nullptr) return false;
        className = dynamic_cast<const Views::Gate1View*>(gate) != nullptr ? "Gate1View" : "Gate2View";
        FormatInto(values, "state {}, clip {}, opening at {:.3f}, sounds {}",
                   PortalState(gate->Portal()->State()), ClipName(gate->ShownClip()), gate->OpeningClipTime(),
                   gate->Sounds());
        return true;
    }
    if (const auto* side = RecordCast<Views::SideOpeningDoorView>(&component)) {
        if (side->Portal() == nullptr) return false;
        className = RecordCast<Views::MegaDoorView>(side) != nullptr ? "MegaDoorView" : "TunnelDoorView";
        FormatInto(values, "state {}, stateValue {:.3f}, sounds {}", PortalState(side->Portal()->State()),
                   side->StateValue(), side->Sounds());
        return true;
    }
    if (const auto* lever = RecordCast<Views::LeverView>(&component)) {
        if (lever->Model == nullptr) return false;
        className = "LeverView";
        FormatInto(values, "state {}, {}, sounds {}", LeverState(lever->Model->State()),
                   ClipAt(lever->ShownClip()), lever->Sounds());
        return true;
    }
    if (const auto* button = RecordCast<Views::ButtonView>(&component)) {
        className = "ButtonView";
        FormatInto(values, "presses {}, sounds {}", button->Presses(), button->Sounds());
        return true;
    }
    if (const auto* keyhole = RecordCast<Views::KeyholeView>(&component)) {
        if (keyhole->Model == nullptr) return false;
        className = "KeyholeView";
        FormatInto(values, "state {}, key {}, keys made {}, sounds {}", KeyholeState(keyhole->Model->State()),
                   keyhole->KeyInSlot() != nullptr ? "shown" : "none", keyhole->KeysMade(),
                   keyhole->Sounds());
        return true;
    }
    if (const auto* sensor = RecordCast<Views::SensorView>(&component)) {
        if (sensor->Model == nullptr) return false;
        const Host::AudioClip* sound = sensor->PressSound != nullptr ? sensor->PressSound->Clip() : nullptr;
        className = "SensorView";
        FormatInto(values, "pressed {}, clip {}, sound clip {}, sounds {}",
                   sensor->Model->IsPressed() ? "yes" : "no", ClipName(sensor->ShownClip()),
                   sound != nullptr ? std::string_view(sound->name()) : std::string_view("none"),
                   sensor->Sounds());
        return true;
    }
    if (const auto* lamp = RecordCast<Views::LampView>(&component)) {
        className = "LampView";
        FormatInto(values, "halo {}, colour {}", ShownHidden(lamp->HaloShown()), Colour(lamp->Colour()));
        return true;
    }
    if (DescribeProp(component, className, values)) return true;
    if (HazardValues(component, className, values)) return true;
    if (MechanismValues(component, className, values)) return true;
    if (MobValues(component, className, values)) return true;
    if (MobViewValues(component, className, values)) return true;
    if (MobAndShotValues(component, className, values)) return true;
    return GirderAndLootValues(component, className, values);
}

int ViewRecords::KindOf(const Host::SceneComponent& component) {
    // A model's ports are secondary parts of it but no views: they never have a line, and a level has many.
    if (RecordCast<LevelObjects::Models::Common::Port>(&component) != nullptr) return -1;
    const bool followed = RecordCast<LevelObjects::Models::Common::ISecondary>(&component) != nullptr ||
                          RecordCast<LevelObjects::Views::SurveillanceCameraView>(&component) != nullptr ||
                          RecordCast<LevelObjects::Views::LaserRayView>(&component) != nullptr ||
                          RecordCast<LevelObjects::Views::EyesView>(&component) != nullptr;
    return followed ? 0 : -1;
}

void ViewRecords::Refresh(const Host::Scene* scene, const std::string& now) {
    RefreshRecorded(mEntries, now, &Describe);
    if (scene == nullptr) return;
    mScenes.assign(1, scene);
    mCandidates.Track(mEntries, mScenes, &Describe);
}

void ViewRecords::Print(std::ostream& out) const {
    PrintRecorded(out, "view", mEntries);
}

} // namespace Assets::Scripts::DevTools
