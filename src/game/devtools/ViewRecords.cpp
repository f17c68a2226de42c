#include "game/devtools/EffectsReport.h"

#include "game/effects/AnimationClipCache.h"
#include "game/core/progress/ProgressEnums.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/effects/RotateEffect.h"
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/mechanisms/MovePlatformModels.h"
#include "game/levelobjects/models/static/mechanisms/SpawnerModel.h"
#include "game/levelobjects/models/static/mechanisms/TurnLedgeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/SensorModel.h"
#include "game/levelobjects/views/DeviceViews.h"
#include "game/levelobjects/views/DoorViews.h"
#include "game/levelobjects/views/MachineViews.h"
#include "game/levelobjects/views/PlatformViews.h"
#include "game/levelobjects/views/PortalViews.h"
#include "host/audio/AudioClip.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/render/SkinnedMeshRenderer.h"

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

// The lines of the views of what carries the hero and of the repairable machines.
bool MechanismValues(const Host::SceneComponent& component, std::string& className, std::string& values) {
    if (const auto* aerial = dynamic_cast<const Views::AerialPlatformView*>(&component)) {
        if (aerial->Model == nullptr) return false;
        className = "AerialPlatformView";
        values = fmt::format("direction {}, head angle {:.3f}, turning {}, clip {}, hum {}",
                             DirectionName(aerial->Model->GetDirection()), aerial->HeadAngle(),
                             YesNo(aerial->Turning()), ClipName(aerial->ShownClip()), Playing(aerial->WorkSound));
        return true;
    }
    if (const auto* jumper = dynamic_cast<const Views::JumperView*>(&component)) {
        className = "JumperView";
        const float top = jumper->BodyRenderer != nullptr ? jumper->BodyRenderer->localBounds().max().y : 0.0f;
        values = fmt::format("{}, bounds top {:.3f}, initial top {:.3f}", ClipAt(jumper->ShownClip()), top,
                             jumper->InitialLocalBounds().max().y);
        return true;
    }
    if (const auto* belt = dynamic_cast<const Views::TransporterView*>(&component)) {
        className = "TransporterView";
        values = fmt::format("speed value {:.3f}, sound {}", SetterValue(belt->SpeedSetter), Playing(belt->WorkingSound));
        return true;
    }
    if (const auto* ledge = dynamic_cast<const Views::TurnLedgeView*>(&component)) {
        if (ledge->Model == nullptr) return false;
        className = "TurnLedgeView";
        values = fmt::format("state {}, clip at {:.3f}, speed {:.3f}", TurnLedgeStateName(ledge->Model->State()),
                             ledge->Clip().NormalizedTime(), ledge->Clip().NormalizeSpeed());
        return true;
    }
    if (const auto* brick = dynamic_cast<const Views::CrumblingBrickView*>(&component)) {
        className = "CrumblingBrickView";
        values = fmt::format("cause {}, groups {}, flown {}", CauseName(brick->Cause()),
                             brick->FragmentsAtDestruction.size(), brick->Flown());
        return true;
    }
    if (const auto* spawner = dynamic_cast<const Views::SpawnerView*>(&component)) {
        if (spawner->Model == nullptr) return false;
        className = "SpawnerView";
        values = fmt::format("tape working {}, tape speed {:.3f}, sound {}", YesNo(spawner->Model->IsTapeWorking()),
                             SetterValue(spawner->TypeSpeedSetter), Playing(spawner->WorkingSound));
        return true;
    }
    if (const auto* reducer = dynamic_cast<const Views::ReducerView*>(&component)) {
        if (reducer->Model == nullptr) return false;
        className = "ReducerView";
        values = fmt::format("state {}, speeds ({:.3f}, {:.3f}, {:.3f}, {:.3f}, {:.3f}), chain {:.3f}",
                             RepairStateName(reducer->Model->RepairStateValue()), Speed(reducer->Clutch),
                             Speed(reducer->ShaftA1), Speed(reducer->ShaftA2), Speed(reducer->ShaftB),
                             Speed(reducer->ShaftC), SetterValue(reducer->ChainSpeed));
        return true;
    }
    return false;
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
    return MechanismValues(component, className, values);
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
