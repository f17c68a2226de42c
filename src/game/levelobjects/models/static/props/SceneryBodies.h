#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

namespace Assets::Scripts::LevelObjects::Models::Static {

// Scenery stands in the physics only at the depth the hero walks in; elsewhere it is decoration.
bool AtDepthZero(float depth);
// The looser test of pieces that are set a little off the walking depth, as through-ledges are.
bool NearDepthZero(float depth);

// A still body of the model over a box of its local frame, at its position and orientation.
Nodus::Physics::PxBody* CreateSceneryBody(Common::PositionedModel& model, const Nodus::Bounds2f& box,
                                          Nodus::Physics::PxLayer layer = Nodus::Physics::PxLayer::Walls);
// Nothing for an empty reference; empties it.
void DestroySceneryBody(Common::Model& model, Nodus::Physics::PxBody*& body);

} // namespace Assets::Scripts::LevelObjects::Models::Static
