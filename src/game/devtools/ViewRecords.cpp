/*
 * Turns the current state of view components into text: a class name and a row of formatted values
 * per view. A describer function returns false, before writing to the line, when the model or
 * portal it needs is missing; otherwise it fills the line and returns true. Small helpers turn
 * enums, colours and absent parts into printable words. The table near the end ties the describers
 * to their view types, and ViewRecords hands it to the shared record functions, chooses which
 * components to follow, and refreshes and prints the kept entries.
 */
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

// Uses the enum's number as an index, so the order of the names has to match the order of the
// enumerators. A number past the end gives "?", and so does a negative one: the cast to an
// unsigned size turns -1 into the largest index there is, far above N.
template <std::size_t N, class E> std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

std::string_view PortalState(Portals::PortalStates state) {
    // 0 prints Closed, 2 prints Opened, and 4 or more prints "?". An enumerator inserted in the
    // middle of the enum would shift the words after it unless this list is changed with it.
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
    // The names run counter-clockwise from Right, so 1 is Top and 3 is Bottom.
    static constexpr std::array<std::string_view, 4> Names{"Right", "Top", "Left", "Bottom"};
    return NameOf(Names, direction);
}

std::string_view TurnLedgeStateName(LevelObjects::Models::Static::TurnLedgeState state) {
    // The order differs from that of the portal states: here 0 is Opened and 1 is Closed, there 0
    // is Closed and 1 is Opening. The two lists cannot be swapped or merged.
    static constexpr std::array<std::string_view, 4> Names{"Opened", "Closed", "Opening", "Closing"};
    return NameOf(Names, state);
}

std::string_view CauseName(std::int32_t cause) {
    static constexpr std::array<std::string_view, 2> Names{"Step", "Damage"};
    // Negative values are caught before the lookup, which would print them as "?". So -1 gives
    // "none", 0 "Step", 1 "Damage" and 2 "?".
    return cause < 0 ? std::string_view("none") : NameOf(Names, cause);
}

std::string_view RepairStateName(Core::RepairState state) {
    static constexpr std::array<std::string_view, 3> Names{"Broken", "Fix", "Works"};
    return NameOf(Names, state);
}

const char* YesNo(bool yes) {
    return yes ? "yes" : "no";
}

// A missing sound reads as "stopped", so the line does not tell a silent source from one that was
// not set.
const char* Playing(const Effects::AudioSourceExtended* sound) {
    return sound != nullptr && sound->IsPlaying() ? "playing" : "stopped";
}

// A missing setter reads as 0, the same as a setter whose value is 0.
float SetterValue(const Effects::FloatSetter* setter) {
    return setter != nullptr ? setter->Value() : 0.0f;
}

// The speed is the one set on the effect; a missing effect reads as 0, like one that stands still.
float Speed(const Effects::RotateEffect* rotation) {
    return rotation != nullptr ? rotation->speed : 0.0f;
}

NumbersText Colour(const Host::Color& c) {
    return NumbersText{c.r, c.g, c.b, c.a};
}

// "none" covers two cases: no cache at all, and a cache whose name is empty.
std::string_view ClipName(const Effects::AnimationClipCache* cache) {
    return cache != nullptr && !cache->Name().empty() ? std::string_view(cache->Name()) : std::string_view("none");
}

// Falls back to 0 without a cache, so that a line can print the clip's name and time together:
// "none at 0.000".
float ClipTime(const Effects::AnimationClipCache* cache) {
    return cache != nullptr ? cache->NormalizedTime() : 0.0f;
}

const char* ShownHidden(bool shown) {
    return shown ? "shown" : "hidden";
}

std::string_view HealthStateName(LevelObjects::Models::Static::HealthState state) {
    static constexpr std::array<std::string_view, 3> Names{"Normal", "Damaged", "Destroying"};
    return NameOf(Names, state);
}

std::string_view DestructionName(Views::FermaView::Destruction look) {
    // Value 0 is the look of a girder with no destruction shown, and it prints as the word "none"
    // where an unknown value prints "?".
    static constexpr std::array<std::string_view, 5> Names{"none", "shards", "acid", "rust", "split"};
    return NameOf(Names, look);
}

std::string_view EquipmentTypeName(LevelObjects::Models::Collected::EquipmentType type) {
    // Ten names for the values 0 (Screw) to 9 (WormGear).
    static constexpr std::array<std::string_view, 10> Names{"Screw",     "Bolt",  "Gear",        "Bearing",  "BigGear",
                                                            "BevelGear", "Cross", "HelicalGear", "SpurGear", "WormGear"};
    return NameOf(Names, type);
}

std::string_view EquipmentCostName(LevelObjects::Models::Collected::EquipmentCost cost) {
    // Value 0 prints "?" just as an unknown value does; the named costs start at 1 with Iron.
    static constexpr std::array<std::string_view, 4> Names{"?", "Iron", "Brass", "Titanium"};
    return NameOf(Names, cost);
}

// A template, since meshes and materials alike are printed by their name(); a null pointer gives
// "none".
template <class T> std::string_view NameOrNone(const T* object) {
    return object != nullptr ? std::string_view(object->name()) : std::string_view("none");
}

bool FermaViewLine(const Views::FermaView* ferma, RecordLine& line) {
    if (ferma->Model == nullptr) return false;
    // The mesh counts as damaged when the holder shows the very same mesh object as DamagedMesh.
    // The null test on DamagedMesh has to come first: without it, a holder with no mesh and a view
    // with no damaged mesh would compare equal and print "damaged".
    const bool damaged = ferma->DamagedMesh != nullptr && ferma->MeshHolder != nullptr &&
                         ferma->MeshHolder->sharedMesh == ferma->DamagedMesh;
    line.Class = "FermaView";
    // Creation splitting needs both the switch and the effect object, so a view with the switch on
    // but no effect prints "no".
    line.Values.Keep("state {}, mesh {}, creation splitting {}, puffs {}, destruction {}",
                     HealthStateName(ferma->Model->State()), damaged ? "damaged" : "normal",
                     YesNo(ferma->SplittingCreationEnable && ferma->SplittingOfMatterDestruction != nullptr),
                     ferma->Puffs(), DestructionName(ferma->DestructionLook()));
    return true;
}

