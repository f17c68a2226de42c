/*
 * Enters a chosen set of host, utility, game and devtools classes into the type registry that the
 * caller supplies. Each class brings its own static function that takes the registry, so the class
 * decides what is entered, while this list decides which classes take part and in what order. No
 * state is kept between calls, so a second registry needs its own pass through the function.
 */
#include "game/core/GameTypes.h"

#include "game/core/ApplicationController.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/core/camera/CameraObserverPart.h"
#include "game/core/camera/CameraPart.h"
#include "game/core/gameplay/BaseLevel.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelBackgroundSounds.h"
#include "game/core/gameplay/LevelGI.h"
#include "game/core/gameplay/MiscColorsSettings.h"
#include "game/core/gameplay/NoFreezeSystem.h"
#include "game/core/input/InputProvider.h"
#include "game/core/music/BackgroundMusicPlaylists.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/core/shell/LogoApplicationControllerStarter.h"
#include "game/core/ui/UICommonPart.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/UIErrorPanel.h"
#include "game/core/ui/UILoadingLevelPanel.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/UIProgressBar.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/devtools/SimLevel.h"
#include "game/devtools/TestBlockModel.h"
#include "game/devtools/TestWalkerModel.h"
#include "game/levelobjects/models/collected/CollectibleModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/common/AnchorPointModel.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/StrategyDirectionModel.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/levelobjects/models/common/ports/Port.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/mobs/BallLightingModel.h"
#include "game/levelobjects/models/mobs/GarbageBriquetteModel.h"
#include "game/levelobjects/models/mobs/MagnetModel.h"
#include "game/levelobjects/models/mobs/SpringModel.h"
#include "game/levelobjects/views/GroundAround.h"
#include "game/utils/BoundsRect.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/render/Cubemap.h"
#include "host/render/Light.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core {

// Give a class its own Register or RegisterType before adding it here. If it has none but its base
// does, the call still compiles and runs the inherited function, so the base is handled twice and
// the new class not at all.
void RegisterGameTypes(Host::TypeRegistry& types) {
    using namespace LevelObjects::Models::Common;

    // The calls run strictly from top to bottom. A function that looked up another class in the
    // registry would find it only if that class stood higher in this list or was there before the
    // call.
    Host::Light::Register(types);
    Host::Cubemap::Register(types);
    Host::AnimationClip::Register(types);
    Host::Animation::Register(types);
    Host::Text::Register(types);

    Utils::BoundsRect::Register(types);

    // DeclareCore also puts ApplicationController into a class table. That table and this registry
    // are filled by separate calls, so a class needed in both must be listed in both places.
    ApplicationController::Register(types);
    LogoApplicationControllerStarter::Register(types);
    CameraController::Register(types);
    CameraPart::Register(types);
    CameraLevelPart::Register(types);
    CameraObserverPart::Register(types);
    BackgroundSoundController::Register(types);
    BackgroundMusicPlaylists::Register(types);
    Input::InputProvider::Register(types);
    UI::UIController::Register(types);
    UI::UIPart::Register(types);
    UI::UIPanel::Register(types);
    UI::UIGamePanel::Register(types);
    UI::UILevelPart::Register(types);
    UI::UIDarknessEffect::Register(types);
    UI::UIProgressBar::Register(types);
    UI::UILoadingLevelPanel::Register(types);
    UI::UIErrorPanel::Register(types);
    UI::UICommonPart::Register(types);

    Gameplay::BaseLevel::Register(types);
    Gameplay::Level::Register(types);
    Gameplay::LevelGI::Register(types);
    Gameplay::MiscColorsSettings::Register(types);
    Gameplay::NoFreezeSystem::Register(types);

    // The using-directive at the top lets classes of LevelObjects::Models::Common stand here
    // without a prefix. It does not open the sibling namespaces HeroMisc, Collected and Mobs,
    // which is why the models further down are spelled out.
    Model::RegisterType(types);
    PositionedModel::RegisterType(types);
    PhysicalModel::RegisterType(types);
    StrategyFlipModel::RegisterType(types);
    StrategyDirectionModel::RegisterType(types);
    AnchorPointModel::RegisterType(types);
    Port::Register(types);
    InPort::Register(types);
    OutPort::Register(types);

    // Unlike the Gameplay classes listed above, this one is entered through RegisterType, and only
    // after Model and the other common models.
    Gameplay::LevelBackgroundSounds::RegisterType(types);

    LevelObjects::Models::HeroMisc::HeroModel::RegisterType(types);

    LevelObjects::Models::Collected::CollectibleModel::RegisterType(types);
    LevelObjects::Models::Collected::QuestItemMapItemModel::RegisterType(types);
    LevelObjects::Models::Mobs::GarbageBriquetteModel::RegisterType(types);
    LevelObjects::Models::Mobs::MagnetModel::RegisterType(types);
    LevelObjects::Models::Mobs::SpringModel::RegisterType(types);
    LevelObjects::Models::Mobs::BallLightingModel::RegisterType(types);

    // No build switch surrounds the devtools classes, so a program that links this function needs
    // their code as well, and their types are present in each registry filled here.
    DevTools::SimLevel::RegisterType(types);
    DevTools::TestBlockModel::RegisterType(types);
    DevTools::TestWalkerModel::RegisterType(types);
    LevelObjects::Views::GroundAround::Register(types);
}

} // namespace Assets::Scripts::Core
