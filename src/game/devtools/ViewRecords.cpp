#include "game/devtools/EffectsReport.h"

#include "game/effects/AnimationClipCache.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/models/static/interactive/SensorModel.h"
#include "game/levelobjects/views/CollectibleViews.h"
#include "game/levelobjects/views/DeviceViews.h"
#include "game/levelobjects/views/DoorViews.h"
#include "game/levelobjects/views/FermaView.h"
#include "game/levelobjects/views/PortalViews.h"
#include "host/audio/AudioClip.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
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

std::string Colour(const Host::Color& c) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

std::string_view ClipName(const Effects::AnimationClipCache* cache) {
    return cache != nullptr && !cache->Name().empty() ? std::string_view(cache->Name()) : std::string_view("none");
}

std::string ClipAt(const Effects::AnimationClipCache* cache) {
    return fmt::format("clip {} at {:.3f}", ClipName(cache), cache != nullptr ? cache->NormalizedTime() : 0.0f);
}

const char* ShownHidden(bool shown) {
    return shown ? "shown" : "hidden";
}

const char* YesNoText(bool value) {
    return value ? "yes" : "no";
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

template <class T> std::string NameOrNone(const T* object) {
    return object != nullptr ? object->name() : std::string("none");
}

bool GirderAndLootValues(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* ferma = dynamic_cast<const Views::FermaView*>(&component)) {
        if (ferma->Model == nullptr) return false;
        const bool damaged = ferma->DamagedMesh != nullptr && ferma->MeshHolder != nullptr &&
                             ferma->MeshHolder->sharedMesh == ferma->DamagedMesh;
        className = "FermaView";
        values = fmt::format("state {}, mesh {}, creation splitting {}, puffs {}, destruction {}",
                             HealthStateName(ferma->Model->State()), damaged ? "damaged" : "normal",
                             YesNoText(ferma->SplittingCreationEnable && ferma->SplittingOfMatterDestruction != nullptr),
                             ferma->Puffs(), DestructionName(ferma->DestructionLook()));
        return true;
    }
    if (const auto* loot = dynamic_cast<const Views::EquipmentView*>(&component)) {
        const auto* model = loot->sceneObject().GetComponent<LevelObjects::Models::Collected::EquipmentModel>();
        if (model == nullptr) return false;
        className = "EquipmentView";
        values = fmt::format("type {}, cost {}, mesh {}, material {}, shown {}",
                             EquipmentTypeName(model->mEquipmentType), EquipmentCostName(model->mCost),
                             NameOrNone(loot->BodyMeshFilter != nullptr ? loot->BodyMeshFilter->sharedMesh : nullptr),
                             NameOrNone(loot->BodyRenderer != nullptr ? loot->BodyRenderer->sharedMaterial() : nullptr),
                             YesNoText(loot->ModelRoot != nullptr && loot->ModelRoot->activeSelf()));
        return true;
    }
    if (const auto* item = dynamic_cast<const Views::ItemLookView*>(&component)) {
        if (dynamic_cast<const Views::StoryChipView*>(item) != nullptr)
            className = "StoryChipView";
        else if (dynamic_cast<const Views::CodeChipView*>(item) != nullptr)
            className = "CodeChipView";
        else
            className = "QuestItemMapItemView";
        values = fmt::format("look {}, shown {}", NameOrNone(item->LookTemplate()), YesNoText(item->LookShown()));
        return true;
    }
    return false;
}

// The class name the line shows for a door view; the exit and entrance doors are door views of their own name.
std::string_view DoorClass(const Views::DoorViewBase& view) {
    if (dynamic_cast<const Views::FinishDoorView*>(&view) != nullptr) return "FinishDoorView";
    if (dynamic_cast<const Views::StartDoorView*>(&view) != nullptr) return "StartDoorView";
    if (dynamic_cast<const Views::DoorView*>(&view) != nullptr) return "DoorView";
    return "DoorViewEx";
}