bool EquipmentViewLine(const Views::EquipmentView* loot, RecordLine& line) {
    // The view's model is looked up on the same scene object instead of through a field of the
    // view; without one there is no line.
    const auto* model = loot->sceneObject().GetComponent<LevelObjects::Models::Collected::EquipmentModel>();
    if (model == nullptr) return false;
    line.Class = "EquipmentView";
    // Type and cost come from the model, while mesh, material and visibility come from the view's
    // own parts. Reading both sides shows whether the view has taken on the look its model asks
    // for.
    line.Values.Keep(
        "type {}, cost {}, mesh {}, material {}, shown {}", EquipmentTypeName(model->mEquipmentType),
        EquipmentCostName(model->mCost),
        NameOrNone(loot->BodyMeshFilter != nullptr ? loot->BodyMeshFilter->sharedMesh : nullptr),
        NameOrNone(loot->BodyRenderer != nullptr ? loot->BodyRenderer->sharedMaterial() : nullptr),
        YesNo(loot->ModelRoot != nullptr && loot->ModelRoot->activeSelf()));
    return true;
}

bool ItemLookViewLine(const Views::ItemLookView* item, RecordLine& line) {
    // Three item views share this describer. The last branch takes whatever is neither of the two
    // chips, so a further kind of item view would print as QuestItemMapItemView until it gets a
    // branch of its own.
    if (RecordCast<Views::StoryChipView>(item) != nullptr)
        line.Class = "StoryChipView";
    else if (RecordCast<Views::CodeChipView>(item) != nullptr)
        line.Class = "CodeChipView";
    else
        line.Class = "QuestItemMapItemView";
    line.Values.Keep("look {}, shown {}", NameOrNone(item->LookTemplate()), YesNo(item->LookShown()));
    return true;
}

// The class name the line shows for a door view; the exit and entrance doors are door views of their own name.
std::string_view CoreType(LevelObjects::Models::Static::PropsCableCoreType type) {
    // The number is one less than the count of cores: 0 prints Single and 2 prints Three.
    static constexpr std::array<std::string_view, 3> Names{"Single", "Two", "Three"};
    return NameOf(Names, type);
}

std::string_view OffsetType(LevelObjects::Models::Static::PropsCableConnectorOffsetType type) {
    // Only two offsets have a name: 0 prints Normal, 1 prints Over, anything else "?".
    static constexpr std::array<std::string_view, 2> Names{"Normal", "Over"};
    return NameOf(Names, type);
}

std::string LampGroupName(Core::Gameplay::LampColorGroup group) {
    using Core::Gameplay::LampColorGroup;
    // A switch over the enumerators keeps the names right whatever their numbers are. There is no
    // default branch, so a compiler that checks switches can point out an enumerator that was
    // added but not named.
    switch (group) {
    case LampColorGroup::Red: return "Red";
    case LampColorGroup::Yellow: return "Yellow";
    case LampColorGroup::Green: return "Green";
    case LampColorGroup::BlueSky: return "BlueSky";
    case LampColorGroup::Blue: return "Blue";
    case LampColorGroup::White: return "White";
    case LampColorGroup::PastelYellow: return "PastelYellow";
    }
    // A group with no case prints as its plain number. This is why the function returns an owned
    // string: that text is made on the spot, unlike the fixed names elsewhere.
    return std::to_string(static_cast<int>(group));
}

// Gives "none" both for a missing holder and for a holder that has no mesh.
std::string_view MeshName(const Host::MeshFilter* holder) {
    const Host::Mesh* mesh = holder != nullptr ? holder->sharedMesh : nullptr;
    return mesh != nullptr ? std::string_view(mesh->name()) : std::string_view("none");
}

// Keeps the sign of a zero, unlike Three() further down.
NumbersText Point(const Host::Vector3& p) {
    return NumbersText{p.x, p.y, p.z};
}

// A missing object counts as not active, so the callers print it as "hidden".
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
void KeepLampLine(RecordLine& line, Core::Gameplay::LampColorGroup group, float seed,
                  const Host::Light* light, std::string_view glowName, const Effects::ColorSetter* glow) {
    // The two lamp views differ only in the word before the last colour ("halo" or "glass") and in
    // the setter it is read from. Without a light the colour is printed as none and the intensity
    // as 0.000; a missing glow setter leaves just its own colour out.
    line.Values.Keep("group {}, seed {:.3f}, light {}, intensity {:.3f}, {} {}", LampGroupName(group), seed,
                     light != nullptr ? Colour(light->color) : NumbersText::None(),
                     light != nullptr ? light->intensity : 0.0f, glowName,
                     glow != nullptr ? Colour(glow->Value()) : NumbersText::None());
}

bool PropsCableViewLine(const Views::PropsCableView* cable, RecordLine& line) {
    // Here and in the connector view the model field is CableModel, and a view without it yields
    // no line.
    if (cable->CableModel == nullptr) return false;
    line.Class = "PropsCableView";
    // The core type is what the model asks for; mesh and colour are what the view now shows.
    line.Values.Keep("core {}, mesh {}, colour {}", CoreType(cable->CableModel->mCoreType),
                     MeshName(cable->MeshHolder),
                     cable->ColorPart != nullptr ? Colour(cable->ColorPart->Value()) : NumbersText::None());
    return true;
}

bool PropsCableConnectorViewLine(const Views::PropsCableConnectorView* connector, RecordLine& line) {
    if (connector->CableModel == nullptr) return false;
    line.Class = "PropsCableConnectorView";
    // The root's local position is printed next to the offset type, so that a line shows whether
    // the shift belonging to that type was applied. A missing root gives none instead of a point.
    line.Values.Keep("offset {}, root at {}, mesh {}", OffsetType(connector->CableModel->mOffsetType),
                     connector->ModelRoot != nullptr ? Point(connector->ModelRoot->localPosition())
                                                     : NumbersText::None(),
                     MeshName(connector->MeshHolder));
    return true;
}

