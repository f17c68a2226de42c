#include "game/effects/ShadowEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/effects/materials/ColorSetter.h"
#include "game/levelobjects/models/common/PhysicalModel.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/common/Model.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Color.h"
#include "host/core/Transform.h"
#include "nodus/base/InterfaceCast.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"

#include <algorithm>

namespace Assets::Scripts::Effects {

using Nodus::Physics::PxLayer;

bool ShadowEffectFilter::Compare(const Nodus::Physics::PxBody* body) const {
    if (Nodus::Physics::HasAny(body->Layer(), PxLayer::Compensator)) return false;
    return Nodus::Physics::HasAny(body->Layer(), PxLayer::Cargo | PxLayer::Elevators | PxLayer::Walls);
}

void ShadowEffect::ManualUpdate() {
    if (Owner == nullptr || Owner->World() == nullptr || Owner->World()->PxScene() == nullptr) return;
    const Nodus::Vector2f from = Owner->Position();
    const auto& hits = Owner->World()->PxScene()->RayCast(from, from + Nodus::Vector2f(0.0f, -MaxDistance),
                                                          &mFilter);
    for (const Nodus::Physics::PxRayCastInfo* hit : hits) {
        const auto* model = Nodus::InterfaceCast<const LevelObjects::Models::Common::Model>(hit->Body->Object);
        if (model == nullptr || model == Owner) continue;
        const float size = std::clamp(MaxDistance - hit->Distance, 0.0f, 1.0f);
        if (ShadowRoot != nullptr) {
            ShadowRoot->SetPosition({hit->Point.X, hit->Point.Y + Bias, 0.0f});
            ShadowRoot->SetLocalScale({size, size, size});
        }
        if (ColorSetter != nullptr) ColorSetter->SetValue(Host::Color(1.0f, 1.0f, 1.0f, size));
        return;
    }
    if (ColorSetter != nullptr) ColorSetter->SetValue(Host::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

void ShadowEffect::Declare(ClassTable& table) {
    table.Class<ShadowEffect>("ShadowEffect")
        .Field("ShadowRoot", &ShadowEffect::ShadowRoot)
        .Field("ColorSetter", &ShadowEffect::ColorSetter)
        .Field("MaxDistance", &ShadowEffect::MaxDistance)
        .Field("Bias", &ShadowEffect::Bias)
        .Field("Owner", &ShadowEffect::Owner);
}

} // namespace Assets::Scripts::Effects
