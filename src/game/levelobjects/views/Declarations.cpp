/*
 * Enters the level object views into one class table, by calling each class's static Declare in
 * turn. A Declare that is called names its class and ties field names to members, so no view
 * object has to exist at this point. The function keeps no state of its own and returns nothing;
 * the filled table is its whole result. A new view needs both its header above and a call in the
 * list.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/views/DeviceViews.h"
#include "game/levelobjects/views/DoorViews.h"
#include "game/levelobjects/views/FatBotView.h"
#include "game/levelobjects/views/CollectibleViews.h"
#include "game/levelobjects/views/FermaView.h"
#include "game/levelobjects/views/HazardViews.h"
#include "game/levelobjects/views/GroundAround.h"
#include "game/levelobjects/views/HeroView.h"
#include "game/levelobjects/views/HeroViewChillingVariantsChanger.h"
#include "game/levelobjects/views/LiquidViews.h"
#include "game/levelobjects/views/MachineViews.h"
#include "game/levelobjects/views/MobViews.h"
#include "game/levelobjects/views/CleanerViews.h"
#include "game/levelobjects/views/EyesView.h"
#include "game/levelobjects/views/LaserViews.h"
#include "game/levelobjects/views/MagnetViews.h"
#include "game/levelobjects/views/ObserverViews.h"
#include "game/levelobjects/views/PlatformViews.h"
#include "game/levelobjects/views/PortalViews.h"
#include "game/levelobjects/views/PressViews.h"
#include "game/levelobjects/views/ProjectileViews.h"
#include "game/levelobjects/views/PropViews.h"
#include "game/levelobjects/views/SecretView.h"
#include "game/levelobjects/views/SmallMobViews.h"
#include "game/levelobjects/views/TerminalViews.h"
#include "game/levelobjects/views/TeslaView.h"
#include "game/levelobjects/views/TurningMobViews.h"
#include "game/levelobjects/views/items/FermaGunViewItem.h"
#include "game/levelobjects/views/items/HelmViewItem.h"
#include "game/levelobjects/views/items/ViewItem.h"

namespace Assets::Scripts {

// Each class stands here once; a second call would enter the same name into the table again.
// Nothing here checks that the list is complete, so a view left out still compiles and is simply
// not declared by this function.
void DeclareViews(ClassTable& table) {
    LevelObjects::Views::GroundAround::Declare(table);
    LevelObjects::Views::HeroView::Declare(table);
    LevelObjects::Views::HeroViewChillingVariantsChanger::Declare(table);
    // Static members are inherited in C++. If a view in this list derived from another and had no
    // Declare of its own, its line would still compile but run the base's Declare, entering the
    // base's name twice and its own not at all. Give every new derived view its own Declare.
    LevelObjects::Views::DoorViewBase::Declare(table);
    LevelObjects::Views::DoorView::Declare(table);
    LevelObjects::Views::FinishDoorView::Declare(table);
    LevelObjects::Views::StartDoorView::Declare(table);
    LevelObjects::Views::DoorViewEx::Declare(table);
    LevelObjects::Views::GateView::Declare(table);
    LevelObjects::Views::Gate1View::Declare(table);
    LevelObjects::Views::Gate2View::Declare(table);
    LevelObjects::Views::SideOpeningDoorView::Declare(table);
    LevelObjects::Views::MegaDoorView::Declare(table);
    LevelObjects::Views::TunnelDoorView::Declare(table);
    LevelObjects::Views::TunnelView::Declare(table);
    LevelObjects::Views::TubeView::Declare(table);
    // From here to KeyView, and again for the lamp, sensor, cabinet and chip reader, the fields
    // entered are the model, the parts to drive and their clips or sounds. Subscriptions, clip
    // caches and counters are not entered, as the views set them up while running.
    LevelObjects::Views::ButtonView::Declare(table);
    LevelObjects::Views::LeverView::Declare(table);
    // The key shown inside a keyhole, which KeyholeView instantiates from its KeyTemplate field.
    // It has no model field, since the keyhole colours it.
    LevelObjects::Views::KeyViewInKeyhole::Declare(table);
    LevelObjects::Views::KeyholeView::Declare(table);
    // The key with a KeyModel of its own, from which it takes its colour; not to be confused with
    // KeyViewInKeyhole above.
    LevelObjects::Views::KeyView::Declare(table);
    // Both state colours are entered as fields, so the red and green of a lamp are data and not
    // fixed in its handler.
    LevelObjects::Views::LampView::Declare(table);
    LevelObjects::Views::SensorView::Declare(table);
    LevelObjects::Views::TubeSensorView::Declare(table);
    LevelObjects::Views::WiringCabinetView::Declare(table);
    LevelObjects::Views::StoryChipReaderView::Declare(table);
    LevelObjects::Views::TerminalView::Declare(table);
    LevelObjects::Views::ProgrammerView::Declare(table);
    LevelObjects::Views::CaptionTableView::Declare(table);
    LevelObjects::Views::PropsCableView::Declare(table);
    LevelObjects::Views::PropsCableConnectorView::Declare(table);
    LevelObjects::Views::PropsLampView::Declare(table);
    LevelObjects::Views::PhysicalLampView::Declare(table);
    LevelObjects::Views::PropsModelColorView::Declare(table);
    LevelObjects::Views::SurveillanceCameraView::Declare(table);
    LevelObjects::Views::SecretView::Declare(table);
    LevelObjects::Views::ObserverFrontView::Declare(table);
    LevelObjects::Views::ObserverSideView::Declare(table);
    LevelObjects::Views::ViewItem::Declare(table);
    LevelObjects::Views::CrestViewItem::Declare(table);
    LevelObjects::Views::HairViewItem::Declare(table);
    LevelObjects::Views::HelmViewItem::Declare(table);
    LevelObjects::Views::FermaGunViewItem::Declare(table);
    LevelObjects::Views::GarbageBriquetteView::Declare(table);
    // The cleaner's view comes before the three helper components it points to, whereas
    // KeyViewInKeyhole comes before the view that uses it. The list therefore follows no fixed
    // order between a part and its owner.
    LevelObjects::Views::CleanerView::Declare(table);
    LevelObjects::Views::CleanerBrushRotation::Declare(table);
    LevelObjects::Views::CleanerBubblesInWorking::Declare(table);
    // BubblesEffectInAttack in CleanerView is a template of this class, copied at each attack, so
    // the class is needed here although the cleaner holds no permanent one.
    LevelObjects::Views::CleanerAttackEffect::Declare(table);
    LevelObjects::Views::CoilView::Declare(table);
    LevelObjects::Views::GaussBulletView::Declare(table);
    LevelObjects::Views::EyesView::Declare(table);
    LevelObjects::Views::FatBotView::Declare(table);
    LevelObjects::Views::FermaView::Declare(table);
    // This view and the next two share the base ItemLookView, which has no line because it has no
    // Declare of its own. Each of the three enters Model, DefaultTemplate and ModelRoot itself.
    LevelObjects::Views::StoryChipView::Declare(table);
    LevelObjects::Views::CodeChipView::Declare(table);
    LevelObjects::Views::QuestItemMapItemView::Declare(table);
    // Enters no model field: Rebuild finds the EquipmentModel on its own scene object. Meshes and
    // Materials are entered as whole lists, and their order matters because Rebuild indexes them
    // by kind and by worth.
    LevelObjects::Views::EquipmentView::Declare(table);
    // Enters a name with no fields. The line is still needed for the table to know the class at
    // all.
    LevelObjects::Views::PhysicalShieldMapItemView::Declare(table);
    LevelObjects::Views::BallLightingView::Declare(table);
    LevelObjects::Views::MagnetView::Declare(table);
    LevelObjects::Views::MagnetElectricLights::Declare(table);
    LevelObjects::Views::MagnetElectricRings::Declare(table);
    LevelObjects::Views::SpringView::Declare(table);
    LevelObjects::Views::AcidBulletView::Declare(table);
    LevelObjects::Views::CableView::Declare(table);
    LevelObjects::Views::PlasmaGunView::Declare(table);
    LevelObjects::Views::CockroachView::Declare(table);
    LevelObjects::Views::AcidBubbleView::Declare(table);
    LevelObjects::Views::CableBulletView::Declare(table);
    LevelObjects::Views::PlasmaGunBulletView::Declare(table);
    LevelObjects::Views::WanderingChargeBulletView::Declare(table);
    LevelObjects::Views::LaserRayView::Declare(table);
    LevelObjects::Views::LaserView::Declare(table);
    LevelObjects::Views::LaserRayPart::Declare(table);
    LevelObjects::Views::LaserRayReflectPoint::Declare(table);
    LevelObjects::Views::LaserRayBeamHideEffectPart::Declare(table);
    LevelObjects::Views::DrainView::Declare(table);
    LevelObjects::Views::AcidView::Declare(table);
    LevelObjects::Views::AcidSpotView::Declare(table);
    LevelObjects::Views::AcidTubeView::Declare(table);
    LevelObjects::Views::ThroughLedgeAcidView::Declare(table);
    LevelObjects::Views::RadiationSubstanceView::Declare(table);
    LevelObjects::Views::BurnerView::Declare(table);
    LevelObjects::Views::WallBurnerView::Declare(table);
    LevelObjects::Views::DamagedWiresView::Declare(table);
    LevelObjects::Views::MineView::Declare(table);
    LevelObjects::Views::SpikesView::Declare(table);
    LevelObjects::Views::TrapView::Declare(table);
    LevelObjects::Views::SawView::Declare(table);
    LevelObjects::Views::ChopperView::Declare(table);
    LevelObjects::Views::ArmatureView::Declare(table);
    LevelObjects::Views::FanView::Declare(table);
    LevelObjects::Views::TeslaView::Declare(table);
    LevelObjects::Views::AerialPlatformView::Declare(table);
    LevelObjects::Views::RocketPlatformView::Declare(table);
    LevelObjects::Views::InclinedPlatformView::Declare(table);
    LevelObjects::Views::JumperView::Declare(table);
    LevelObjects::Views::TransporterView::Declare(table);
    LevelObjects::Views::TurnLedgeView::Declare(table);
    LevelObjects::Views::CrumblingBrickView::Declare(table);
    LevelObjects::Views::ThroughLedgeView::Declare(table);
    LevelObjects::Views::CraneView::Declare(table);
    LevelObjects::Views::SpawnerView::Declare(table);
    LevelObjects::Views::SimplySpawnerView::Declare(table);
    LevelObjects::Views::PumpView::Declare(table);
    LevelObjects::Views::ReducerView::Declare(table);
    LevelObjects::Views::WelderView::Declare(table);
    LevelObjects::Views::WalkerMobView::Declare(table);
    LevelObjects::Views::GaussView::Declare(table);
    LevelObjects::Views::CrusherView::Declare(table);
    LevelObjects::Views::CopterView::Declare(table);
    LevelObjects::Views::PressView::Declare(table);
    LevelObjects::Views::ActuatorView::Declare(table);
}

} // namespace Assets::Scripts