bool PropsLampViewLine(const Views::PropsLampView* lamp, RecordLine& line) {
    if (lamp->Model == nullptr) return false;
    line.Class = "PropsLampView";
    // Group and seed are read from the model; the light and the halo setter belong to the view.
    KeepLampLine(line, lamp->Model->GetColorGroup(), lamp->Model->ColorSeed(), lamp->LampLight, "halo",
                 lamp->HaloColor);
    return true;
}

bool PhysicalLampViewLine(const Views::PhysicalLampView* lamp, RecordLine& line) {
    if (lamp->Model == nullptr) return false;
    line.Class = "PhysicalLampView";
    KeepLampLine(line, lamp->Model->GetColorGroup(), lamp->Model->ColorSeed(), lamp->LampLight, "glass",
                 lamp->Lightwell);
    return true;
}

bool CaptionTableViewLine(const Views::CaptionTableView* caption, RecordLine& line) {
    if (caption->Model == nullptr) return false;
    line.Class = "CaptionTableView";
    // The text stands in quotes so that an empty one can still be seen: a caption that is not
    // shown prints as text "". The size is read from the caption part even then, and is 0.000 only
    // if the part is missing or its size is zero.
    line.Values.Keep("text \"{}\", size {:.3f}, picture {}",
                     caption->CaptionShown() ? std::string_view(caption->Caption->text) : std::string_view(),
                     caption->Caption != nullptr ? caption->Caption->characterSize : 0.0f,
                     ShownHidden(caption->PictureShown()));
    return true;
}

bool TerminalViewLine(const Views::TerminalView* terminal, RecordLine& line) {
    if (terminal->Model == nullptr) return false;
    line.Class = "TerminalView";
    // Status, screens and mouth are separate objects, each reported by its own active flag. The
    // turn-on count tells a terminal that was switched on once from one that was switched off and
    // on again in between.
    line.Values.Keep("status {}, screens {}, mouth {}, turn-ons {}",
                     ShownHidden(ActiveSelf(terminal->Status)), ShownHidden(ActiveSelf(terminal->Screens)),
                     ShownHidden(ActiveSelf(terminal->MouthRoot)), terminal->TurnOns());
    return true;
}

bool ProgrammerViewLine(const Views::ProgrammerView* programmer, RecordLine& line) {
    if (programmer->Model == nullptr) return false;
    // The clip is null when there is no animation part and also when the part plays nothing; both
    // print "none".
    const Host::AnimationClip* clip =
        programmer->ClipAnimation != nullptr ? programmer->ClipAnimation->playingClip() : nullptr;
    line.Class = "ProgrammerView";
    // Asks whether the sounds were heard, not whether they play now, so a short sound that ended
    // between two readings still shows in the line.
    line.Values.Keep("state {}, clip {}, prepare sound heard {}, work sound heard {}",
                     ProgrammingStateName(programmer->State()),
                     clip != nullptr ? std::string_view(clip->name()) : std::string_view("none"),
                     YesNo(Heard(programmer->PrepareSound)), YesNo(Heard(programmer->WorkSound)));
    return true;
}

bool SurveillanceCameraViewLine(const Views::SurveillanceCameraView* camera, RecordLine& line) {
    // Needs no model, so a camera view has a line whenever it is described.
    line.Class = "SurveillanceCameraView";
    line.Values.Keep("view point {}, turned {:.3f} degrees in {:.3f} s", Point(camera->mViewPoint),
                     camera->TurnedDegrees(), camera->TurningTime());
    return true;
}

std::string_view DoorClass(const Views::DoorViewBase& view) {
    // The finish and start doors are tested before DoorView because they are door views too: with
    // DoorView first, they would print under the general name. What matches none of the three
    // falls through to DoorViewEx.
    if (RecordCast<Views::FinishDoorView>(&view) != nullptr) return "FinishDoorView";
    if (RecordCast<Views::StartDoorView>(&view) != nullptr) return "StartDoorView";
    if (RecordCast<Views::DoorView>(&view) != nullptr) return "DoorView";
    return "DoorViewEx";
}

bool DoorValues(const Views::DoorViewBase* door, RecordLine& line) {
    const Views::DoorViewBase& view = *door;
    // The state starts at its zero value, which prints as Closed, and stays there for a door view
    // that is of neither type tested below.
    Portals::PortalStates state{};
    // The two door families hold models of different types, so the state is fetched by family.
    // Finish and start doors take the first branch through their base.
    if (const auto* portal = RecordCast<Views::DoorView>(&view)) {
        if (portal->Model == nullptr) return false;
        state = portal->Model->State();
    } else if (const auto* doorEx = RecordCast<Views::DoorViewEx>(&view)) {
        if (doorEx->Model == nullptr) return false;
        state = doorEx->Model->State();
    }
    line.Class = DoorClass(view);
    // The name and the time come from the same shown clip, so with no clip the line reads "clip
    // none at 0.000". The lamp's colour is printed even while the lamp is hidden.
    line.Values.Keep("state {}, clip {} at {:.3f}, lamp {} {}, sounds {}", PortalState(state),
                     ClipName(view.ShownClip()), ClipTime(view.ShownClip()), ShownHidden(view.LampShown()),
                     Colour(view.LampColor()), view.Sounds());
    return true;
}

std::string_view LiquidName(LevelObjects::Models::Static::LiquidType type) {
    static constexpr std::array<std::string_view, 2> Names{"Acid", "RadiationSubstance"};
    return NameOf(Names, type);
}

// "_Cuts" z minus w of each flow block, "-" for a block not cut yet.
PartText DrainCuts(const Views::DrainView& view) {
    PartText cuts("(");
    // The blocks keep their order, and a comma goes before each one but the first. Three blocks
    // with the second not cut give "(2.250, -, 0.500)", and an empty list gives "()".
    for (std::size_t i = 0; i < view.FlowProperties.size(); ++i) {
        if (i > 0) cuts.Append(", ");
        const Effects::CommonMaterialPropertyBlock* block = view.FlowProperties[i];
        const Effects::VectorParam* cut = nullptr;
        // The search does not stop at the first match, so if a block held "_Cuts" twice, the later
        // one would be printed.
        if (block != nullptr)
            for (const Effects::VectorParam& param : block->VectorParams())
                if (param.Name == "_Cuts") cut = &param;
        // With z at 3.5 and w at 1.25 the entry is 2.250. A null block and a block without the
        // parameter both end up as "-".
        if (cut != nullptr)
            cuts.Append("{:.3f}", cut->Value.z - cut->Value.w);
        else
            cuts.Append("-");
    }
    cuts.Append(")");
    return cuts;
}