bool DoorValues(const Views::DoorViewBase& view, std::string& className, std::string& values) {
    Portals::PortalStates state{};
    if (const auto* portal = dynamic_cast<const Views::DoorView*>(&view)) {
        if (portal->Model == nullptr) return false;
        state = portal->Model->State();
    } else if (const auto* door = dynamic_cast<const Views::DoorViewEx*>(&view)) {
        if (door->Model == nullptr) return false;
        state = door->Model->State();
    }
    className = DoorClass(view);
    values = fmt::format("state {}, {}, lamp {} {}, sounds {}", PortalState(state), ClipAt(view.ShownClip()),
                         ShownHidden(view.LampShown()), Colour(view.LampColor()), view.Sounds());
    return true;
}

} // namespace ViewRecordsText

bool ViewRecords::Describe(const Host::SceneComponent& component, std::string& className, std::string& values) {
    using namespace ViewRecordsText;
    if (const auto* door = dynamic_cast<const Views::DoorViewBase*>(&component))
        return DoorValues(*door, className, values);
    if (const auto* gate = dynamic_cast<const Views::GateView*>(&component)) {
        if (gate->Portal() == nullptr) return false;
        className = dynamic_cast<const Views::Gate1View*>(gate) != nullptr ? "Gate1View" : "Gate2View";
        values = fmt::format("state {}, clip {}, opening at {:.3f}, sounds {}", PortalState(gate->Portal()->State()),
                             ClipName(gate->ShownClip()), gate->OpeningClipTime(), gate->Sounds());
        return true;
    }
    if (const auto* side = dynamic_cast<const Views::SideOpeningDoorView*>(&component)) {
        if (side->Portal() == nullptr) return false;
        className = dynamic_cast<const Views::MegaDoorView*>(side) != nullptr ? "MegaDoorView" : "TunnelDoorView";
        values = fmt::format("state {}, stateValue {:.3f}, sounds {}", PortalState(side->Portal()->State()),
                             side->StateValue(), side->Sounds());
        return true;
    }
    if (const auto* lever = dynamic_cast<const Views::LeverView*>(&component)) {
        if (lever->Model == nullptr) return false;
        className = "LeverView";
        values = fmt::format("state {}, {}, sounds {}", LeverState(lever->Model->State()), ClipAt(lever->ShownClip()),
                             lever->Sounds());
        return true;
    }
    if (const auto* button = dynamic_cast<const Views::ButtonView*>(&component)) {
        className = "ButtonView";
        values = fmt::format("presses {}, sounds {}", button->Presses(), button->Sounds());
        return true;
    }
    if (const auto* keyhole = dynamic_cast<const Views::KeyholeView*>(&component)) {
        if (keyhole->Model == nullptr) return false;
        className = "KeyholeView";
        values = fmt::format("state {}, key {}, keys made {}, sounds {}", KeyholeState(keyhole->Model->State()),
                             keyhole->KeyInSlot() != nullptr ? "shown" : "none", keyhole->KeysMade(),
                             keyhole->Sounds());
        return true;
    }
    if (const auto* sensor = dynamic_cast<const Views::SensorView*>(&component)) {
        if (sensor->Model == nullptr) return false;
        const Host::AudioClip* sound = sensor->PressSound != nullptr ? sensor->PressSound->Clip() : nullptr;
        className = "SensorView";
        values = fmt::format("pressed {}, clip {}, sound clip {}, sounds {}", sensor->Model->IsPressed() ? "yes" : "no",
                             ClipName(sensor->ShownClip()), sound != nullptr ? sound->name() : std::string("none"),
                             sensor->Sounds());
        return true;
    }
    if (const auto* lamp = dynamic_cast<const Views::LampView*>(&component)) {
        className = "LampView";
        values = fmt::format("halo {}, colour {}", ShownHidden(lamp->HaloShown()), Colour(lamp->Colour()));
        return true;
    }
    return GirderAndLootValues(component, className, values);
}

void ViewRecords::Refresh(const Host::Scene* scene, const std::string& now) {
    RefreshRecorded(mEntries, now, &Describe);
    if (scene == nullptr) return;
    for (Host::SceneComponent* component : scene->FindComponents<Host::SceneComponent>())
        if (dynamic_cast<const LevelObjects::Models::Common::ISecondary*>(component) != nullptr)
            TrackRecorded(mEntries, *component, &Describe);
}

void ViewRecords::Print(std::ostream& out) const {
    PrintRecorded(out, "view", mEntries);
}

} // namespace Assets::Scripts::DevTools
