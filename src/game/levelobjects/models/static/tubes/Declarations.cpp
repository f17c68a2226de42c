/*
 * Enters the four tube and tunnel classes in the class table by calling each one's own Declare in
 * turn.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/tubes/TubeModels.h"

namespace Assets::Scripts {

void DeclareStaticTubes(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    TubeModel::Declare(table);
    TunnelModel::Declare(table);
    TubeModelColor::Declare(table);
    TubeSensorModel::Declare(table);
}

} // namespace Assets::Scripts