bool DrainViewLine(const Views::DrainView* drain, RecordLine& line) {
    if (drain->Model == nullptr) return false;
    // The position is local to the cone's parent; a drain without a cone gets a default vector.
    const Host::Vector3 cone =
        drain->Cone != nullptr ? drain->Cone->transform().localPosition() : Host::Vector3();
    line.Class = "DrainView";
    // Flow length comes from the model and the shown segments from the view, which lets a reader
    // compare what flows with what is drawn.
    line.Values.Keep("liquid {}, flow {}, segments shown {}, cone at ({:.3f}, {:.3f}, {:.3f}), cuts {}",
                     LiquidName(drain->Model->GetLiquidType()), drain->Model->GetFlowLength(),
                     drain->SegmentsShown(), cone.x, cone.y, cone.z, DrainCuts(*drain));
    return true;
}

bool BurnerViewLine(const Views::BurnerView* burner, RecordLine& line) {
    if (burner->Model == nullptr) return false;
    line.Class = "BurnerView";
    // The model's working flag stands beside the amount and the sound, which belong to the view,
    // so one line shows whether flame and sound have followed the model.
    line.Values.Keep("working {}, amount {:.3f}, sound {}", YesNo(burner->Model->IsWork),
                     burner->AmountSetter != nullptr ? burner->AmountSetter->Value() : 0.0f,
                     burner->BurnSound != nullptr && burner->BurnSound->IsPlaying() ? "playing" : "stopped");
    return true;
}

bool DamagedWiresViewLine(const Views::DamagedWiresView* wires, RecordLine& line) {
    if (wires->Model == nullptr) return false;
    line.Class = "DamagedWiresView";
    // The amount is the setter's present value and may differ from what the live flag suggests
    // while it is still changing.
    line.Values.Keep("live {}, amount {:.3f}", YesNo(wires->Model->IsWork),
                     wires->AmountSetter != nullptr ? wires->AmountSetter->Value() : 0.0f);
    return true;
}

bool MineViewLine(const Views::MineView* mine, RecordLine& line) {
    line.Class = "MineView";
    // All values come from the view, so no model is asked for. The counts are totals, and the
    // period is the view's current setting, printed with three decimals.
    line.Values.Keep("steps {}, beeps {}, period {:.3f}, countdown {}", mine->Steps(), mine->Beeps(),
                     mine->BeepPeriod, YesNo(mine->CountdownRuns()));
    return true;
}

bool TeslaViewLine(const Views::TeslaView* tesla, RecordLine& line) {
    line.Class = "TeslaView";
    // The emitter number is the size of the view's list, not a count of those now striking.
    line.Values.Keep("strikes {}, emitters {}, charging at {:.3f}", tesla->Strikes(),
                     tesla->LightingEmitters.size(), tesla->ChargingClip().NormalizedTime());
    return true;
}

bool SpikesViewLine(const Views::SpikesView* spikes, RecordLine& line) {
    line.Class = "SpikesView";
    // Speed and length are printed together because both are needed to tell how long an attack
    // lasts on screen.
    line.Values.Keep("attacks {}, attack clip speed {:.3f} for length {:.3f}", spikes->Attacks(),
                     spikes->AttackClip().NormalizeSpeed(), spikes->AttackClip().Length());
    return true;
}

bool AerialPlatformViewLine(const Views::AerialPlatformView* aerial, RecordLine& line) {
    if (aerial->Model == nullptr) return false;
    line.Class = "AerialPlatformView";
    // Direction is the model's; the head angle and the turning flag are the view's. During a turn
    // the line can therefore name the new direction while the angle is still on its way.
    line.Values.Keep("direction {}, head angle {:.3f}, turning {}, clip {}, hum {}",
                     DirectionName(aerial->Model->GetDirection()), aerial->HeadAngle(),
                     YesNo(aerial->Turning()), ClipName(aerial->ShownClip()), Playing(aerial->WorkSound));
    return true;
}

bool JumperViewLine(const Views::JumperView* jumper, RecordLine& line) {
    line.Class = "JumperView";
    // The top edge of the renderer's local bounds, or 0 without a renderer. Next to the initial
    // top it shows how far the bounds have been changed: 1.500 against 1.000 means raised by half
    // a unit.
    const float top = jumper->BodyRenderer != nullptr ? jumper->BodyRenderer->localBounds().max().y : 0.0f;
    line.Values.Keep("clip {} at {:.3f}, bounds top {:.3f}, initial top {:.3f}",
                     ClipName(jumper->ShownClip()), ClipTime(jumper->ShownClip()), top,
                     jumper->InitialLocalBounds().max().y);
    return true;
}

bool TransporterViewLine(const Views::TransporterView* belt, RecordLine& line) {
    line.Class = "TransporterView";
    // No model is read: the belt is described by the value its setter holds and by its sound.
    line.Values.Keep("speed value {:.3f}, sound {}", SetterValue(belt->SpeedSetter),
                     Playing(belt->WorkingSound));
    return true;
}

bool TurnLedgeViewLine(const Views::TurnLedgeView* ledge, RecordLine& line) {
    if (ledge->Model == nullptr) return false;
    line.Class = "TurnLedgeView";
    // The clip is printed without a name, just by its time and speed, as the state already says
    // which way the ledge goes.
    line.Values.Keep("state {}, clip at {:.3f}, speed {:.3f}", TurnLedgeStateName(ledge->Model->State()),
                     ledge->Clip().NormalizedTime(), ledge->Clip().NormalizeSpeed());
    return true;
}

bool CrumblingBrickViewLine(const Views::CrumblingBrickView* brick, RecordLine& line) {
    line.Class = "CrumblingBrickView";
    // Until the brick breaks up, a negative cause prints "none". The group number is the size of
    // the view's fragment list, so it does not depend on how many have flown.
    line.Values.Keep("cause {}, groups {}, flown {}", CauseName(brick->Cause()),
                     brick->FragmentsAtDestruction.size(), brick->Flown());
    return true;
}

