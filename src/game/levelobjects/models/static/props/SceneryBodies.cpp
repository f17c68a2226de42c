/*
 * Creates and destroys the physics bodies of scenery and decides by depth which pieces get one.
 * Both body functions find the scene through the model's world.
 */
#include "game/levelobjects/models/static/props/SceneryBodies.h"

#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/static/props/PropsModel.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

namespace {

// Throws when the world or its scene is missing, so callers get a usable reference.
Nodus::Physics::PxScene& SceneOf(const Common::Model& model) {
    Core::Gameplay::LevelWorld* world = model.World();
    if (world == nullptr || world->PxScene() == nullptr) throw Nodus::NullReferenceException();
    return *world->PxScene();
}

} // namespace

bool AtDepthZero(float depth) {
    return Nodus::Math::Abs(depth) <= Nodus::Math::FloatError;
}

// Works on both sides of zero: with the 0.1 limit, 0.05 and -0.05 pass but 0.2 does not.
bool NearDepthZero(float depth) {
    return Nodus::Math::Abs(depth) <= PropsModel::NearDepth;
}

Nodus::Physics::PxBody* CreateSceneryBody(Common::PositionedModel& model, const Nodus::Bounds2f& box,
                                          Nodus::Physics::PxLayer layer) {
    return SceneOf(model).CreateBody(box, model.Position(), model.Orientation(), layer, &model);
}

void DestroySceneryBody(Common::Model& model, Nodus::Physics::PxBody*& body) {
    // Comes before the scene lookup, so a model without a body needs no world here.
    if (body == nullptr) return;
    SceneOf(model).DestroyBody(body);
    // Clearing the caller's pointer makes a second call harmless.
    body = nullptr;
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
