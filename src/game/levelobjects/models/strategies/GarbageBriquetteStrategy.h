#pragma once

#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/levelobjects/models/strategies/LandingStandardStrategy.h"
#include "nodus/base/ConversionGeometry.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// The landing of the pushable briquette, which can start airborne and find what lies ahead of it to pass its
// push on.
class GarbageBriquetteStrategy : public LandingStandardStrategy {
public:
    explicit GarbageBriquetteStrategy(Common::PhysicalModel& model) : LandingStandardStrategy(model) {}

    // No support now or in the step before: the first step raises no OnStartFalling, the first support
    // OnLanded.
    void SetInitialIsFlyState() {
        mBottomContact = false;
        mPreviousBottomContact = false;
    }

    // The nearest owner of type T among Body bodies in the strip of the distance beyond the body's box, on
    // the world side the last requested speed goes to (right at rest); none without a body.
    template <class T> T* NearestForward(float distance) {
        Nodus::Physics::PxBody* body = Model.Body();
        if (body == nullptr) return nullptr;
        const Nodus::Direction2 direction =
            Speed().X >= 0.0f ? Nodus::Direction2::Right : Nodus::Direction2::Left;
        const Nodus::Bounds2f turned =
            Nodus::Conversion::ToBounds2f(body->LocalBounds(), body->Orientation());
        const Nodus::Bounds2f strip = Nodus::Conversion::ToBounds2f(
            Nodus::Conversion::ToBounds2f(turned, direction, distance), body->Position());
        return body->Scene()->GetNearest<T>(
            strip, direction, Nodus::Physics::PxFilter::LayersFilter().Set(Nodus::Physics::PxLayer::Body));
    }
};

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