bool SpawnerViewLine(const Views::SpawnerView* spawner, RecordLine& line) {
    if (spawner->Model == nullptr) return false;
    line.Class = "SpawnerView";
    // The first value is the model's wish; tape speed and sound are the view's answer to it.
    line.Values.Keep("tape working {}, tape speed {:.3f}, sound {}", YesNo(spawner->Model->IsTapeWorking()),
                     SetterValue(spawner->TypeSpeedSetter), Playing(spawner->WorkingSound));
    return true;
}

bool ReducerViewLine(const Views::ReducerView* reducer, RecordLine& line) {
    if (reducer->Model == nullptr) return false;
    line.Class = "ReducerView";
    // The five speeds keep a fixed order: clutch, shafts A1, A2, B and C. A part that is not set
    // prints 0.000 in its place, so the positions do not shift.
    line.Values.Keep("state {}, speeds ({:.3f}, {:.3f}, {:.3f}, {:.3f}, {:.3f}), chain {:.3f}",
                     RepairStateName(reducer->Model->RepairStateValue()), Speed(reducer->Clutch),
                     Speed(reducer->ShaftA1), Speed(reducer->ShaftA2), Speed(reducer->ShaftB),
                     Speed(reducer->ShaftC), SetterValue(reducer->ChainSpeed));
    return true;
}

