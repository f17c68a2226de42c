/*
 * Registers the two observer models, front and side, with the class table through their own
 * Declare methods.
 */
#include "game/core/GameClasses.h"

#include "game/levelobjects/models/static/observers/ObserverModels.h"

namespace Assets::Scripts {

void DeclareStaticObservers(ClassTable& table) {
    using namespace LevelObjects::Models::Static;
    ObserverFrontModel::Declare(table);
    ObserverSideModel::Declare(table);
}

} // namespace Assets::Scripts