// Signed zeros print as zeros.
NumbersText Three(const Host::Vector3& v) {
    // Adding positive zero turns -0.0 into 0.0 and changes no other number, so an unmoved part
    // does not print "-0.000" in one run and "0.000" in another. A tiny negative such as -0.0001
    // still prints "-0.000". A build that lets the compiler ignore signed zeros could drop the
    // sum.
    return NumbersText{v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
}

std::string_view MobDestructionName(Views::MobDestruction look) {
    static constexpr std::array<std::string_view, 3> Names{"none", "acid", "fragments"};
    return NameOf(Names, look);
}

int AnimatorState(const Views::WalkerMobView& view) {
    // Reads the integer "state" from the animator; 0 without an animator, which cannot be told
    // from a real state 0.
    return view.Animator != nullptr ? view.Animator->GetInteger("state") : 0;
}

Host::Vector3 LocalPosition(const Host::Transform* part) {
    // A missing part gives a default vector, so the line keeps its shape.
    return part != nullptr ? part->localPosition() : Host::Vector3();
}

Host::Vector3 LocalScale(const Host::Transform* part) {
    // A missing part falls back to a scale of one, the scale that changes nothing; zeros would
    // look like a part shrunk away.
    return part != nullptr ? part->localScale() : Host::Vector3::one();
}

bool GaussViewLine(const Views::GaussView* gauss, RecordLine& line) {
    line.Class = "GaussView";
    // State and turning direction are read from the animator's own parameters, so they show what
    // the animation was told. Without an animator the line says state 0 and turnClockwise no.
    line.Values.Keep("state {}, turnClockwise {}, turns {}, shots {}, destruction {}", AnimatorState(*gauss),
                     YesNo(gauss->Animator != nullptr && gauss->Animator->GetBool("turnClockwise")),
                     gauss->Turns(), gauss->Shots(), MobDestructionName(gauss->Destruction()));
    return true;
}

bool CrusherViewLine(const Views::CrusherView* crusher, RecordLine& line) {
    line.Class = "CrusherView";
    // moveSpeedScale is an animator parameter as well and reads 0.000 without an animator.
    line.Values.Keep("state {}, footsteps {}, moveSpeedScale {:.3f}", AnimatorState(*crusher),
                     crusher->Footsteps(),
                     crusher->Animator != nullptr ? crusher->Animator->GetFloat("moveSpeedScale") : 0.0f);
    return true;
}

bool CopterViewLine(const Views::CopterView* copter, RecordLine& line) {
    line.Class = "CopterView";
    // Both values are running counts kept by the view; neither the model nor an animator is asked.
    line.Values.Keep("hits {}, turns {}", copter->Hits(), copter->Turns());
    return true;
}

bool PressViewLine(const Views::PressView* press, RecordLine& line) {
    if (press->Model == nullptr) return false;
    line.Class = "PressView";
    // The length is the model's, the rest follows from it in the view: the stock is scaled and
    // moved, the jaw moved. Printing them side by side shows whether the drawn parts match the
    // model. Vectors pass through Three() so that zeros have no sign.
    line.Values.Keep("length {:.3f}, mesh height {:.3f}, stock scale {}, stock at {}, jaw at {}, hits {}",
                     press->Model->CurrentLength(), press->MeshHeight(), Three(LocalScale(press->Stock)),
                     Three(LocalPosition(press->Stock)), Three(LocalPosition(press->Jaw)), press->Hits());
    return true;
}

bool ActuatorViewLine(const Views::ActuatorView* actuator, RecordLine& line) {
    if (actuator->Model == nullptr) return false;
    // The four numbers are the setter's current vector, or a default one when the view has no such
    // setter.
    const Host::Vector4 uv =
        actuator->ScrewUVController != nullptr ? actuator->ScrewUVController->Value() : Host::Vector4();
    line.Class = "ActuatorView";
    // Laid out like the press line, with the screw in place of the stock. The uv values get the
    // same added zero as in Three(), which takes three components and so cannot be used for them.
    line.Values.Keep(
        "length {:.3f}, screw height {:.3f}, scale {}, platform at {}, screw uv ({:.3f}, {:.3f}, "
        "{:.3f}, {:.3f})",
        actuator->Model->CurrentLength(), actuator->MeshHeight(), Three(LocalScale(actuator->Screw)),
        Three(LocalPosition(actuator->Platform)), uv.x + 0.0f, uv.y + 0.0f, uv.z + 0.0f, uv.w + 0.0f);
    return true;
}

std::string_view LookName(LevelObjects::Models::Mobs::LookState look) {
    // Seven names for the values 0 (Opening) to 6 (RegainControl).
    static constexpr std::array<std::string_view, 7> names{"Opening", "Closed",    "Idle",         "Angry",
                                                           "Searching", "LoseControl", "RegainControl"};
    return NameOf(names, look);
}

std::string_view CleanerDestructionName(Views::CleanerView::Destruction look) {
    static constexpr std::array<std::string_view, 3> names{"none", "acid", "fragments"};
    return NameOf(names, look);
}

bool LaserViewLine(const Views::LaserView* laser, RecordLine& line) {
    if (laser->Model == nullptr) return false;
    line.Class = "LaserView";
    // The model's gun angle comes first and the z rotation of the view's root second, so a root
    // that lags behind or was not set stands out; the latter prints 0.000.
    line.Values.Keep("gun angle {:.3f}, rotation z {:.3f}, work sound {}", laser->Model->GunAngle(),
                     laser->RotationRoot != nullptr ? laser->RotationRoot->localEulerAngles().z : 0.0f,
                     Playing(laser->WorkSound));
    return true;
}

bool LaserRayViewLine(const Views::LaserRayView* ray, RecordLine& line) {
    if (ray->Model == nullptr) return false;
    line.Class = "LaserRayView";
    // Segments are counted in the model and parts in the view. Hiding and pooled parts are listed
    // apart from those in use, which shows where parts go when the ray gets shorter.
    line.Values.Keep("segments {}, parts in use {}, hiding {}, pooled {}", ray->Model->Segments().size(),
                     ray->PartsInUse(), ray->Hiding(), ray->Pooled());
    return true;
}

bool CleanerViewLine(const Views::CleanerView* cleaner, RecordLine& line) {
    line.Class = "CleanerView";
    const Views::CleanerBrushRotation* brush = cleaner->BrushRotationEffect;
    // The brush speed comes from the clip cache of the brush effect and is 0.000 when the effect
    // is missing. No model is needed, so the line also appears for a cleaner without one.
    line.Values.Keep("brush speed {:.3f}, attacks {}, glow {:.3f}, destruction {}",
                     brush != nullptr ? brush->ClipCache().NormalizeSpeed() : 0.0f, cleaner->Attacks(),
                     cleaner->Glow(), CleanerDestructionName(cleaner->DestructionLook()));
    return true;
}

bool MagnetViewLine(const Views::MagnetView* magnet, RecordLine& line) {
    if (magnet->Model == nullptr) return false;
    line.Class = "MagnetView";
    // The width is taken from the model's local bounds. Arcs and rings are the lights active now,
    // 0 when the part is missing.
    line.Values.Keep("rolled {:.3f} over {:.3f}, width {:.3f}, arcs {}, rings {}, hum {}", magnet->Rolled(),
                     magnet->Distance(), magnet->Model->LocalBounds().Width(),
                     magnet->ElectricLights != nullptr ? magnet->ElectricLights->ActiveLightsCount() : 0,
                     magnet->ElectricRings != nullptr ? magnet->ElectricRings->ActiveLightsCount() : 0,
                     Playing(magnet->ElectricLightsSound));
    return true;
}

bool EyesViewLine(const Views::EyesView* eyes, RecordLine& line) {
    line.Class = "EyesView";
    // A look is named only while one is shown; otherwise the last value of Look() is hidden behind
    // "none". The target is a yes-or-no question to the view, printed as "hero" or "none".
    line.Values.Keep("look {}, clip {}, target {}", eyes->LookShown() ? LookName(eyes->Look()) : "none",
                     eyes->PlayedClip().empty() ? "none" : eyes->PlayedClip(),
                     eyes->HasTarget() ? "hero" : "none");
    return true;
}

std::string_view ShotDamageName(Core::ShotDamage damage) {
    // Indexed from the smallest damage up: 0 prints OneQuarter, 2 prints One.
    static constexpr std::array<std::string_view, 3> Names{"OneQuarter", "Half", "One"};
    return NameOf(Names, damage);
}

bool GarbageBriquetteViewLine(const Views::GarbageBriquetteView* briquette, RecordLine& line) {
    line.Class = "GarbageBriquetteView";
    // Four totals kept by the view, with no model involved. Puffs and particles are separate
    // numbers, so neither can be worked out from the other in the line.
    line.Values.Keep("hits {}, puffs {}, particles {}, landings {}", briquette->Hits(), briquette->Puffs(),
                     briquette->Particles(), briquette->Landings());
    return true;
}

bool CoilViewLine(const Views::CoilView* coil, RecordLine& line) {
    line.Class = "CoilView";
    // The rolled value and the distance are printed together, so that the turning can be checked
    // against the path and the radius.
    line.Values.Keep("rolled {:.3f} over {:.3f}, radius {:.3f}", coil->Rolled(), coil->Distance(),
                     coil->Radius);
    return true;
}

bool BallLightingViewLine(const Views::BallLightingView* ball, RecordLine& line) {
    if (ball->Model == nullptr) return false;
    line.Class = "BallLightingView";
    // The speed factor is the model's; the emitted count, the emitting time and the last lifetime
    // are the view's. Count over time gives the mean rate: 30 in 1.500 s is 20 a second.
    line.Values.Keep("emitted {} over {:.3f} s, speed factor {:.3f}, lifetime {:.3f}", ball->Emitted(),
                     ball->EmittingTime(), ball->Model->SpeedCorrectionValue(), ball->LastLifetime());
    return true;
}

bool CockroachViewLine(const Views::CockroachView* cockroach, RecordLine& line) {
    if (cockroach->Model == nullptr) return false;
    // Both name lists are local as no other describer uses them. They too are indexed by the
    // enum's number, so a status of 2 prints "?".
    static constexpr std::array<std::string_view, 2> Statuses{"Run", "Wait"};
    static constexpr std::array<std::string_view, 3> Types{"Normal", "Acid", "Radiation"};
    line.Class = "CockroachView";
    // The glow is reported apart from the type, since the view decides on it itself.
    line.Values.Keep("status {}, clip {}, type {}, glow {}", NameOf(Statuses, cockroach->Model->Status()),
                     ClipName(cockroach->ShownClip()), NameOf(Types, cockroach->Model->GetCockroachType()),
                     cockroach->GlowOn() ? "on" : "off");
    return true;
}

bool GaussBulletViewLine(const Views::GaussBulletView* slug, RecordLine& line) {
    if (slug->Model == nullptr) return false;
    line.Class = "GaussBulletView";
    // The distance covered is the model's; opacity and emitting describe the trail. They are kept
    // apart because a trail can stop emitting while it is still visible.
    line.Values.Keep("distance {:.3f}, trail opacity {:.3f}, trail emitting {}",
                     slug->Model->CoveredDistance(), slug->TrailOpacity(), YesNo(slug->TrailEmitting()));
    return true;
}

bool CableBulletViewLine(const Views::CableBulletView* spark, RecordLine& line) {
    if (spark->Model == nullptr) return false;
    const Effects::ColorParam* colour = nullptr;
    // As in DrainCuts(), the loop runs to the end and the last "_Color" wins. The pointer leads
    // into the property block's own list and is used at once, before that list can change.
    if (spark->BodyPropertyBlock != nullptr)
        for (const Effects::ColorParam& param : spark->BodyPropertyBlock->ColorParams())
            if (param.Name == "_Color") colour = &param;
    line.Class = "CableBulletView";
    // One axis stands for the whole scale, so an uneven scale would not show here. Without a body
    // the scale is 0.000, and without a "_Color" parameter the colour is none.
    line.Values.Keep("damage {}, scale {:.3f}, colour {}", ShotDamageName(spark->Model->ShotDamage()),
                     spark->Body != nullptr ? spark->Body->localScale().x : 0.0f,
                     colour != nullptr ? Colour(colour->Value) : NumbersText::None());
    return true;
}

bool AcidBulletViewLine(const Views::AcidBulletView* drop, RecordLine& line) {
    if (drop->Model == nullptr) return false;
    line.Class = "AcidBulletView";
    // The grow state is the model's, the scale is the x axis of the drawn body, so the two can be
    // compared as the drop grows.
    line.Values.Keep("grow {:.3f}, scale {:.3f}, tail height {:.3f}", drop->Model->GetGrowState(),
                     drop->Body != nullptr ? drop->Body->transform().localScale().x : 0.0f,
                     drop->TailHeight());
    return true;
}

} // namespace ViewRecordsText

namespace ViewRecordsText {

bool GateViewLine(const Views::GateView* gate, RecordLine& line) {
    // A gate view reaches its model through Portal(), which may be null; the same holds for the
    // side-opening doors below.
    if (gate->Portal() == nullptr) return false;
    // Any gate that is not a Gate1View is printed as Gate2View, so a third gate type would need a
    // test of its own.
    line.Class = dynamic_cast<const Views::Gate1View*>(gate) != nullptr ? "Gate1View" : "Gate2View";
    // The time is that of the opening clip even if another clip is named as shown, so name and
    // time need not belong together as they do for the other doors.
    line.Values.Keep("state {}, clip {}, opening at {:.3f}, sounds {}", PortalState(gate->Portal()->State()),
                     ClipName(gate->ShownClip()), gate->OpeningClipTime(), gate->Sounds());
    return true;
}

bool SideOpeningDoorViewLine(const Views::SideOpeningDoorView* side, RecordLine& line) {
    if (side->Portal() == nullptr) return false;
    // Works like the gates: MegaDoorView is tested for, and whatever else arrives here is called
    // TunnelDoorView.
    line.Class = RecordCast<Views::MegaDoorView>(side) != nullptr ? "MegaDoorView" : "TunnelDoorView";
    // The state value is the view's own number for the door's progress. It is printed with the
    // portal's state, so a door stuck between two states can be seen.
    line.Values.Keep("state {}, stateValue {:.3f}, sounds {}", PortalState(side->Portal()->State()),
                     side->StateValue(), side->Sounds());
    return true;
}

bool LeverViewLine(const Views::LeverView* lever, RecordLine& line) {
    if (lever->Model == nullptr) return false;
    line.Class = "LeverView";
    // With no clip shown the middle part reads "clip none at 0.000".
    line.Values.Keep("state {}, clip {} at {:.3f}, sounds {}", LeverState(lever->Model->State()),
                     ClipName(lever->ShownClip()), ClipTime(lever->ShownClip()), lever->Sounds());
    return true;
}

bool ButtonViewLine(const Views::ButtonView* button, RecordLine& line) {
    line.Class = "ButtonView";
    // Presses and sounds are counted separately, so a press without a sound shows as two different
    // numbers.
    line.Values.Keep("presses {}, sounds {}", button->Presses(), button->Sounds());
    return true;
}

bool KeyholeViewLine(const Views::KeyholeView* keyhole, RecordLine& line) {
    if (keyhole->Model == nullptr) return false;
    line.Class = "KeyholeView";
    // The key is the object now in the slot. The number of keys made is a total, so it can be
    // above zero while the slot prints "none".
    line.Values.Keep("state {}, key {}, keys made {}, sounds {}", KeyholeState(keyhole->Model->State()),
                     keyhole->KeyInSlot() != nullptr ? "shown" : "none", keyhole->KeysMade(),
                     keyhole->Sounds());
    return true;
}

bool SensorViewLine(const Views::SensorView* sensor, RecordLine& line) {
    if (sensor->Model == nullptr) return false;
    // The clip is null when the sensor has no press sound and also when that sound has no clip;
    // both print "none".
    const Host::AudioClip* sound = sensor->PressSound != nullptr ? sensor->PressSound->Clip() : nullptr;
    line.Class = "SensorView";
    line.Values.Keep("pressed {}, clip {}, sound clip {}, sounds {}",
                     sensor->Model->IsPressed() ? "yes" : "no", ClipName(sensor->ShownClip()),
                     sound != nullptr ? std::string_view(sound->name()) : std::string_view("none"),
                     sensor->Sounds());
    return true;
}

bool LampViewLine(const Views::LampView* lamp, RecordLine& line) {
    line.Class = "LampView";
    // The colour is printed even when the halo is hidden, so a change of colour in the dark is not
    // lost.
    line.Values.Keep("halo {}, colour {}", ShownHidden(lamp->HaloShown()), Colour(lamp->Colour()));
    return true;
}

} // namespace ViewRecordsText

namespace ViewRecordsText {

// In the order the lines were looked for: the doors and devices, the props, the hazards, what carries the hero,
// the turning mobs, the mobs that draw their look, the small mobs and shots, the girders and the loot.
constexpr RecordDescriber ViewDescribers[] = {
    Describing<Views::DoorViewBase, &DoorValues>(0),
    Describing<Views::GateView, &GateViewLine>(0),
    Describing<Views::SideOpeningDoorView, &SideOpeningDoorViewLine>(0),
    Describing<Views::LeverView, &LeverViewLine>(0),
    Describing<Views::ButtonView, &ButtonViewLine>(0),
    Describing<Views::KeyholeView, &KeyholeViewLine>(0),
    Describing<Views::SensorView, &SensorViewLine>(0),
    Describing<Views::LampView, &LampViewLine>(0),
    Describing<Views::PropsCableView, &PropsCableViewLine>(1),
    Describing<Views::PropsCableConnectorView, &PropsCableConnectorViewLine>(1),
    Describing<Views::PropsLampView, &PropsLampViewLine>(1),
    Describing<Views::PhysicalLampView, &PhysicalLampViewLine>(1),
    Describing<Views::CaptionTableView, &CaptionTableViewLine>(1),
    Describing<Views::TerminalView, &TerminalViewLine>(1),
    Describing<Views::ProgrammerView, &ProgrammerViewLine>(1),
    Describing<Views::SurveillanceCameraView, &SurveillanceCameraViewLine>(1),
    Describing<Views::DrainView, &DrainViewLine>(2),
    Describing<Views::BurnerView, &BurnerViewLine>(2),
    Describing<Views::DamagedWiresView, &DamagedWiresViewLine>(2),
    Describing<Views::MineView, &MineViewLine>(2),
    Describing<Views::TeslaView, &TeslaViewLine>(2),
    Describing<Views::SpikesView, &SpikesViewLine>(2),
    Describing<Views::AerialPlatformView, &AerialPlatformViewLine>(3),
    Describing<Views::JumperView, &JumperViewLine>(3),
    Describing<Views::TransporterView, &TransporterViewLine>(3),
    Describing<Views::TurnLedgeView, &TurnLedgeViewLine>(3),
    Describing<Views::CrumblingBrickView, &CrumblingBrickViewLine>(3),
    Describing<Views::SpawnerView, &SpawnerViewLine>(3),
    Describing<Views::ReducerView, &ReducerViewLine>(3),
    Describing<Views::GaussView, &GaussViewLine>(4),
    Describing<Views::CrusherView, &CrusherViewLine>(4),
    Describing<Views::CopterView, &CopterViewLine>(4),
    Describing<Views::PressView, &PressViewLine>(4),
    Describing<Views::ActuatorView, &ActuatorViewLine>(4),
    Describing<Views::LaserView, &LaserViewLine>(5),
    Describing<Views::LaserRayView, &LaserRayViewLine>(5),
    Describing<Views::CleanerView, &CleanerViewLine>(5),
    Describing<Views::MagnetView, &MagnetViewLine>(5),
    Describing<Views::EyesView, &EyesViewLine>(5),
    Describing<Views::GarbageBriquetteView, &GarbageBriquetteViewLine>(6),
    Describing<Views::CoilView, &CoilViewLine>(6),
    Describing<Views::BallLightingView, &BallLightingViewLine>(6),
    Describing<Views::CockroachView, &CockroachViewLine>(6),
    Describing<Views::GaussBulletView, &GaussBulletViewLine>(6),
    Describing<Views::CableBulletView, &CableBulletViewLine>(6),
    Describing<Views::AcidBulletView, &AcidBulletViewLine>(6),
    Describing<Views::FermaView, &FermaViewLine>(7),
    Describing<Views::EquipmentView, &EquipmentViewLine>(7),
    Describing<Views::ItemLookView, &ItemLookViewLine>(7),
};

} // namespace ViewRecordsText

std::span<const RecordDescriber> ViewRecords::Describers() {
    // The span refers to a constant array that lives as long as the program, so callers may keep
    // it.
    return ViewRecordsText::ViewDescribers;
}

bool ViewRecords::Describe(const Host::SceneComponent& component, std::string& className, std::string& values) {
    // Describes one component on demand from the same table, giving the class name and the values
    // as separate strings.
    return DescribeRecorded(component, Describers(), className, values);
}

int ViewRecords::KindOf(const Host::SceneComponent& component) {
    // A model's ports are secondary parts of it but no views: they never have a line, and a level has many.
    if (RecordCast<LevelObjects::Models::Common::Port>(&component) != nullptr) return -1;
    // The three views named here are followed whether or not they count as secondary parts. A new
    // view type has to be secondary or be added to this test; an entry in the describer table
    // alone does not make it followed.
    const bool followed = RecordCast<LevelObjects::Models::Common::ISecondary>(&component) != nullptr ||
                          RecordCast<LevelObjects::Views::SurveillanceCameraView>(&component) != nullptr ||
                          RecordCast<LevelObjects::Views::LaserRayView>(&component) != nullptr ||
                          RecordCast<LevelObjects::Views::EyesView>(&component) != nullptr;
    // There is one kind, 0, for all followed views; -1 marks a component that is not followed.
    return followed ? 0 : -1;
}

void ViewRecords::Refresh(const Host::Scene* scene, const RecordMoment& now) {
    // Entries already held are brought up to date first, before the test for a scene, so they are
    // refreshed even when there is no scene to search. Views found by the tracking below join
    // after that.
    RefreshRecorded(mEntries, now);
    if (scene == nullptr) return;
    // The tracker takes a list of scenes, so the one scene is wrapped in a list of length 1;
    // assigning replaces the scene of the call before.
    mScenes.assign(1, scene);
    mCandidates.Track(mEntries, mScenes);
}

void ViewRecords::Print(std::ostream& out) const {
    // Prints the entries as the last Refresh() left them, under the word "view"; it does not read
    // the scene again.
    PrintRecorded(out, "view", mEntries);
}

} // namespace Assets::Scripts::DevTools
